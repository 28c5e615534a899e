#pragma once
// The feedback dialog: a text box and "submit". A text that is not blank is sent to the feedback
// endpoint (FeedbackSender, star always "0") and the dialog closes; a blank one sends nothing.
//
//   FeedbackDialog* d = FeedbackDialog::Create();
//   d->Show(canvas);
#include <memory>

#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/ui/dialogs/dialog.h"

namespace Engine {
class InputField;
class Object;
}  // namespace Engine

namespace Ruskel {

class FeedbackDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/feedback_dialog";

    static FeedbackDialog* Create();
    void OnSubmitPressed();

    // Layout.
    Engine::InputField* feedback = nullptr;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
};

}  // namespace Ruskel
