/*
 * Builds the coin bar's nodes in code and keeps its number in step with the store. Build lays out
 * the picture, text and button, and Initialize connects the component to the services. From then
 * on a change of the coin balance starts a tween that feeds SetAmount, which writes the text
 * through Refresh. amount_ is both the number shown and the start of the next count.
 */
#include "game/ui/widgets/gold_bar.h"

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/common/audio_ids.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr const char* kCoin = "coin";

}  // namespace

void GoldBar::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &GoldBar::Build); }

void GoldBar::Build(Engine::Object& root) {
    // 360 x 110 by default; a screen places it with the root's RectTransform.
    Engine::Ui::RectOf(root).Place({0, 0}, {360, 110});
    UiStyle::AddBarBack(Engine::Ui::AddStretched(root, "Back", 40, 15, 20, 15));
    auto& icon = Engine::Ui::AddImage(Engine::Ui::AddNode(root, "Icon", {0, 0.5f}, {110, 110}, {55, 0}),
                                      UiStyle::IconSprite("icon_coin"));
    icon.SetPreserveAspect(true);
    Engine::Ui::RectOf(*root.FindChild("Icon")).SetPivot({0.5f, 0.5f});
    // The side insets keep the number clear of its neighbours: the icon covers the first 110 units
    // and the button the last 90, so the default width leaves 360 - 110 - 100 = 150 units for
    // text.
    auto& text = Engine::Ui::AddText(Engine::Ui::AddStretched(root, "Amount", 110, 15, 100, 15), "0", 56,
                                     UiStyle::kLight);
    text.SetBold(true);
    text.SetBestFit(true, 24);
    Engine::Object& plus = Engine::Ui::AddNode(root, "Plus", {1, 0.5f}, {90, 90}, {-45, 0});
    Engine::Ui::RectOf(plus).SetPivot({0.5f, 0.5f});
    auto& bar = root.AddComponent<GoldBar>();
    UiStyle::AddLabelButton(plus, UiStyle::ButtonColour::Green, "+", 60)
        .AddListener(Engine::BindWeak(&bar, &GoldBar::OnPlusButtonPressed));
    bar.amountText_ = &text;
}

void GoldBar::Initialize() {
    if (initialized_) return;
    // Set before the work below, because SetAmount calls Initialize again and would otherwise
    // recurse without end.
    initialized_ = true;
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    storeManager_ = Ovra::ServiceOrNull<IStoreManager>();
    // The handle is cleared when the bar is destroyed, so `this` never outlives the registration.
    handle_.Bind(*storeManager_).AddObserver({.OnItemBalanceChanged = [this](const std::string& itemId, int balance,
                                                                            int) { OnItemBalanceChanged(itemId, balance); }});
    SetAmount(storeManager_->GetBalance(kCoin));
}

void GoldBar::Awake() {
    Initialize();
    // Needed for a balance of 0: it equals the initial amount_, so SetAmount returns before it
    // writes the text.
    Refresh();
}

void GoldBar::SetAmount(int amount) {
    Initialize();
    if (amount == amount_) return;
    amount_ = amount;
    Refresh();
}

void GoldBar::Refresh() {
    if (Engine::UiText* t = amountText_.Get()) t->SetText(std::to_string(amount_));
}

void GoldBar::OnItemBalanceChanged(const std::string& itemId, int balance) {
    if (itemId != kCoin) return;
    // Two counts must not drive amount_ together. If a count from 100 to 200 is stopped at 140 by
    // a new balance of 300, the next one runs from 140 to 300.
    tween_.Kill(false);
    Engine::Ref<GoldBar> self(this);
    tween_ = Engine::Tween::To<int>([self] { return self ? self->amount_ : 0; },
                                    Engine::BindWeak(this, &GoldBar::SetAmount),
                                    balance, kCountSeconds)
                 .SetTarget(*this)
                 .OnComplete(Engine::BindWeak(this, &GoldBar::Refresh));
}

void GoldBar::OnPlusButtonPressed() {
    audioManager_->PlaySound(Audio::Tap);
    // The callback is a public field and may have been set to an empty function, which would throw
    // when called.
    if (PlusPressedCallback) PlusPressedCallback();
}

void GoldBar::OnDestroy() {
    // The registration goes first, so that no balance change can start another count after the
    // kill.
    handle_.Clear();
    tween_.Kill(false);
    tween_ = {};
}

}  // namespace Ruskel
