/*
 * Plays the opening of a chest and credits its content when the dialog starts to hide. SetChest
 * fetches the reward and fills the hidden reward layer; Start lets the chest jump in, after which
 * it pulses until tapped. step_ counts the taps and drives the rest: the first opens the chest,
 * the second brings up the OK button, and later ones are ignored. The animations only change what
 * is shown, as the reward is already held in item_.
 */
#include "game/ui/rewards/open_chest_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_builder.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/chest_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 1100};
// The chest jumps in from 250 to the left and 100 below its place (the UI's y runs downwards).
constexpr Engine::Vec2 kJumpFrom{-250, 100};
constexpr float kJumpHeight = 50;
// Used for both the jump and the growth of the chest, so the two end together and the idle pulse
// starts from the resting place.
constexpr float kJumpSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kIdleSeconds = 0.5f;
constexpr float kOpenPulseSeconds = 0.2f;
constexpr int kOpenPulses = 4;

}  // namespace

// "Golden Chest" becomes "Images/Icon/golden_chest". The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a plain char can hold.
std::string OpenChestDialog::ChestSpritePath(const std::string& name) {
    std::string file;
    for (char ch : name) file += ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "Images/Icon/" + file;
}

void OpenChestDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &OpenChestDialog::Build); }

void OpenChestDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<OpenChestDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& frameNode = Engine::Ui::AddNode(root, "Background", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(frameNode, "CHEST");
    Engine::Object& chest = Engine::Ui::AddNode(frameNode, "Chest", {0.5f, 0.45f}, {420, 420});
    dialog.chestImage = &Engine::Ui::AddImage(chest, UiStyle::IconSprite("golden_chest"));
    Engine::Object& container = Engine::Ui::AddNode(frameNode, "RewardContainer", {0.5f, 0.45f}, {600, 300});
    // "coin" and 0 are placeholders that SetChest replaces when there is a reward.
    dialog.rewardLayer_ = &RewardLayer::Build(Engine::Ui::AddNode(container, "RewardLayer"), "coin", 0);
    container.SetActive(false);
    Engine::Object& ok = Engine::Ui::AddNode(frameNode, "Ok", {0.5f, 0.85f}, {400, 160});
    UiStyle::AddLabelButton(ok, UiStyle::ButtonColour::Green, "OK")
        .AddListener(Engine::BindWeak(&dialog, &OpenChestDialog::OnOkPressed));
    // Hidden until the second tap; OnTap shows it.
    ok.SetActive(false);

    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Engine::Button>();
    base.closeBtn = frame.CloseButton();
    dialog.rewardContainer = &container;
    dialog.okButton = &ok;
}

OpenChestDialog* OpenChestDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<OpenChestDialog>(kTemplatePath);
}

void OpenChestDialog::Awake() {
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    storeManager_ = Ovra::ServiceOrNull<IStoreManager>();
    // The player has claimed the reward once the dialog starts hiding.
    OnWillHide(Engine::BindWeak(this, &OpenChestDialog::Credit));
}

// Asks the chest service for the reward and keeps it in item_ for Credit. The picture follows the
// chest's name even when no reward came back; the reward layer then keeps its placeholders.
void OpenChestDialog::SetChest(const Chest& chest) {
    item_ = Ovra::ServiceOrNull<IChestManager>()->ReceiveReward(chest);
    if (Engine::UiImage* image = chestImage.Get()) image->SetSprite(Engine::Sprite::Load(ChestSpritePath(chest.name)));
    if (RewardLayer* layer = rewardLayer_.Get(); layer && item_) {
        layer->SetReward(item_->name);
        layer->SetAmount(item_->count);
    }
}

void OpenChestDialog::Start() {
    analyticsManager_->PushScreen("open_chest_dialog");
    // Noted before the early return below, so that OnDestroy pops the screen even for a dialog
    // without a chest picture.
    screenPushed_ = true;
    Engine::UiImage* image = chestImage.Get();
    if (image == nullptr) return;
    auto* rect = image->GetObject().GetComponent<Engine::RectTransform>();
    Engine::Transform& t = image->GetObject().GetTransform();
    // The resting place has to be read before the chest is moved to its starting point, since the
    // jump ends on it.
    const Engine::Vec2 p = rect->AnchoredPosition();
    const Engine::Vec2 from = p + kJumpFrom;
    rect->SetAnchoredPosition(from);
    // Starts at zero size; the scale tween below brings it to 1.
    t.SetLocalScale({0, 0, 1});
    // The tween's callback runs on later frames, when the rectangle may already be destroyed, so
    // it holds a Ref and tests it at each step.
    Engine::Ref<Engine::RectTransform> rectRef(rect);
    // One jump: along the line from the start to p, lifted by a half sine of kJumpHeight (y is down).
    jumpTween_ = Engine::Tween::Value<float>(0.0f, 1.0f, kJumpSeconds,
                                             [rectRef, from, p](float k) {
                                                 if (Engine::RectTransform* r = rectRef.Get())
                                                     r->SetAnchoredPosition(from + (p - from) * k +
                                                                            Engine::Vec2{0, -kJumpHeight * std::sin(k * 3.14159265f)});
                                             })
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(*this);
    Engine::Tween::Scale(t, 1.0f, kJumpSeconds)
        .OnComplete(Engine::BindWeak(this, &OpenChestDialog::StartIdle))
        .SetTarget(*this);
}

