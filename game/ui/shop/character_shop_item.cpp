/*
 * Builds a skin's card and redraws it from its stored state. AddTo lays out two backgrounds, the
 * picture, the texts and one button node holding both a buy and a use layer; Refresh then picks
 * which of these show from the owned and selected flags.
 */
#include "game/ui/shop/character_shop_item.h"

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/shop/shop_row_style.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void CharacterShopItem::Refresh() {
    // Not owned shows the button with the buy layer, owned but not selected shows it with the use
    // layer, and owned and selected hides the whole button.
    if (button != nullptr) button->SetActive(!(isOwned_ && isSelected_));
    if (useLayer != nullptr) useLayer->SetActive(isOwned_ && !isSelected_);
    if (buyLayer != nullptr) buyLayer->SetActive(!isOwned_);
    if (selectedBackground != nullptr) selectedBackground->SetEnabled(isSelected_);
    if (unselectedBackground != nullptr) unselectedBackground->SetEnabled(!isSelected_);
    if (nameText != nullptr) nameText->SetText(ItemName());
    if (descriptionText != nullptr) descriptionText->SetText(itemDescription_);
    if (costText != nullptr) costText->SetText(std::to_string(cost_));
    ShowIcon(iconSprites, IconIndex());
}

}  // namespace Ruskel

namespace Ruskel {

CharacterShopItem& CharacterShopItem::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    // The card: the picture top left, the name beside it with the button under it, the bonus lines
    // across the bottom, everything inside the frame's rim.
    constexpr float inset = 26;
    constexpr float iconSize = 110;
    // 26 + 110 + 12 = 148, which leaves the name 435 - 148 - 26 = 261 of the card's width.
    constexpr float textLeft = inset + iconSize + 12;
    constexpr Vec2 actionSize{210, 74};
    Object& row = Ui::AddNode(parent, std::move(name), {0.5f, 0}, kCardSize);
    auto& item = row.AddComponent<CharacterShopItem>();
    item.unselectedBackground = &UiStyle::AddPanel(Ui::AddNode(row, "Unselected"));
    // Neither background takes part in raycasts, so the panels don't catch presses themselves.
    item.unselectedBackground->SetRaycastTarget(false);
    item.selectedBackground = &UiStyle::AddPanel(Ui::AddNode(row, "Selected"));
    item.selectedBackground->SetColor(UiStyle::kGold);
    item.selectedBackground->SetRaycastTarget(false);
    // The order matters: the icon index picks from this list, and the character page uses the row
    // number as that index.
    for (const char* skin : {"rabbit", "skeleton", "frog", "koala", "cyclops", "pig", "robot"}) {
        item.iconSprites.push_back(Sprite::Load(std::string("Images/Characters/") + skin));
    }
    item.icon = &ShopRowStyle::AddIcon(row, item.iconSprites[0], iconSize);
    Ui::RectOf(item.icon->GetObject()).Place({0, 0}, {iconSize, iconSize}, {inset, 26});
    item.nameText = &ShopRowStyle::AddTitle(row, 0);
    Ui::RectOf(item.nameText->GetObject()).Place({0, 0}, {kCardSize.x - textLeft - inset, 62}, {textLeft, 26});
    item.descriptionText = &ShopRowStyle::AddLine(row, 0);
    item.descriptionText->SetFontSize(kDescriptionSize);
    // Best fit would shrink long texts and give the cards different sizes.
    item.descriptionText->SetBestFit(false);
    item.descriptionText->SetVertical(VerticalAlignment::Top);
    // Three lines at 1.25 line height take 3 * 26 * 1.25 = 97.5, so on a card 300 high the block
    // runs from 176.5 to 274. Raising the font size or the line count moves its top edge up
    // towards the button.
    Ui::RectOf(item.descriptionText->GetObject()).Place({0, 1}, {kCardSize.x - 2 * inset, 3 * kDescriptionSize * 1.25f},
                                                         {inset, -26});
    Object& action = ShopRowStyle::AddAction(row, actionSize.x, actionSize.y);
    // The top edge is the name's offset plus its height, 26 + 62 = 88. With a height of 74 the
    // button ends at 162, 14.5 above the bonus lines.
    Ui::RectOf(action).Place({1, 0}, actionSize, {-inset, 26 + 62});
    // Keeps the node rather than the button component, because Refresh hides the button with
    // everything in it.
    item.button = &action;
    item.buyLayer = &ShopRowStyle::AddCostLayer(action, "Buy", item.costText);
    item.useLayer = &ShopRowStyle::AddLabelLayer(action, "Use", "USE");
    Ui::AddButton(action, Engine::BindWeak(&item, &CharacterShopItem::OnPressed));
    return item;
}

}  // namespace Ruskel
