#pragma once
// LevelFailedDialog: shown when an attempt is lost for good ("Prefabs/UI/LevelFailedDialog"). Title
// "LEVEL {n}" and the same chest offer as the level-completed dialog. "replay" closes with Replay, the
// frame's close button with GoToMenu; a tap on the backdrop does nothing. Analytics screen
// "level_failed_dialog"; clicks "replay", "close", "chest".
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/self_animating_dialog.h"

namespace Ruskel {

struct IAdsManager;

class LevelFailedDialog : public SelfAnimatingDialog {
public:
    enum class Result { Replay = 0, GoToMenu = 1 };
    static constexpr const char* kTemplatePath = "Prefabs/UI/LevelFailedDialog";

    std::function<void(Result)> DidHideCallback;

    static LevelFailedDialog* Show(Engine::Canvas& canvas);

    int Level() const { return level_; }
    void SetLevel(int level);
    bool IsChestOffered() const;

    void OnReplayButtonPressed();
    void OnChestButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "level_failed_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void OnCloseRequested() override;

private:
    void Refresh();
    void Hide(Result result);

    Engine::Ref<Engine::Object> chestLayer_;
    Engine::Ref<Engine::Canvas> canvas_;
    std::shared_ptr<IAdsManager> adsManager_;
    int level_ = 0;
};

}  // namespace Ruskel
