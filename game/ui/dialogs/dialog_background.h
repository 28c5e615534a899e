#pragma once
// DialogBackground: the frame of a dialog: a panel with an optional header (title) and a close button
// that calls CloseButtonCallback (when set). Dialog templates build it with Build():
//
//   DialogBackground& frame = DialogBackground::Build(layer, "Settings");
//   frame.CloseButtonCallback = [this] { OnCloseButtonPressed(); };
//
// The frame fills its parent node; the header sits on its top edge, the close button at its top-right
// corner. Children named "Header", "Title" (in the header) and "Close".
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

class DialogBackground : public Engine::Component {
public:
    std::function<void()> CloseButtonCallback;

    bool IsHeaderEnabled() const;
    void SetHeaderEnabled(bool enabled);
    std::string TitleText() const;
    void SetTitleText(std::string title);
    // Calls CloseButtonCallback when it is set (the close button is wired to this).
    void OnCloseButtonPressed();

    Engine::Button* CloseButton() const { return closeButton_.Get(); }

    static DialogBackground& Build(Engine::Object& node, std::string title = {});

private:
    Engine::Ref<Engine::Object> headerLayer_;
    Engine::Ref<Engine::UiText> titleText_;
    Engine::Ref<Engine::Button> closeButton_;
};

}  // namespace Ruskel
