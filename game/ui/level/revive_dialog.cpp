/*
 * Runs a timed offer to continue a lost attempt, paid with coins or with a rewarded ad. Update
 * counts elapsed_ up to timeLimit_ and ends with Lose, unless a successful payment or ad ends with
 * Continue first. While an ad or the shop is open, paused_ holds the countdown; a refused ad or a
 * closed shop restarts it from the full limit through RestartCountdown. All endings go through
 * Hide, which reports the Result from Close's completion.
 */
#include "game/ui/level/revive_dialog.h"

#include <cmath>
#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "framework/utils.h"
#include "game/services/ads_manager.h"
#include "game/services/store_item_id.h"
#include "game/services/store_manager.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "game/ui/service_lookup.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 1000};
constexpr Engine::Vec2 kButtonSize{360, 160};

}  // namespace

void ReviveDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &ReviveDialog::Build); }

void ReviveDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<ReviveDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(layer, "CONTINUE");
    Engine::Object& counterNode = Engine::Ui::AddNode(layer, "Counter", {0.5f, 0.36f}, {360, 360});
    Engine::Ui::AddImage(counterNode, UiStyle::ButtonSprite(UiStyle::ButtonColour::Orange)).SetBorder({40, 40, 40, 40});
    // The "7s" here and the "0" on the pay button are placeholders of the template; OnCreated
    // replaces both with the values of the instance.
    auto& counter = Engine::Ui::AddText(Engine::Ui::AddNode(counterNode, "Text"), "7s", 150, UiStyle::kLight);

    Engine::Object& pay = Engine::Ui::AddNode(layer, "Pay", {0.28f, 0.78f}, kButtonSize);
    Engine::Ui::RectOf(pay).SetPivot({0.5f, 0.5f});
    Engine::Ui::AddImage(pay, UiStyle::ButtonSprite(UiStyle::ButtonColour::Green)).SetBorder({40, 40, 40, 40});
    Engine::Ui::AddButton(pay, Engine::BindWeak(&dialog, &ReviveDialog::OnPayButtonPressed));
    Engine::Ui::AddImage(Engine::Ui::AddNode(pay, "Icon", {0.25f, 0.5f}, {90, 90}), UiStyle::IconSprite("icon_coin"));
    auto& cost = Engine::Ui::AddText(Engine::Ui::AddStretched(pay, "Cost", 140, 10, 20, 10), "0",
                                     UiStyle::kButtonTextSize, UiStyle::kLight);
    Engine::Object& free = Engine::Ui::AddNode(layer, "Free", {0.72f, 0.78f}, kButtonSize);
    Engine::Ui::RectOf(free).SetPivot({0.5f, 0.5f});
    Engine::Ui::AddImage(free, UiStyle::ButtonSprite(UiStyle::ButtonColour::Blue)).SetBorder({40, 40, 40, 40});
    Engine::Ui::AddButton(free, Engine::BindWeak(&dialog, &ReviveDialog::OnFreeButtonPressed));
    Engine::Ui::AddImage(Engine::Ui::AddNode(free, "Icon", {0.25f, 0.5f}, {90, 90}), UiStyle::IconSprite("icon_ads"));
    Engine::Ui::AddText(Engine::Ui::AddStretched(free, "Label", 140, 10, 20, 10), "Free", UiStyle::kButtonTextSize,
                        UiStyle::kLight);

    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.counterText_ = &counter;
    dialog.costText_ = &cost;
}

ReviveDialog* ReviveDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    ReviveDialog* dialog = ShowTemplate<ReviveDialog>(canvas, kTemplatePath);
    if (dialog != nullptr) dialog->canvas_ = &canvas;
    return dialog;
}

void ReviveDialog::InitializeServices() {
    adsManager_ = Ovra::ServiceOrNull<IAdsManager>();
    // May stay null, and OnPayButtonPressed checks for that before it reads a balance.
    storeManager_ = TryResolve<IStoreManager>();
}

void ReviveDialog::OnCreated() {
    if (DialogBackground* frame = background_.Get()) frame->SetTitleText("CONTINUE");
    paused_ = false;
    if (Engine::UiText* t = costText_.Get()) t->SetText(std::to_string(cost_));
    RefreshCounter();
}

