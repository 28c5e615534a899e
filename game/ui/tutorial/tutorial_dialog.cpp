/*
 * Builds the dialog's node tree as a template and walks a list of step names through it. Create
 * instantiates the template, SetTutorial stores the names and shows the first, and each press of
 * the button shows the next one or hides the dialog. currentStep_ counts the steps already shown
 * and is not the index of the visible one; the button text and the press handler both rest on
 * that. A delay sequence, started afresh for each step, brings the button back.
 */
#include "game/ui/tutorial/tutorial_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "framework/analytics/analytics_manager.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/tutorial/tutorial_steps.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{940, 1100};
constexpr Engine::Vec2 kButtonSize{400, 160};

}  // namespace

void TutorialDialog::RegisterTemplate() {
    Engine::Ui::RegisterTemplate(kTemplatePath, &TutorialDialog::Build);
    // The step templates are registered along with the dialog, because UpdateShowTutorial finds
    // them by path and leaves the container empty for an unknown one.
    TutorialSteps::RegisterTemplates();
}

void TutorialDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<TutorialDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& frameNode = Engine::Ui::AddNode(root, "Background", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(frameNode, "HOW TO PLAY");
    Engine::Object& container = Engine::Ui::AddStretched(frameNode, "Container", 40, 120, 40, 260);
    Engine::Object& next = Engine::Ui::AddNode(frameNode, "Next", {0.5f, 1}, kButtonSize, {0, -150});
    Engine::Button& button = UiStyle::AddLabelButton(next, UiStyle::ButtonColour::Green, "Next");
    button.AddListener(Engine::BindWeak(&dialog, &TutorialDialog::OnButtonNextTouched));

    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Engine::Button>();
    base.closeBtn = frame.CloseButton();
    dialog.nextButton = &button;
    // A missing label gives a null reference, which UpdateShowTutorial tests for before it sets
    // the text.
    dialog.buttonText = next.FindChild("Label") != nullptr ? next.FindChild("Label")->GetComponent<Engine::UiText>()
                                                           : nullptr;
    dialog.containerTransform = container.GetComponent<Engine::RectTransform>();
}

TutorialDialog* TutorialDialog::Create() {
    // Lets the dialog be created even when RegisterUiTemplates has not run, and leaves a template
    // that is already registered in place.
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<TutorialDialog>(kTemplatePath);
}

void TutorialDialog::Awake() {
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    analyticsManager_->PushScreen("tutorial_dialog");
    // Set after the push, so that OnDestroy pops the screen once, and not at all when Awake never
    // ran.
    screenPushed_ = true;
}

void TutorialDialog::OnDestroy() {
    buttonDelay_.Kill(false);
    if (screenPushed_) analyticsManager_->PopScreen();
    screenPushed_ = false;
    Dialog::OnDestroy();
}

void TutorialDialog::SetTutorial(std::vector<std::string> steps) {
    steps_ = std::move(steps);
    currentStep_ = 0;
    UpdateShowTutorial();
}

void TutorialDialog::UpdateShowTutorial() {
    // An empty list returns here with nothing changed. The next press then hides the dialog, since
    // 0 < 0 is false.
    if (currentStep_ >= static_cast<int>(steps_.size())) return;
    if (Engine::RectTransform* container = containerTransform.Get()) {
        Engine::Object& node = container->GetObject();
        // The loop ends only because DestroyImmediate takes the child out at once; with a deferred
        // destruction ChildCount would not fall and the loop would not finish.
        while (node.ChildCount() > 0) {
            Engine::Object* child = node.GetChild(0);
            child->SetActive(false);
            Engine::Object::DestroyImmediate(child);
        }
        const std::string path = kStepPathPrefix + steps_[static_cast<std::size_t>(currentStep_)];
        if (Engine::Prefabs::Has(path)) Engine::Ui::Instantiate(path, &node);
    }
    // With three steps the count is 1 after the first, so the button reads "Next"; after the third
    // it is 3, the button reads "Done" and a press goes on to Hide.
    ++currentStep_;
    const bool last = currentStep_ >= static_cast<int>(steps_.size());
    if (Engine::UiText* t = buttonText.Get()) t->SetText(last ? "Done" : "Next");
    if (Engine::Button* b = nextButton.Get()) {
        b->GetObject().SetActive(false);
        b->SetInteractable(false);
    }
    // SetTutorial may be called again while a delay is still running; the old delay would
    // otherwise show the button too early for the new step.
    buttonDelay_.Kill(false);
    Engine::Ref<TutorialDialog> self(this);
    buttonDelay_ = Engine::Sequence::Create()
                       .AppendInterval(kButtonDelaySeconds)
                       .AppendCallback([self] {
                           TutorialDialog* d = self.Get();
                           if (d == nullptr) return;
                           if (Engine::Button* b = d->nextButton.Get()) {
                               b->GetObject().SetActive(true);
                               b->SetInteractable(true);
                           }
                       })
                       .SetTarget(*this);
}

void TutorialDialog::OnButtonNextTouched() {
    if (currentStep_ < static_cast<int>(steps_.size())) {
        UpdateShowTutorial();
        return;
    }
    Hide();
}

}  // namespace Ruskel
