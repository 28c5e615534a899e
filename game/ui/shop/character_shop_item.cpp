#include "game/ui/shop/character_shop_item.h"

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "game/ui/shop/shop_row_style.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void CharacterShopItem::Refresh() {
    if (button != nullptr) button->SetActive(!(isOwned_ && isSelected_));
    if (useLayer != nullptr) useLayer->SetActive(isOwned_ && !isSelected_);
    if (buyLayer != nullptr) buyLayer->SetActive(!isOwned_);
    if (selectedBackground != nullptr) selectedBackground->SetEnabled(isSelected_);
    if (unselectedBackground != nullptr) unselectedBackground->SetEnabled(!isSelected_);
    if (nameText != nullptr) nameText->SetText(itemName_);
    if (descriptionText != nullptr) descriptionText->SetText(itemDescription_);
    if (costText != nullptr) costText->SetText(std::to_string(cost_));
    if (icon != nullptr && iconIndex_ >= 0 && iconIndex_ < static_cast<int>(iconSprites.size())) {
        icon->SetSprite(iconSprites[static_cast<std::size_t>(iconIndex_)]);
    }
}

}  // namespace Ruskel

namespace Ruskel {

CharacterShopItem& CharacterShopItem::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    Object& row = Ui::AddNode(parent, std::move(name), {0.5f, 0}, {ShopRowStyle::kRowWidth, 160});
    auto& item = row.AddComponent<CharacterShopItem>();
    item.unselectedBackground = &UiStyle::AddPanel(Ui::AddNode(row, "Unselected"));
    item.unselectedBackground->SetRaycastTarget(false);
    item.selectedBackground = &UiStyle::AddPanel(Ui::AddNode(row, "Selected"));
    item.selectedBackground->SetColor(UiStyle::kGold);
    item.selectedBackground->SetRaycastTarget(false);
    for (const char* skin : {"rabbit", "skeleton", "frog", "koala", "cyclops", "pig", "robot"}) {
        item.iconSprites.push_back(Sprite::Load(std::string("Images/Characters/") + skin));
    }
    item.icon = &ShopRowStyle::AddIcon(row, item.iconSprites[0], 110);
    item.nameText = &ShopRowStyle::AddTitle(row, 0.15f);
    item.descriptionText = &ShopRowStyle::AddLine(row, 0.85f);
    item.descriptionText->SetFontSize(26);
    item.descriptionText->SetBestFit(true, 16);
    Ui::RectOf(item.descriptionText->GetObject()).SetSizeDelta({380, 70});
    Object& action = ShopRowStyle::AddAction(row, 220, 105);
    item.button = &action;
    item.buyLayer = &ShopRowStyle::AddCostLayer(action, "Buy", item.costText);
    item.useLayer = &ShopRowStyle::AddLabelLayer(action, "Use", "USE");
    Ref<CharacterShopItem> self(&item);
    Ui::AddButton(action, [self] {
        if (CharacterShopItem* i = self.Get()) i->OnPressed();
    });
    return item;
}

}  // namespace Ruskel
