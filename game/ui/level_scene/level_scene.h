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
//   asks for a rewarded ad that switches the shield on. Once the exit is reached or the character has
//   died, both wait for the end to play out (they do nothing); the shield also waits for a revived
//   character to stand.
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

    LevelView* View() const { return levelView_.Get(); }
    Engine::Canvas* DialogCanvas() const { return canvas_.Get(); }
    int Level() const { return level_; }
    bool Revived() const { return revived_; }
    float Elapsed() const { return elapsed_; }
    int InterstitialLevel() const { return interstitialLevel_; }
    float BottomHeight() const;

    // Set by the scene's template.
    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Ref<LevelView> levelView_;
    Engine::Ref<Engine::RectTransform> bottomLayer_;
    Engine::Ref<Engine::UiImage> blinkEffect_;
    Engine::Ref<Engine::Camera> camera_;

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
    bool InterstitialDue() const { return level_ >= interstitialLevel_; }
    // The level view is completing, completed, failing or failed.
    bool AttemptEnding() const;

    std::shared_ptr<LevelSceneWorld> world_;
    Engine::Sequence blinkTween_;
    int level_ = 0;
    bool revived_ = false;
    float elapsed_ = 0;
    float framedAspect_ = 0;  // the camera's aspect when the level was last framed (0: not framed)
    int interstitialLevel_ = kDefaultInterstitialLevel;

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<Ovra::ILogManager> logManager_;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<ILevelManager> levelManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    std::shared_ptr<ITutorialManager> tutorialManager_;
    Ovra::ObserverHandle handle_;
    bool initialized_ = false;
};

}  // namespace Ruskel
