#pragma once
// A skin's row, laid out as a card (two a row on the character page): its picture, name and bonus lines;
// "buy" with the cost when not owned, "use" when owned and not selected, and no button for the skin in
// use. Every card shows its bonus lines at one size, up to three of them.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/ui/shop/shop_item_row.h"

namespace Engine {
class Button;
class Object;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class CharacterShopItem : public ShopItemRow {
public:
    static constexpr Engine::Vec2 kCardSize{435, 300};
    // The size of the bonus lines on every card.
    static constexpr float kDescriptionSize = 26;

    bool IsOwned() const { return isOwned_; }
    void SetOwned(bool v) { Assign(isOwned_, v); }
    bool IsSelected() const { return isSelected_; }
    void SetSelected(bool v) { Assign(isSelected_, v); }
    const std::string& ItemDescription() const { return itemDescription_; }
    void SetItemDescription(std::string v) { Assign(itemDescription_, std::move(v)); }
    int Cost() const { return cost_; }
    void SetCost(int v) { Assign(cost_, v); }

    // Layout.
    std::vector<Engine::Sprite> iconSprites;
    Engine::UiImage* selectedBackground = nullptr;
    Engine::UiImage* unselectedBackground = nullptr;
    Engine::UiText* descriptionText = nullptr;
    Engine::Object* button = nullptr;
    Engine::Object* useLayer = nullptr;
    Engine::Object* buyLayer = nullptr;

    // The row under the parent (a node named `name`), with its views wired.
    static CharacterShopItem& AddTo(Engine::Object& parent, std::string name);

protected:
    void Refresh() override;

private:
    bool isOwned_ = false;
    bool isSelected_ = false;
    std::string itemDescription_;
    int cost_ = 0;
};

}  // namespace Ruskel
