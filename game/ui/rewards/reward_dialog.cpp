/*
 * Builds the reward dialog on top of the confirm dialog's layout and pays its reward out through
 * the store service. Create instantiates the template, Awake fetches the services and hooks Credit
 * to the start of hiding, and Start reports the screen. The service pointers are filled in Awake,
 * so Start, Credit and OnDestroy rely on it having run.
 */
#include "game/ui/rewards/reward_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/store_item_id.h"
#include "game/services/store_manager.h"
#include "game/ui/service_lookup.h"

namespace Ruskel {

void RewardDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &RewardDialog::Build); }

void RewardDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<RewardDialog>();
    Engine::Object& frame = BuildLayout(root, dialog, "REWARD");
    Engine::Object& reward = Engine::Ui::AddNode(frame, "RewardLayer", {0.5f, 0.36f}, {500, 180});
    dialog.rewardLayer_ = &RewardLayer::Build(reward, std::string(StoreItemId::Coin), 50);
    // The message heads the dialog; the reward stands below it, above the button.
    if (Engine::Object* message = frame.FindChild("Message")) {
        // The node and its text are looked up by name, and a layout without either is left as it
        // is.
        if (auto* text = message->GetComponent<Engine::UiText>()) text->SetVertical(Engine::VerticalAlignment::Top);
    }
    dialog.SetType(Type::OneButton);
}

RewardDialog* RewardDialog::Create() {
    // Registering on first use spares callers a set-up step; a template already known under this
    // path is kept.
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<RewardDialog>(kTemplatePath);
}

void RewardDialog::Awake() {
    ConfirmDialog::Awake();
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    storeManager_ = Ovra::ServiceOrNull<IStoreManager>();
    // The player has claimed the reward once the dialog starts hiding.
    OnWillHide(Engine::BindWeak(this, &RewardDialog::Credit));
}

void RewardDialog::Start() {
    analyticsManager_->PushScreen("reward_dialog");
    // Remembered so that OnDestroy pops just what was pushed: a dialog destroyed before Start has
    // nothing to pop.
    screenPushed_ = true;
    Ovra::ServiceOrNull<Ovra::IAudioManager>()->PlaySound(Audio::ClaimGift);
}

void RewardDialog::Credit() {
    if (credited_ || !item_) return;
    // Set before the balance changes, so a second call, even one made from inside AddBalance,
    // returns above. With {"coin", 50} the first hide adds 50 and a later one adds nothing.
    credited_ = true;
    storeManager_->AddBalance(item_->name, item_->count);
}

void RewardDialog::OnDestroy() {
    if (screenPushed_) analyticsManager_->PopScreen();
    screenPushed_ = false;
    ConfirmDialog::OnDestroy();
}

}  // namespace Ruskel
