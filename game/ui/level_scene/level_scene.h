#pragma once
// LevelScene: the root screen component of the scene "LevelScene", one per attempt at a level. It runs
// the flow around the level view (game/world/level/level_view.h):
//
//   LevelScene* scene = co_await loader->LoadScene<LevelScene>("LevelScene");
//   scene->LoadLevel(level);          // zero-based
//   if (useShield) scene->UseShield();
//
// - Created: the services resolved once, the screen "level_scene" pushed, the music GameMusic played,
//   the remote "interstitial_level" read (clamped into the int range), the level view's events and the
//   banner's events subscribed, the bottom strip sized to the banner.
// - Each collected coin adds 1 to "coin"; LevelCompleting / LevelFailing flash the screen.
// - LevelCompleted: the stars recorded, the level-completed dialog; "next" opens the next level (the
//   menu after the last one), "close" the menu.
// - LevelFailed: the first time in an attempt the revive dialog (100 coins or a rewarded ad, 7 s);
//   afterwards, or when it is declined, the level-failed dialog ("replay" / "close").
// - A level with in-game tutorial steps (ITutorialManager) shows them in the tutorial dialog first, the
//   level view paused until it closes; the steps are then done for this run.
// - The pause button pauses the level view and opens the pause dialog; the shield button pauses it and
//   asks for a rewarded ad that switches the shield on.
// - Leaving (next, replay, menu) goes through the transition layer and, when the level being left is at
//   least "interstitial_level", an interstitial ad (game/ui/level_scene/scene_change.h).
// - Destroyed: the analytics screen stack cleared, the flash stopped, every subscription dropped.
// Everything that waits (ads, dialogs, scene changes) holds a weak reference to the scene or copies what
// it needs, so leaving the scene meanwhile never touches the destroyed screen. Main thread only.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/observer_handle.h"
#include "game/ui/level/level_completed_dialog.h"
#include "game/ui/level/level_failed_dialog.h"
#include "game/ui/level/pause_dialog.h"
#include "game/ui/level/revive_dialog.h"

namespace Ovra {
struct IAnalyticsManager;
struct IAudioManager;
struct ILogManager;
struct IRemoteConfigManager;
}  // namespace Ovra

namespace Ruskel {

class LevelView;
class LevelSceneWorld;
struct IAdsManager;
struct ILevelManager;
struct IStoreManager;
struct ITutorialManager;

class LevelScene : public Engine::Component {
public:
    static constexpr const char* kSceneName = "LevelScene";
    static constexpr int kReviveCost = 100;
    static constexpr float kReviveTimeLimit = 7;
    static constexpr float kBlinkSeconds = 0.03f;
    // Used when no remote value can be read.
    static constexpr int kDefaultInterstitialLevel = 2;

    // Registers the scene "LevelScene" (BuildScene) with the runtime's scene manager.
    static void RegisterScene();
    // Makes the scene's objects: the level view first, then the scene's root ("LevelScene", with the
    // world's physics, tuning and templates), its canvas ("Canvas": top bar with "Pause" and "Shield",
    // the coin bar, the bottom strip "Bottom" and the flash "BlinkEffect") and the camera.
    static void BuildScene();

    explicit LevelScene(std::shared_ptr<LevelSceneWorld> world = nullptr);
    ~LevelScene() override;

    void LoadLevel(int level);
    void UseShield();
    void OnPauseButtonPressed();
    void OnShieldButtonPressed();

    // The dialogs' results; a value outside the enum throws std::out_of_range "Invalid dialog result: N".
    void OnReviveResult(ReviveDialog::Result result);
    void OnLevelCompletedResult(LevelCompletedDialog::Result result);
    void OnLevelFailedResult(LevelFailedDialog::Result result);
    void OnPauseResult(PauseDialog::Result result);

    LevelView* View() const { return _levelView.Get(); }
    Engine::Canvas* DialogCanvas() const { return _canvas.Get(); }
    int Level() const { return _level; }
    bool Revived() const { return _revived; }
    float Elapsed() const { return _elapsed; }
    int InterstitialLevel() const { return _interstitialLevel; }
    float BottomHeight() const;

    // Set by the scene's template.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<LevelView> _levelView;
    Engine::Ref<Engine::RectTransform> _bottomLayer;
    Engine::Ref<Engine::UiImage> _blinkEffect;
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Initialize();
    void Log(const std::string& member);
    void RefreshBottomLayer();
    void ShowTutorial();
    void Blink();
    void CompleteLevel();
    void TryToRevive();
    void Revive();
    void FailLevel();
    void OpenLevel(int level);
    void OpenMenu();
    bool InterstitialDue() const { return _level >= _interstitialLevel; }

    std::shared_ptr<LevelSceneWorld> _world;
    Engine::Sequence _blinkTween;
    int _level = 0;
    bool _revived = false;
    float _elapsed = 0;
    int _interstitialLevel = kDefaultInterstitialLevel;

    std::shared_ptr<Ovra::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<Ovra::IAudioManager> _audioManager;
    std::shared_ptr<Ovra::ILogManager> _logManager;
    std::shared_ptr<Ovra::IRemoteConfigManager> _remoteConfigManager;
    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<ILevelManager> _levelManager;
    std::shared_ptr<IStoreManager> _storeManager;
    std::shared_ptr<ITutorialManager> _tutorialManager;
    Ovra::ObserverHandle _handle;
    bool _initialized = false;
    bool _screenPushed = false;
};

}  // namespace Ruskel
