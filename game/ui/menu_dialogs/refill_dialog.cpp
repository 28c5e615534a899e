/*
 * Builds the energy refill panel and runs its two offers, each of which ends in a call to the
 * energy service. The free path leaves the button handler at once and goes on in a coroutine that
 * can outlast the dialog, so it works through Ref handles and not through this. The paid path runs
 * inside the handler and hides the dialog after a purchase. Analytics screens are pushed in Start
 * and popped in OnDestroy, with screenPushed_ keeping the two in balance.
 */
#include "game/ui/menu_dialogs/refill_dialog.h"

#include <exception>
#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/service_locator.h"
#include "framework/utils.h"
#include "game/services/ads_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/energy_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/dialogs/block_dialog.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/service_lookup.h"
#include "game/ui/shop/coin_purchase.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

// The template is registered on first use, so callers need no set-up step before Create.
RefillDialog* RefillDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<RefillDialog>(kTemplatePath);
}

// Returns early when the layout has not set the price label, since there is then nothing to fill.
void RefillDialog::Awake() {
    if (priceFullEnergy == nullptr) return;
    // Energy has no null object: without the service the price label keeps its placeholder.
    if (auto energy = TryResolve<IEnergyManager>()) priceFullEnergy->SetText(std::to_string(energy->GetPriceFullEnergy()));
}

void RefillDialog::Start() {
    Ovra::ServiceOrNull<Ovra::IAnalyticsManager>()->PushScreen("refill_dialog");
    screenPushed_ = true;
}

// The pop depends on screenPushed_: a dialog destroyed before its Start ran has pushed no screen,
// and popping then would take another screen's entry.
void RefillDialog::OnDestroy() {
    if (screenPushed_) Ovra::ServiceOrNull<Ovra::IAnalyticsManager>()->PopScreen();
    Dialog::OnDestroy();
}

// Wraps the raw pointers in Ref before the asynchronous work starts, because the dialog and the
// button may both be gone when the ad ends.
void RefillDialog::GetFreeEnergy(Engine::Button* sender) {
    Engine::Ref<RefillDialog> self(this);
    Engine::Ref<Engine::Button> button(sender);
    Ovra::Utils::NoAwait([self, button] { return WatchForEnergy(self, button); });
}

// Static, with its handles taken by value: they are copied into the coroutine's frame and stay
// valid after the lambda that started it is gone. No member may be touched here without going
// through self.
Engine::Task<> RefillDialog::WatchForEnergy(Engine::Ref<RefillDialog> self, Engine::Ref<Engine::Button> sender) {
    auto ads = Ovra::ServiceLocator::Resolve<IAdsManager>();
    auto energy = Ovra::ServiceLocator::Resolve<IEnergyManager>();
    Engine::Ref<BlockDialog> blocker;
    // The blocker covers the canvas while the ad runs. Without a dialog or a canvas the Ref stays
    // empty and the ad is still requested.
    if (Engine::Canvas* canvas = self ? self->Canvas() : nullptr) blocker = Engine::Ref<BlockDialog>(&BlockDialog::Show(*canvas));
    AdAnswer answer{false, {}};
    try {
        answer = co_await ads->ShowRewardedAd();
    } catch (const std::exception&) {
        answer = {false, {}};  // a faulted request grants nothing, like a failed one
    }
    // Hidden before the answer is tested, so that a refused or faulted ad also gives the screen
    // back.
    if (BlockDialog* b = blocker.Get()) b->Hide();
    if (!answer.first) co_return;
    // The button is switched off only if it still exists, but the energy is added either way:
    // closing the dialog during the ad does not cost the player the unit.
    if (Engine::Button* b = sender.Get()) b->SetInteractable(false);
    energy->AddEnergy(1);
}

// BuyWithCoins gets the refill as a callback that borrows the local energy pointer by reference,
// so the callback must not be kept beyond this call. When it answers false, the button stays
// usable and this dialog stays open with the shop shown on its canvas.
void RefillDialog::OnGetFullEnergyPressed(Engine::Button* sender) {
    Ovra::ServiceOrNull<Ovra::IAudioManager>()->PlaySound(Audio::Tap);
    auto energy = Ovra::ServiceLocator::Resolve<IEnergyManager>();
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    // No shop page to message here: too few coins open the shop instead.
    if (!BuyWithCoins(*store, nullptr, energy->GetPriceFullEnergy(), [&] { energy->RefillFullEnergy(); })) {
        if (Engine::Canvas* canvas = Canvas()) ShopDialog::Show(*canvas);
        return;
    }
    if (sender != nullptr) sender->SetInteractable(false);
    Hide();
}

void RefillDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &RefillDialog::Build); }

// The frame "ENERGY" with the energy icon, "free" (watch an ad) and "refill" with its coin price.
void RefillDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<RefillDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& frameNode = Ui::AddNode(root, "Background", {0.5f, 0.5f}, {900, 900});
    DialogBackground& frame = DialogBackground::Build(frameNode, "ENERGY");
    auto& icon = Ui::AddImage(Ui::AddNode(frameNode, "Icon", {0.5f, 0.32f}, {220, 220}), UiStyle::IconSprite("icon_energy"));
    icon.SetPreserveAspect(true);
    Ref<RefillDialog> self(&dialog);
    // The two buttons are 340 wide and stand at x -190 and 190, 380 apart, which leaves a gap of
    // 40 between them.
    Object& free = Ui::AddNode(frameNode, "Free", {0.5f, 1}, {340, 160}, {-190, -150});
    Button& freeButton = UiStyle::AddLabelButton(free, UiStyle::ButtonColour::Blue, "FREE +1");
    Ref<Button> freeRef(&freeButton);
    freeButton.AddListener([self, freeRef] {
        if (RefillDialog* d = self.Get()) d->GetFreeEnergy(freeRef.Get());
    });
    Object& full = Ui::AddNode(frameNode, "Full", {0.5f, 1}, {340, 160}, {190, -150});
    // The button's own label is empty because the separate price text takes its place.
    Button& fullButton = UiStyle::AddLabelButton(full, UiStyle::ButtonColour::Green, "");
    auto& price = Ui::AddText(Ui::AddNode(full, "Price", {0.5f, 0.45f}, {300, 80}), "0", UiStyle::kButtonTextSize,
                              UiStyle::kLight);
    // The price lies over the button. As a raycast target it would take the taps meant for the
    // button below.
    price.SetRaycastTarget(false);
    dialog.priceFullEnergy = &price;
    Ref<Button> fullRef(&fullButton);
    fullButton.AddListener([self, fullRef] {
        if (RefillDialog* d = self.Get()) d->OnGetFullEnergyPressed(fullRef.Get());
    });
    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Button>();
    base.closeBtn = frame.CloseButton();
}

}  // namespace Ruskel
