/*
 * Shows a text box in a dialog frame and passes what the player typed to FeedbackSender. Create
 * registers Build as the template when the path is not yet known, then instantiates it. Build
 * wires SUBMIT to OnSubmitPressed, which reads the text box, sends the text and hides the dialog.
 * The analytics screen is pushed in Awake and popped in OnDestroy, so the two must stay paired.
 */
#include "game/ui/menu_dialogs/feedback_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_builder.h"
#include "game/common/audio_ids.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/menu_dialogs/dialog_widgets.h"
#include "game/ui/menu_dialogs/feedback_sender.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

// Empty text counts as blank, since all_of is true over an empty range, and so does " \n". The
// parameter is unsigned char because isspace is undefined for negative values, which bytes of
// non-ASCII text can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

FeedbackDialog* FeedbackDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<FeedbackDialog>(kTemplatePath);
}

void FeedbackDialog::Awake() {
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    analyticsManager_->PushScreen("feedback_dialog");
}

void FeedbackDialog::OnDestroy() {
    analyticsManager_->PopScreen();
    Dialog::OnDestroy();
}

void FeedbackDialog::OnSubmitPressed() {
    audioManager_->PlaySound(Audio::Tap);
    // A dialog without a text box reads as empty text and so stops at the blank check, staying
    // open.
    const std::string text = feedback != nullptr ? feedback->Text() : std::string();
    if (IsBlank(text)) return;
    // The result is ignored: the dialog closes even when no endpoint is set and nothing was
    // queued.
    FeedbackSender::Send(text);
    Hide();
}

void FeedbackDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &FeedbackDialog::Build); }

// The frame "FEEDBACK" with a prompt, a multi-line text box and SUBMIT.
void FeedbackDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<FeedbackDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& frameNode = Ui::AddNode(root, "Background", {0.5f, 0.45f}, {900, 1000});
    DialogBackground& frame = DialogBackground::Build(frameNode, "FEEDBACK");
    UiStyle::AddBodyText(Ui::AddStretched(frameNode, "Prompt", 60, 150, 60, 730), "Prompt", "Tell us what to improve");
    Object& box = Ui::AddStretched(frameNode, "Input", 60, 260, 60, 260);
    dialog.feedback = &DialogWidgets::AddTextBox(box, "Your feedback", UiStyle::kBodySize);
    // The listener holds a Ref and asks it again at each press, so a press after the dialog is
    // gone does nothing.
    Ref<FeedbackDialog> self(&dialog);
    Object& submit = Ui::AddNode(frameNode, "Submit", {0.5f, 1}, {380, 150}, {0, -130});
    UiStyle::AddLabelButton(submit, UiStyle::ButtonColour::Green, "SUBMIT").AddListener([self] {
        if (FeedbackDialog* d = self.Get()) d->OnSubmitPressed();
    });
    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Button>();
    base.closeBtn = frame.CloseButton();
}

}  // namespace Ruskel
