#pragma once
// A chest's row: its picture, name and price ("FREE" for none); the buy press plays the tap and runs
// onBuyCallback.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/services/chest_config.h"
#include "game/ui/shop/shop_row.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class ChestShopItem : public ShopRow {
public:
    std::function<void()> onBuyCallback = [] {};

    ChestShopItem& SetItem(const Chest& chest);
    // "Images/Icon/" + the name in lower case with every blank as "_".
    static std::string ChestSpritePath(std::string_view name);
    static Engine::Sprite GetChestSprite(std::string_view name);
    void OnBuyPackagePressed();

    // Layout.
    Engine::UiImage* icon = nullptr;
    Engine::UiText* itemName = nullptr;
    Engine::UiText* priceValue = nullptr;

protected:
    void Awake() override { InitializeRow(); }
};

}  // namespace Ruskel
