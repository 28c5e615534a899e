#pragma once
// ReviveDialog: offered the first time the character dies in an attempt ("Prefabs/UI/ReviveDialog").
// Title "CONTINUE"; the cost ("{0}" coins) and a countdown ("{0}s", the whole seconds left, rounded up)
// that closes the dialog with Lose when TimeLimit seconds have passed (counted from its creation,
// opening animation included; a time-out while inactive closes it as soon as it is active).
// - "free": the countdown holds while a rewarded ad runs; watched: Continue; refused: the ad's message,
//   and the countdown restarts from zero when the message is closed.
// - "pay": with at least Cost coins they are spent and the dialog closes with Continue; with fewer the
//   countdown holds, the shop opens over the dialog on its coin tab and the countdown restarts from zero
//   when the shop closes (coins bought there let the next "pay" revive).
// - The frame's close button: Lose. A tap on the backdrop does nothing.
// The first result stands. Analytics screen "revive_dialog"; clicks "free", "pay", "close".
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/ui/dialogs/self_animating_dialog.h"

namespace Ruskel {

struct IAdsManager;
struct IStoreManager;

class ReviveDialog : public SelfAnimatingDialog {
public:
    enum class Result { Continue = 0, Lose = 1 };
    static constexpr const char* kTemplatePath = "Prefabs/UI/ReviveDialog";

    std::function<void(Result)> DidHideCallback;

    static ReviveDialog* Show(Engine::Canvas& canvas);

    int Cost() const { return cost_; }
    void SetCost(int cost);
    float TimeLimit() const { return timeLimit_; }
    void SetTimeLimit(float seconds);
    bool IsCountdownHeld() const { return paused_; }
    float Elapsed() const { return elapsed_; }

    void OnFreeButtonPressed();
    void OnPayButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "revive_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void OnCloseRequested() override;
    void Update(float dt) override;

private:
    void RefreshCounter();
    void RestartCountdown();
    void Hide(Result result);

    Engine::Ref<Engine::UiText> counterText_;
    Engine::Ref<Engine::UiText> costText_;
    Engine::Ref<Engine::Canvas> canvas_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    bool paused_ = false;
    int cost_ = 0;
    float timeLimit_ = 0;
    float elapsed_ = 0;
};

}  // namespace Ruskel
