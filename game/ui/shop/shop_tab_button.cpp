/*
 * Keeps one shop tab button's look in step with its tab and its selection. SetTab and SetSelected
 * store a new value and redraw only the part it touches, while Awake draws both parts for the
 * starting values. AddTo builds the nodes and fills the layout pointers that those redraws write
 * to. A press changes no state here: it goes out through PressedCallback, and the selection
 * changes only through SetSelected.
 */
#include "game/ui/shop/shop_tab_button.h"

#include "engine/core/bind_weak.h"
#include "engine/ui/ui_image.h"
#include "engine/core/object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

// The number is a place in iconSprites, so it has to match the order in which AddTo pushes the
// sprites: Booster has 2, the third one, icon_shield.
ShopTabButton::ShopTabButton()
    : tabParser_{{ShopTab::Chest, {"Chest", 0}},
                 {ShopTab::Coin, {"Coin", 1}},
                 {ShopTab::Booster, {"Booster", 2}},
                 {ShopTab::Character, {"Character", 3}}} {}

void ShopTabButton::Awake() {
    UpdateTabIndex();
    UpdateSelected();
}

// A new button already holds Chest, so SetTab(Chest) returns early and leaves the first drawing to
// Awake.
void ShopTabButton::SetTab(ShopTab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    UpdateTabIndex();
}

void ShopTabButton::SetSelected(bool selected) {
    if (selected == isSelected_) return;
    isSelected_ = selected;
    UpdateSelected();
}

void ShopTabButton::OnPressed() {
    if (PressedCallback) PressedCallback();
}

void ShopTabButton::UpdateTabIndex() {
    // A tab without a row in the constructor's table makes at() throw std::out_of_range, so a new
    // ShopTab value needs a row there.
    const auto& [label, iconIndex] = tabParser_.at(tab_);
    // An index past the end of the list keeps the present icon; the label below is still updated.
    if (icon != nullptr && iconIndex < static_cast<int>(iconSprites.size())) {
        icon->SetSprite(iconSprites[static_cast<std::size_t>(iconIndex)]);
    }
    if (text != nullptr) text->SetText(label);
}

void ShopTabButton::UpdateSelected() {
    if (selectedBackground != nullptr) selectedBackground->SetEnabled(isSelected_);
    if (unselectedBackground != nullptr) unselectedBackground->SetEnabled(!isSelected_);
}

}  // namespace Ruskel

namespace Ruskel {

ShopTabButton& ShopTabButton::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    Object& node = Ui::AddNode(parent, std::move(name), {0, 0}, {220, 150});
    auto& tab = node.AddComponent<ShopTabButton>();
    tab.unselectedBackground = &Ui::AddImage(Ui::AddNode(node, "Unselected"), UiStyle::ButtonSprite(UiStyle::ButtonColour::Grey));
    tab.unselectedBackground->SetBorder({32, 32, 32, 32}, 1.9f);
    tab.unselectedBackground->SetRaycastTarget(false);
    tab.selectedBackground = &Ui::AddImage(Ui::AddNode(node, "Selected"), UiStyle::ButtonSprite(UiStyle::ButtonColour::Orange));
    tab.selectedBackground->SetBorder({32, 32, 32, 32}, 1.9f);
    tab.selectedBackground->SetRaycastTarget(false);
    for (const char* icon : {"normal_chest", "icon_coin", "icon_shield"}) tab.iconSprites.push_back(UiStyle::IconSprite(icon));
    tab.iconSprites.push_back(Sprite::Load("Images/Characters/rabbit"));
    // The sprite list has to be filled before this point, as entry 0 is the icon's first picture.
    tab.icon = &Ui::AddImage(Ui::AddNode(node, "Icon", {0.5f, 0.38f}, {80, 80}), tab.iconSprites[0]);
    tab.icon->SetPreserveAspect(true);
    tab.icon->SetRaycastTarget(false);
    tab.text = &Ui::AddText(Ui::AddNode(node, "Label", {0.5f, 0.78f}, {200, 50}), "", 36, UiStyle::kLight);
    tab.text->SetBestFit(true, 20);
    tab.text->SetRaycastTarget(false);
    Ui::AddButton(node, Engine::BindWeak(&tab, &ShopTabButton::OnPressed));
    return tab;
}

}  // namespace Ruskel