// A tap during the jump has already moved step_ on. The idle pulse must not start then, because it
// would work on the same scale as the opening pulse. One cycle grows and shrinks the chest in 1
// second.
void OpenChestDialog::StartIdle() {
    Engine::UiImage* image = chestImage.Get();
    if (image == nullptr || step_ > 0) return;
    Engine::Transform& t = image->GetObject().GetTransform();
    idleTween_ = Engine::Sequence::Create()
                     .Append(Engine::Tween::Scale(t, {kPulseScale, kPulseScale, 1}, kIdleSeconds)
                                 .SetEase(Engine::Ease::InOutSine))
                     .Append(Engine::Tween::Scale(t, {1, 1, 1}, kIdleSeconds).SetEase(Engine::Ease::InOutSine))
                     .SetLoops(-1)
                     .SetTarget(*this);
}

void OpenChestDialog::Update(float) {
    // The first Update takes no input, so a press from the frame in which the dialog appeared does
    // not open the chest.
    if (!takesTaps_) {
        takesTaps_ = true;
        return;
    }
    // Reads the mouse directly, so a press anywhere on the screen counts, not just one on the
    // chest.
    if (step_ <= 1 && Engine::Input::GetMouseButtonDown(0)) OnTap();
}

// step_ goes from 0 to 1 to open the chest and from 1 to 2 to show OK. The second tap does not
// wait for the opening pulses, so OK can appear while they are still running.
void OpenChestDialog::OnTap() {
    if (step_ > 1) return;
    audioManager_->PlaySound(Audio::Tap);
    ++step_;
    if (step_ == 1) {
        OpenChest();
    } else if (Engine::Object* ok = okButton.Get()) {
        ok->SetActive(true);
    }
}

void OpenChestDialog::OpenChest() {
    // Stops the endless pulse first, as it would otherwise keep writing the same scale.
    idleTween_.Pause();
    Engine::UiImage* image = chestImage.Get();
    if (image == nullptr) return;
    Engine::Transform& t = image->GetObject().GetTransform();
    // The loop runs from 1.3 down to 1 and back, so the chest is set to 1.3 to begin where each
    // pass ends. Four passes of 0.4 seconds take 1.6 seconds.
    t.SetLocalScale({kPulseScale, kPulseScale, 1});
    Engine::Ref<OpenChestDialog> self(this);
    openTween_ = Engine::Sequence::Create()
                     .Append(Engine::Tween::Scale(t, {1, 1, 1}, kOpenPulseSeconds).SetEase(Engine::Ease::InOutSine))
                     .Append(Engine::Tween::Scale(t, {kPulseScale, kPulseScale, 1}, kOpenPulseSeconds)
                                 .SetEase(Engine::Ease::InOutSine))
                     .SetLoops(kOpenPulses)
                     .OnComplete([self] {
                         OpenChestDialog* d = self.Get();
                         if (d == nullptr) return;
                         d->audioManager_->PlaySound(Audio::ClaimGift);
                         if (Engine::UiImage* i = d->chestImage.Get()) i->GetObject().SetActive(false);
                         if (Engine::Object* c = d->rewardContainer.Get()) c->SetActive(true);
                     })
                     .SetTarget(*this);
}

// Pays nothing itself; Hide leads to Credit through the OnWillHide callback set in Awake.
void OpenChestDialog::OnOkPressed() {
    audioManager_->PlaySound(Audio::Tap);
    Hide();
}

// Does nothing without a reward or after the first payment. The reward's name serves as the
// store's item key.
void OpenChestDialog::Credit() {
    if (credited_ || !item_) return;
    credited_ = true;
    storeManager_->AddBalance(item_->name, item_->count);
}

// Stops the kept animations before the base class clears up. The screen is popped only if Start
// pushed it, and resetting the flag keeps a repeated call from popping twice.
void OpenChestDialog::OnDestroy() {
    idleTween_.Kill(false);
    openTween_.Kill(false);
    jumpTween_.Kill(false);
    if (screenPushed_) analyticsManager_->PopScreen();
    screenPushed_ = false;
    Dialog::OnDestroy();
}

}  // namespace Ruskel
