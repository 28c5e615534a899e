/*
 * Shows a chest's picture, name and price in a shop row and passes buy presses on to the row's
 * callback.
 */
#include "game/ui/shop/chest_shop_item.h"

#include <cctype>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

std::string ChestShopItem::ChestSpritePath(std::string_view name) {
    std::string path = "Images/Icon/";
    for (const char c : name) {
        // "Big Chest" gives "Images/Icon/big_chest". The cast to unsigned char is needed because
        // tolower is undefined for negative values other than EOF.
        path.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return path;
}

Engine::Sprite ChestShopItem::GetChestSprite(std::string_view name) { return Engine::Sprite::Load(ChestSpritePath(name)); }

ChestShopItem& ChestShopItem::SetItem(const Chest& chest) {
    if (icon != nullptr) icon->SetSprite(GetChestSprite(chest.name));
    if (itemName != nullptr) itemName->SetText(chest.name);
    // A negative price reads "FREE" as well as zero.
    if (priceValue != nullptr) priceValue->SetText(chest.price <= 0 ? "FREE" : std::to_string(chest.price));
    return *this;
}

void ChestShopItem::OnBuyPackagePressed() { PlayTapThen(onBuyCallback); }

}  // namespace Ruskel
