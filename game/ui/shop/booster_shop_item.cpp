/*
 * Builds a booster's shop row and redraws it from its stored values. AddTo creates the nodes and
 * wires the view pointers; Refresh then writes every view that is set, so a partly wired row also
 * works.
 */
#include "game/ui/shop/booster_shop_item.h"

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/shop/shop_row_style.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void BoosterShopItem::Refresh() {
    // Levels count from 0 but are shown from 1: level 0 reads "Lv1".
    if (nameText != nullptr) nameText->SetText(ItemName() + " Lv" + std::to_string(level_ + 1));
    if (descriptionText != nullptr) descriptionText->SetText(itemDescription_);
    if (costText != nullptr) costText->SetText(std::to_string(cost_));
    ShowIcon(boosterSprites, IconIndex());
    // With a top level of 3, level 2 can still be upgraded, and level 3 reads "Lv4" with the max
    // layer shown. A row not yet filled has 0 for both and so counts as being at the top.
    const bool upgradable = level_ < maxLevel_;
    if (button != nullptr) button->SetInteractable(upgradable);
    if (upgradeLayer != nullptr) upgradeLayer->SetActive(upgradable);
    if (maxLayer != nullptr) maxLayer->SetActive(!upgradable);
}

}  // namespace Ruskel

namespace Ruskel {

BoosterShopItem& BoosterShopItem::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    Object& row = ShopRowStyle::AddRow(parent, std::move(name), 230);
    auto& item = row.AddComponent<BoosterShopItem>();
    // The order matters: the icon index picks from this list, and the shop page uses the row
    // number as that index.
    for (const char* icon : {"icon_shield_time", "icon_coin_bonus", "icon_coin_addicted"}) {
        item.boosterSprites.push_back(UiStyle::IconSprite(icon));
    }
    item.icon = &ShopRowStyle::AddIcon(row, item.boosterSprites[0], 150);
    item.nameText = &ShopRowStyle::AddTitle(row, 0.35f);
    item.descriptionText = &ShopRowStyle::AddLine(row, 0.68f);
    Object& action = ShopRowStyle::AddAction(row, 240, 130);
    // Passes costText along as well, the text Refresh later writes the price to.
    item.upgradeLayer = &ShopRowStyle::AddCostLayer(action, "Upgrade", item.costText);
    item.maxLayer = &ShopRowStyle::AddLabelLayer(action, "Max", "MAX");
    item.button = &Ui::AddButton(action, Engine::BindWeak(&item, &BoosterShopItem::OnPressed));
    return item;
}

}  // namespace Ruskel
