/*
 * Builds a coin offer's row and keeps its views in step with its values. AddTo creates the nodes
 * and hands their pointers to the item. From then on a setter that changes a value ends in
 * Refresh, which rewrites the whole row from the stored fields, so no setter has to know which
 * view shows its value.
 */
#include "game/ui/shop/coin_shop_item.h"

#include <algorithm>

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/shop/shop_row_style.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void CoinShopItem::Refresh() {
    if (freeLayer != nullptr) freeLayer->SetActive(isFree_);
    if (costLayer != nullptr) costLayer->SetActive(!isFree_);
    // With the three sprites that AddTo loads, index 5 shows sprite 2 and index -1 shows sprite 0.
    // The empty check must come first: without sprites the upper bound would be -1, below the
    // lower one.
    if (!coinSprites.empty()) ShowIcon(coinSprites, std::clamp(IconIndex(), 0, static_cast<int>(coinSprites.size()) - 1));
    if (nameText != nullptr) nameText->SetText(ItemName());
    if (amountText != nullptr) amountText->SetText("x" + std::to_string(amount_));
    if (costText != nullptr) costText->SetText(cost_);
}

}  // namespace Ruskel

namespace Ruskel {

CoinShopItem& CoinShopItem::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    Object& row = ShopRowStyle::AddRow(parent, std::move(name), 230);
    auto& item = row.AddComponent<CoinShopItem>();
    // The order here is the order in which IconIndex picks the piles.
    for (const char* pile : {"icon_coin_pile_0", "icon_coin_pile_1", "icon_coin_pile_2"}) {
        item.coinSprites.push_back(UiStyle::IconSprite(pile));
    }
    item.icon = &ShopRowStyle::AddIcon(row, item.coinSprites[0], 150);
    item.nameText = &ShopRowStyle::AddTitle(row, 0.35f);
    item.amountText = &ShopRowStyle::AddLine(row, 0.68f);
    Object& action = ShopRowStyle::AddAction(row, 240, 130);
    // The free and price layers share the action node, and Refresh activates one of them by
    // isFree_. In the 240-wide action the ad icon spans 22 to 92 and the label 98 to 228.
    Object& free = Ui::AddNode(action, "Free");
    auto& ad = Ui::AddImage(Ui::AddNode(free, "Ad", {0, 0.45f}, {70, 70}, {22, 0}), UiStyle::IconSprite("icon_ads"));
    ad.SetPreserveAspect(true);
    ad.SetRaycastTarget(false);
    auto& label = Ui::AddText(Ui::AddNode(free, "Label", {1, 0.45f}, {130, 70}, {-12, 0}), "FREE", UiStyle::kSmallSize,
                              UiStyle::kLight);
    label.SetBold(true);
    label.SetRaycastTarget(false);
    item.freeLayer = &free;
    item.costLayer = &ShopRowStyle::AddLabelLayer(action, "Price", "");
    // AddLabelLayer returns the layer alone, so its text is looked up here; it stays empty until
    // SetCost.
    item.costText = item.costLayer->GetComponentInChildren<UiText>();
    Ui::AddButton(action, Engine::BindWeak(&item, &CoinShopItem::OnPressed));
    return item;
}

}  // namespace Ruskel
