#pragma once
// ConfirmDialog: a message with OK (and, of type TwoButtons, Cancel), from
// "Prefabs/Dialogs/confirm_dialog". When it has hidden it calls cancelCallback if it is of type
// TwoButtons and OK was not pressed, and confirmCallback in every other case (a one-button dialog
// reports confirmation however it was closed). Pushes no analytics screen.
//
//   ConfirmDialog* d = ConfirmDialog::Create();
//   d->SetMessage("Watch an ad for 50 coins?");
//   d->confirmCallback = [] { ... };
//   d->Show(canvas);
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "game/ui/dialogs/dialog.h"

namespace Ruskel {

class ConfirmDialog : public Dialog {
public:
    enum class Type { OneButton = 0, TwoButtons = 1 };
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/confirm_dialog";

    ConfirmDialog();

    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;

    static ConfirmDialog* Create();

    void SetMessage(std::string text);
    std::string Message() const;
    Type GetType() const { return type; }
    // One button hides Cancel.
    void SetType(Type t);

    void OnOkPressed();
    void OnCancelPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    // The frame, message and buttons of the template, wired to `dialog` (a ConfirmDialog or a subclass's
    // component on `root`); answers the frame's node, where subclasses add their own views.
    static Engine::Object& BuildLayout(Engine::Object& root, ConfirmDialog& dialog, std::string title);

private:
    Engine::Ref<Engine::UiText> message;
    Engine::Ref<Engine::Object> cancelButton;
    Engine::Ref<Engine::Object> okButton;
    Type type = Type::TwoButtons;
    bool confirmed_ = false;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
};

}  // namespace Ruskel
