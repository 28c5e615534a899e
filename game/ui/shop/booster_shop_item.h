#pragma once
// A booster's row: "<name> Lv<level + 1>", its description and upgrade cost; at the top level the
// button gives way to the max layer.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/shop/shop_row.h"

namespace Engine {
class Button;
class Object;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class BoosterShopItem : public ShopRow {
public:
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int v) { Assign(iconIndex_, v); }
    const std::string& ItemName() const { return itemName_; }
    void SetItemName(std::string v) { Assign(itemName_, std::move(v)); }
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
    Engine::UiImage* icon = nullptr;
    Engine::UiText* nameText = nullptr;
    Engine::UiText* descriptionText = nullptr;
    Engine::Button* button = nullptr;
    Engine::Object* maxLayer = nullptr;
    Engine::Object* upgradeLayer = nullptr;
    Engine::UiText* costText = nullptr;

    // The row under the parent (a node named `name`), with its views wired.
    static BoosterShopItem& AddTo(Engine::Object& parent, std::string name);

protected:
    void Refresh() override;

private:
    int iconIndex_ = 0;
    std::string itemName_;
    std::string itemDescription_;
    int cost_ = 0;
    int level_ = 0;
    int maxLevel_ = 0;
};

}  // namespace Ruskel
