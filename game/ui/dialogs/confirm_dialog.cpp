/*
 * Builds a message dialog and reports its outcome only once it has hidden. BuildLayout creates the
 * views and stores them in the dialog and in its DialogBase, and Awake adds a single did-hide
 * hook. OK records the choice and both buttons start hiding; the hook then picks the callback from
 * the type and that record.
 */
#include "game/ui/dialogs/confirm_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/common/audio_ids.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 700};
constexpr Engine::Vec2 kButtonSize{300, 150};

}  // namespace

// Both callbacks start as functions that do nothing. One that is set to null later is skipped by
// the hook in Awake.
ConfirmDialog::ConfirmDialog() : confirmCallback([] {}), cancelCallback([] {}) {}

void ConfirmDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &ConfirmDialog::Build); }

void ConfirmDialog::Build(Engine::Object& root) { BuildLayout(root, root.AddComponent<ConfirmDialog>(), "Confirm"); }

Engine::Object& ConfirmDialog::BuildLayout(Engine::Object& root, ConfirmDialog& dialog, std::string title) {
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& frameNode = Engine::Ui::AddNode(root, "Background", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(frameNode, std::move(title));
    auto& messageText = Engine::Ui::AddText(Engine::Ui::AddStretched(frameNode, "Message", 70, 130, 70, 230), "",
                                            UiStyle::kBodySize, UiStyle::kInk);
    messageText.SetWrap(true);
    // An anchor y of 1 is the frame's bottom edge and -130 lifts the button above it. In the 900
    // wide frame OK is centred at 675 and spans 525 to 825, while Cancel at 225 spans 75 to 375,
    // so the two don't touch.
    Engine::Object& ok = Engine::Ui::AddNode(frameNode, "Ok", {0.75f, 1}, kButtonSize, {0, -130});
    Engine::Ui::RectOf(ok).SetPivot({0.5f, 1});
    UiStyle::AddLabelButton(ok, UiStyle::ButtonColour::Green, "OK")
        .AddListener(Engine::BindWeak(&dialog, &ConfirmDialog::OnOkPressed));
    Engine::Object& cancel = Engine::Ui::AddNode(frameNode, "Cancel", {0.25f, 1}, kButtonSize, {0, -130});
    Engine::Ui::RectOf(cancel).SetPivot({0.5f, 1});
    UiStyle::AddLabelButton(cancel, UiStyle::ButtonColour::Grey, "Cancel")
        .AddListener(Engine::BindWeak(&dialog, &ConfirmDialog::OnCancelPressed));

    // DialogBase::Awake reads these fields to attach its close handler, so setting them after that
    // has no effect. With tapOutside false, a tap beside the dialog doesn't close it.
    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Engine::Button>();
    base.closeBtn = frame.CloseButton();
    dialog.message = &messageText;
    dialog.cancelButton = &cancel;
    dialog.okButton = &ok;
    return frameNode;
}

ConfirmDialog* ConfirmDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<ConfirmDialog>(kTemplatePath);
}

void ConfirmDialog::Awake() {
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    Engine::Ref<ConfirmDialog> self(this);
    OnDidHide([self] {
        ConfirmDialog* d = self.Get();
        if (d == nullptr) return;
        // The close button leaves confirmed_ false, so it counts as Cancel with two buttons and as
        // confirmation with one. The chosen function is copied, so it stays valid if it destroys
        // the dialog or replaces the callback while running.
        auto callback = d->type == Type::TwoButtons && !d->confirmed_ ? d->cancelCallback : d->confirmCallback;
        if (callback) callback();
    });
}

void ConfirmDialog::SetMessage(std::string text) {
    if (Engine::UiText* t = message.Get()) t->SetText(std::move(text));
}

std::string ConfirmDialog::Message() const {
    Engine::UiText* t = message.Get();
    return t != nullptr ? t->Text() : std::string{};
}

void ConfirmDialog::SetType(Type t) {
    type = t;
    if (Engine::Object* c = cancelButton.Get()) c->SetActive(t == Type::TwoButtons);
    // One button sits in the middle.
    if (Engine::Object* ok = okButton.Get()) {
        // The value 0.75 is the place BuildLayout gave OK, so the type can be switched back and
        // forth before or after showing.
        float x = t == Type::TwoButtons ? 0.75f : 0.5f;
        auto* rt = ok->GetComponent<Engine::RectTransform>();
        rt->SetAnchors({x, 1}, {x, 1});
        rt->SetPivot({0.5f, 1});
    }
}

void ConfirmDialog::OnOkPressed() {
    audioManager_->PlaySound(Audio::Tap);
    // The did-hide hook reads this flag, so it has to be set before the hiding that leads to the
    // hook.
    confirmed_ = true;
    Hide();
}

void ConfirmDialog::OnCancelPressed() {
    audioManager_->PlaySound(Audio::Tap);
    Hide();
}

}  // namespace Ruskel
