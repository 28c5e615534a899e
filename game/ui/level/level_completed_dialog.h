#pragma once
// LevelCompletedDialog: shown when a level is won ("Prefabs/UI/LevelCompletedDialog"). Title
// "LEVEL {n}", the stars (at creation the best recorded, then the attempt's through SetStars), the chest
// offer: a rewarded ad that hides the chest and opens the lucky wheel over this dialog (once per
// dialog; a refused ad shows its message and leaves the chest). "next" closes with NextLevel, the
// frame's close button with GoToMenu; a tap on the backdrop does nothing. Analytics screen
// "level_completed_dialog"; clicks "next", "close", "chest".
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/self_animating_dialog.h"
#include "game/ui/widgets/star_layer.h"

namespace Ruskel {

struct IAdsManager;
struct ILevelManager;

class LevelCompletedDialog : public SelfAnimatingDialog {
public:
    enum class Result { NextLevel = 0, GoToMenu = 1 };
    static constexpr const char* kTemplatePath = "Prefabs/UI/LevelCompletedDialog";

    std::function<void(Result)> DidHideCallback;

    static LevelCompletedDialog* Show(Engine::Canvas& canvas);

    int Level() const { return level_; }
    void SetLevel(int level);
    int Stars() const;
    void SetStars(int stars);
    bool IsChestOffered() const;

    void OnNextButtonPressed();
    void OnChestButtonPressed();
    void OnGetRewardPressed() {}
    void AnimationProgress(float) {}

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "level_completed_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void OnCloseRequested() override;

private:
    void Refresh();
    void Hide(Result result);

    Engine::Ref<StarLayer> starLayer_;
    Engine::Ref<Engine::Object> chestLayer_;
    Engine::Ref<Engine::Canvas> canvas_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<ILevelManager> levelManager_;
    int level_ = 0;
};

}  // namespace Ruskel
