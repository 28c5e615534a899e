/*
 * Builds two composite widgets on a node the caller has placed: a bar back and stretched children
 * come first, then the controlling component, which is given pointers to those children and
 * returned.
 */
#include "game/ui/menu_dialogs/dialog_widgets.h"

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel::DialogWidgets {

Engine::Slider& AddProgressBar(Engine::Object& node) {
    using namespace Engine;
    UiStyle::AddBarBack(node).SetRaycastTarget(false);
    auto& fill = Ui::AddImage(Ui::AddStretched(node, "Fill", 6, 6, 6, 6), UiStyle::kGold);
    fill.SetFillAmount(0);
    // With raycasts off on track and fill and the slider not interactable, the bar moves through
    // SetValue from code.
    fill.SetRaycastTarget(false);
    auto& slider = node.AddComponent<Slider>();
    slider.SetRange(0, 1);
    slider.SetFill(&fill);
    slider.SetInteractable(false);
    return slider;
}

Engine::InputField& AddTextBox(Engine::Object& node, std::string placeholder, float fontSize) {
    using namespace Engine;
    UiStyle::AddBarBack(node);
    auto& text = Ui::AddText(Ui::AddStretched(node, "Text", 24, 20, 24, 20), "", fontSize, UiStyle::kLight,
                             TextAlignment::Left);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    // The hint has the same insets as the text, so typed words start where the placeholder stood.
    // Both give up raycasts and leave touches to the box.
    Object& hint = Ui::AddStretched(node, "Placeholder", 24, 20, 24, 20);
    auto& hintText = Ui::AddText(hint, std::move(placeholder), fontSize, Color{0.72f, 0.68f, 0.82f, 1}, TextAlignment::Left);
    hintText.SetRaycastTarget(false);
    auto& field = node.AddComponent<InputField>();
    field.SetMultiLine(true);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

}  // namespace Ruskel::DialogWidgets
