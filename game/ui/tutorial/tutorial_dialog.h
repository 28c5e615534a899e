#pragma once
// TutorialDialog: shows tutorial steps one after another ("Prefabs/Dialogs/tutorial_dialog", a member
// of the Dialog family). Each step is the template "Prefabs/Tutorials/" + its name, made in the
// container in place of the previous step (a name without a template shows nothing). The button reads
// "Next" while a further step remains and "Done" on the last; it is hidden and not interactable for
// the first 2 seconds of every step. "Done" hides the dialog. Analytics screen "tutorial_dialog".
//
//   TutorialDialog* d = TutorialDialog::Create();
//   d->SetTutorial(tutorials->GetInGameTutorial(level));
//   d->OnDidHide([] { ... });
//   d->Show(canvas);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/ui/dialogs/dialog.h"

namespace Ovra {
struct IAnalyticsManager;
}

namespace Ruskel {

class TutorialDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/tutorial_dialog";
    static constexpr const char* kStepPathPrefix = "Prefabs/Tutorials/";
    static constexpr float kButtonDelaySeconds = 2;

    static TutorialDialog* Create();
    void SetTutorial(std::vector<std::string> steps);
    void OnButtonNextTouched();

    int CurrentStep() const { return currentStep_; }
    std::size_t StepCount() const { return steps_.size(); }

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::UiText> buttonText;
    Engine::Ref<Engine::RectTransform> containerTransform;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateShowTutorial();

    std::vector<std::string> steps_;
    int currentStep_ = 0;
    Engine::Sequence buttonDelay_;
    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    bool screenPushed_ = false;
};

}  // namespace Ruskel