// An equal cost is skipped, which is fine for the label because OnCreated has already written, or
// will write, the current cost_.
void ReviveDialog::SetCost(int cost) {
    if (cost == cost_) return;
    cost_ = cost;
    EnsureInitialized();
    if (Engine::UiText* t = costText_.Get()) t->SetText(std::to_string(cost_));
}

void ReviveDialog::SetTimeLimit(float seconds) {
    // Limits closer than 0.00001 count as equal, which avoids an exact comparison of floats.
    if (std::abs(seconds - timeLimit_) < 1e-5f) return;
    // elapsed_ is kept, so a new limit applies to the countdown already under way: after 3
    // seconds, going from 7 to 10 leaves 7 seconds.
    timeLimit_ = seconds;
    EnsureInitialized();
    RefreshCounter();
}

void ReviveDialog::RefreshCounter() {
    // Rounded up so that a started second still counts: with a limit of 7, 0.2 seconds elapsed
    // leaves 6.8 and shows "7s", and 6.1 elapsed leaves 0.9 and shows "1s". The text reaches "0s"
    // only when the time is used up.
    const int left = static_cast<int>(std::ceil(timeLimit_ - elapsed_));
    if (Engine::UiText* t = counterText_.Get()) t->SetText(std::to_string(left) + "s");
}

// The counter is redrawn before the limit is tested, so the last frame shows the final value.
// Reaching the limit exactly already counts as a loss.
void ReviveDialog::Update(float dt) {
    if (paused_) return;
    elapsed_ += dt;
    RefreshCounter();
    if (timeLimit_ <= elapsed_) Hide(Result::Lose);
}

// Gives back the whole time limit, not what was left before the pause. With a limit of 7 and 5
// seconds used, the player gets 7 seconds again.
void ReviveDialog::RestartCountdown() {
    elapsed_ = 0;
    paused_ = false;
    RefreshCounter();
}

void ReviveDialog::OnFreeButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("free");
    Engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return;
    // Set before the ad step starts: the countdown must not expire behind the ad, and a refusal
    // that came back at once would otherwise have its restart undone by this line.
    paused_ = true;
    Engine::Ref<ReviveDialog> self(this);
    Ovra::Utils::NoAwait([canvas, self, ads = adsManager_] {
        return RewardedAdStep::Run(
            *canvas, *self.Get(), ads,
            [self] {
                if (ReviveDialog* d = self.Get()) {
                    // Reward path: the pause ends and the dialog closes with Continue. The
                    // callback after this one handles the refusal and restarts the countdown. Both
                    // look the dialog up again, as it may be gone by then.
                    d->paused_ = false;
                    d->Hide(Result::Continue);
                }
            },
            [self] {
                if (ReviveDialog* d = self.Get()) d->RestartCountdown();
            });
    });
}

void ReviveDialog::OnPayButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("pay");
    // Without a store there is nothing to pay with, whatever the price: the shop is offered instead.
    if (storeManager_ && storeManager_->GetBalance(StoreItemId::Coin) >= cost_) {
        storeManager_->AddBalance(StoreItemId::Coin, -cost_);
        Hide(Result::Continue);
        return;
    }
    Engine::Canvas* canvas = canvas_.Get();
    ShopDialog* shop = canvas != nullptr ? ShopDialog::Show(*canvas) : nullptr;
    // With no canvas or no shop dialog, nothing would ever end a pause, so the countdown restarts
    // at once and paused_ is not set.
    if (shop == nullptr) {
        RestartCountdown();
        return;
    }
    paused_ = true;
    shop->SetTab(ShopTab::Coin);
    // Closing the shop only restarts the countdown, whether or not coins were bought; the player
    // has to press pay again to continue.
    shop->DidHideCallback = Engine::BindWeak(this, &ReviveDialog::RestartCountdown);
}

// Closing by hand gives the same Result as running out of time, but is logged as a click.
void ReviveDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Hide(Result::Lose);
}

void ReviveDialog::Hide(Result result) {
    ReviveDialog* dialog = this;
    Close([dialog, result] {
        // A copy is called so that a handler may reassign DidHideCallback without destroying the
        // function being run.
        std::function<void(Result)> callback = dialog->DidHideCallback;
        if (callback) callback(result);
    });
}

}  // namespace Ruskel
