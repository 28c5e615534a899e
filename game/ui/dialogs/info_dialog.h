#pragma once
// InfoDialog: a self-animating message box with an OK button ("Prefabs/UI/InfoDialog", analytics screen
// "info_dialog"). The frame has no header; a tap beside the box does nothing. OK and the frame's close
// button (when active) play Tap, log the click ("ok" / "close") and close; DidHideCallback runs once.
//
//   InfoDialog* info = InfoDialog::Show(canvas);
//   info->SetContent(answer.second);
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"
#include "game/ui/dialogs/self_animating_dialog.h"

namespace Ruskel {

class InfoDialog : public SelfAnimatingDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InfoDialog";

    std::function<void()> DidHideCallback;

    static InfoDialog* Show(Engine::Canvas& canvas);

    const std::string& Content() const { return content_; }
    // Skips a value equal to the current one.
    void SetContent(std::string content);

    void OnOkButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "info_dialog"; }
    void OnCreated() override;
    void OnCloseRequested() override;

private:
    void Hide();

    Engine::Ref<Engine::UiText> contentText_;
    std::string content_;
};

}  // namespace Ruskel
