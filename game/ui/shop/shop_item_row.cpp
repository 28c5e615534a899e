/*
 * Passes a row's press on and swaps its icon, checking the index while it is still signed so that
 * a negative one is rejected before the cast.
 */
#include "game/ui/shop/shop_item_row.h"

#include "engine/ui/ui_image.h"

namespace Ruskel {

void ShopItemRow::OnPressed() { PlayTapThen(PressedCallback); }

void ShopItemRow::ShowIcon(const std::vector<Engine::Sprite>& sprites, int index) {
    if (icon != nullptr && index >= 0 && index < static_cast<int>(sprites.size())) {
        icon->SetSprite(sprites[static_cast<std::size_t>(index)]);
    }
}

}  // namespace Ruskel
