// The toolkit's own widgets in the game's style, on one screen.
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"
#include "tools/ui_review/review_registry.h"

namespace Ruskel::Review {
namespace {

using namespace Engine;

// Builds the screen top down under one panel, writing the state each widget should show straight
// into it, because a still picture has no one to press, drag or type. Positions are fixed offsets
// in the panel, so making one block taller means moving those below it by hand.
void Toolkit(ReviewContext& c) {
    Object& root = c.canvas.GetObject();
    Object& panel = Ui::AddNode(root, "Panel", {0.5f, 0.5f}, {1000, 1800});
    UiStyle::AddPanel(panel);
    Ui::AddText(Ui::AddNode(panel, "Title", {0.5f, 0}, {900, 120}, {0, 110}), "Toolkit", UiStyle::kTitleSize, UiStyle::kInk)
        .SetBold(true);

    // The row is exactly filled: three buttons of 280 plus two gaps of 30 make 900, the width of
    // this node. A fourth button or a wider gap needs a wider node.
    Object& buttons = Ui::AddNode(panel, "Buttons", {0.5f, 0}, {900, 150}, {0, 260});
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetAlignment({0.5f, 0.5f});
    UiStyle::AddLabelButton(Ui::AddNode(buttons, "Play", {0, 0}, {280, 140}), UiStyle::ButtonColour::Green, "Play");
    UiStyle::AddLabelButton(Ui::AddNode(buttons, "Shop", {0, 0}, {280, 140}), UiStyle::ButtonColour::Orange, "Shop");
    // Disabled on purpose, so that the picture shows this state next to two active buttons.
    UiStyle::AddLabelButton(Ui::AddNode(buttons, "Off", {0, 0}, {280, 140}), UiStyle::ButtonColour::Blue, "Disabled")
        .SetInteractable(false);

    Object& toggleNode = Ui::AddNode(panel, "Toggle", {0, 0}, {120, 120}, {100, 420});
    // With the pivot in the corner the offset places the box's edge, not its centre: the box spans
    // 100 to 220 across, and the label, given the same pivot, starts at 260, leaving a gap of 40.
    Ui::RectOf(toggleNode).SetPivot({0, 0});
    UiStyle::AddBarBack(toggleNode);
    Object& check = Ui::AddStretched(toggleNode, "Check", 16, 16, 16, 16);
    Ui::AddImage(check, UiStyle::IconSprite("icon_check")).SetPreserveAspect(true);
    auto& toggle = toggleNode.AddComponent<Toggle>();
    toggle.SetCheckmark(&check);
    toggle.SetIsOn(true);
    Ui::AddText(Ui::AddNode(panel, "ToggleLabel", {0, 0}, {600, 120}, {260, 420}), "Sound", UiStyle::kBodySize,
                UiStyle::kInk, TextAlignment::Left)
        .GetRect()->SetPivot({0, 0});

    Object& sliderNode = Ui::AddNode(panel, "Slider", {0.5f, 0}, {800, 60}, {0, 620});
    UiStyle::AddBarBack(sliderNode);
    Object& fill = Ui::AddStretched(sliderNode, "Fill", 6, 6, 6, 6);
    auto& fillImage = Ui::AddImage(fill, UiStyle::UiSprite("bar_fill_gold"));
    auto& slider = sliderNode.AddComponent<Slider>();
    slider.SetFill(&fillImage);
    // A value between the ends shows both the filled part and the bare back behind it.
    slider.SetValue(0.65f);

    Object& fieldNode = Ui::AddNode(panel, "Input", {0.5f, 0}, {800, 130}, {0, 780});
    UiStyle::AddBarBack(fieldNode);
    auto& text = Ui::AddText(Ui::AddStretched(fieldNode, "Text", 30, 10, 30, 10), "", UiStyle::kBodySize,
                             UiStyle::kLight, TextAlignment::Left);
    // Uses the same insets as the text node, so the hint covers the same area as the text. The
    // text itself starts empty.
    Object& placeholder = Ui::AddStretched(fieldNode, "Placeholder", 30, 10, 30, 10);
    Ui::AddText(placeholder, "Tell us what you think", UiStyle::kBodySize, {0.7f, 0.7f, 0.8f, 1}, TextAlignment::Left);
    auto& field = fieldNode.AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);

    Object& viewport = Ui::AddNode(panel, "List", {0.5f, 0}, {800, 680}, {0, 1000});
    Ui::AddImage(viewport, Color{0.9f, 0.86f, 0.8f, 1});
    viewport.AddComponent<RectMask>();
    // The height of 10 is only a start, as the column below is set to fit its content. The width
    // of 800 holds a 760 row plus 20 of padding on each side.
    Object& content = Ui::AddNode(viewport, "Content", {0, 0}, {800, 10});
    Ui::RectOf(content).SetPivot({0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetFitContent(true);
    column.SetSpacing(16);
    column.SetPadding({20, 20, 20, 20});
    // Eight rows overflow the list: 8 * 130 + 7 * 16 + 40 of padding is 1192, against a viewport
    // of 680. Node names count from 0 and labels from 1, so "Row0" reads "Row 1" and is grey.
    for (int i = 0; i < 8; ++i) {
        Object& item = Ui::AddNode(content, "Row" + std::to_string(i), {0, 0}, {760, 130});
        UiStyle::AddLabelButton(item, i % 2 ? UiStyle::ButtonColour::Blue : UiStyle::ButtonColour::Grey,
                                "Row " + std::to_string(i + 1), 48);
    }
    auto& scroll = viewport.AddComponent<ScrollView>();
    scroll.SetContent(&Ui::RectOf(content));
}

}  // namespace

RUSKEL_REVIEW_SCREEN("toolkit", Toolkit);

}  // namespace Ruskel::Review
