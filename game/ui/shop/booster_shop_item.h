#pragma once
// A booster's row: "<name> Lv<level + 1>", its description and upgrade cost; at the top level the
// button gives way to the max layer.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/shop/shop_item_row.h"

namespace Engine {
class Button;
class Object;
class UiText;
}  // namespace Engine

namespace Ruskel {

class BoosterShopItem : public ShopItemRow {
public:
    const std::string& ItemDescription() const { return itemDescription_; }
    void SetItemDescription(std::string v) { Assign(itemDescription_, std::move(v)); }
    int Cost() const { return cost_; }
    void SetCost(int v) { Assign(cost_, v); }
    int Level() const { return level_; }
    void SetLevel(int v) { Assign(level_, v); }
    int MaxLevel() const { return maxLevel_; }
    void SetMaxLevel(int v) { Assign(maxLevel_, v); }

    // Layout.
    std::vector<Engine::Sprite> boosterSprites;
    Engine::UiText* descriptionText = nullptr;
    Engine::Button* button = nullptr;
    Engine::Object* maxLayer = nullptr;
    Engine::Object* upgradeLayer = nullptr;

    // The row under the parent (a node named `name`), with its views wired.
    static BoosterShopItem& AddTo(Engine::Object& parent, std::string name);

protected:
    void Refresh() override;

private:
    std::string itemDescription_;
    int cost_ = 0;
    int level_ = 0;
    int maxLevel_ = 0;
};

}  // namespace Ruskel
