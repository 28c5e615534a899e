#pragma once
// PlayDialog: the dialog that starts a level. This is how the level map opens it:
//
//   PlayDialog* dialog = PlayDialog::Show(canvas);   // "Prefabs/UI/PlayDialog" under the canvas
//   dialog->SetLevel(level);                           // zero-based
//   dialog->SetRewardLayerEnabled(false);
//
// It shows "LEVEL {n}" with the level's best stars and the shield offer ("Protect you for {0}s": the
// ShieldTime booster plus the current skin's bonus, whole seconds). "Play" starts the level; "Shield"
// asks for a rewarded ad and starts the level with the shield on (a refused ad shows its message and
// the dialog stays). A start fades the cover in, loads "LevelScene", loads the level, fades out; no
// interstitial, no energy. The dialog does not close itself: it goes away with the menu scene. The
// frame's close button and a tap on the backdrop close it. Analytics screen "play_dialog"; clicks
// "play", "shield", "close", "outside". A self-animating dialog (game/ui/dialogs/self_animating_dialog.h).
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/ui/dialogs/self_animating_dialog.h"
#include "game/ui/widgets/star_layer.h"

namespace Ruskel {

struct IAdsManager;
struct IBoosterManager;
struct ILevelManager;
struct ISkinManager;

class PlayDialog : public SelfAnimatingDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PlayDialog";

    static PlayDialog* Show(Engine::Canvas& canvas);

    int Level() const { return level_; }
    // Skips an equal value; refreshes the title and the stars.
    void SetLevel(int level);
    bool IsRewardLayerEnabled() const;
    void SetRewardLayerEnabled(bool enabled);

    void OnPlayButtonPressed();
    void OnShieldButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "play_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void OnCloseRequested() override;
    void OnOutsideRequested() override;
    bool ReactsToOutside() const override { return true; }

private:
    void Refresh();
    void StartLevel(bool useShield);

    Engine::Ref<StarLayer> starLayer_;
    Engine::Ref<Engine::Object> rewardLayer_;
    Engine::Ref<Engine::UiText> shieldText_;
    Engine::Ref<Engine::Canvas> canvas_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<ILevelManager> levelManager_;
    std::shared_ptr<ISkinManager> skinManager_;
    int level_ = 0;
};

}  // namespace Ruskel
