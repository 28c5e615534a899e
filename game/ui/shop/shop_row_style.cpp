/*
 * Supplies the pieces that shop rows are assembled from, so that rows share their sizes and
 * positions. AddRow makes the panel, the icon, text and action functions hang their nodes on it,
 * and a cost or label layer goes on the action node. Positions combine an anchor, given as a
 * fraction of the parent, with an offset from it.
 */
#include "game/ui/shop/shop_row_style.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel::ShopRowStyle {

using namespace Engine;

Object& AddRow(Object& parent, std::string name, float height) {
    Object& row = Ui::AddNode(parent, std::move(name), {0.5f, 0}, {kRowWidth, height});
    // The panel, icons and texts take no raycasts, which leaves presses to the action node.
    UiStyle::AddPanel(row).SetRaycastTarget(false);
    return row;
}

UiImage& AddIcon(Object& row, const Sprite& sprite, float size) {
    auto& image = Ui::AddImage(Ui::AddNode(row, "Icon", {0, 0.5f}, {size, size}, {40, 0}), sprite);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// `y` is a fraction of the row's height: 0.35 in a 230-high row anchors the title at 80.5. Texts
// start 220 from the left, which leaves 30 after a 150-wide icon placed at 40.
UiText& AddTitle(Object& row, float y) {
    auto& text = Ui::AddText(Ui::AddNode(row, "Name", {0, y}, {380, 70}, {220, 0}), "", UiStyle::kBodySize, UiStyle::kInk,
                             TextAlignment::Left);
    text.SetBold(true);
    text.SetBestFit(true, 28);
    text.SetRaycastTarget(false);
    return text;
}

UiText& AddLine(Object& row, float y) {
    auto& text = Ui::AddText(Ui::AddNode(row, "Description", {0, y}, {380, 60}, {220, 0}), "", UiStyle::kSmallSize * 0.8f,
                             UiStyle::kInk, TextAlignment::Left);
    text.SetBestFit(true, 22);
    text.SetRaycastTarget(false);
    return text;
}

Object& AddAction(Object& row, float width, float height) {
    Object& action = Ui::AddNode(row, "Action", {1, 0.5f}, {width, height}, {-30, 0});
    // Unlike the other images here, this one keeps its raycast setting, because the caller puts
    // the button on this node.
    Ui::AddImage(action, UiStyle::ButtonSprite(UiStyle::ButtonColour::Green)).SetBorder({32, 32, 32, 32}, 1.9f);
    return action;
}

// Hands the price text back through `cost`, empty until the caller fills it. The coin and the text
// need an action at least 22 + 60 + 120 + 12 = 214 wide to stand side by side.
Object& AddCostLayer(Object& action, const char* name, UiText*& cost) {
    Object& layer = Ui::AddNode(action, name);
    auto& coin = Ui::AddImage(Ui::AddNode(layer, "Coin", {0, 0.45f}, {60, 60}, {22, 0}), UiStyle::IconSprite("icon_coin"));
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    cost = &Ui::AddText(Ui::AddNode(layer, "Cost", {1, 0.45f}, {120, 70}, {-12, 0}), "", UiStyle::kSmallSize, UiStyle::kLight);
    cost->SetBold(true);
    cost->SetBestFit(true, 24);
    cost->SetRaycastTarget(false);
    return layer;
}

Object& AddLabelLayer(Object& action, const char* name, std::string label) {
    Object& layer = Ui::AddNode(action, name);
    // In a 240 by 130 action these margins leave 216 by 106 for the text; the larger bottom margin
    // raises its centre by 4.
    auto& text = Ui::AddText(Ui::AddStretched(layer, "Label", 12, 8, 12, 16), std::move(label), UiStyle::kSmallSize,
                             UiStyle::kLight);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    return layer;
}

}  // namespace Ruskel::ShopRowStyle
