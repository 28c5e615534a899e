#pragma once
// A coin offer's row: icon, name, "x<amount>", and either its price or the free (watch an ad) layer.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/shop/shop_item_row.h"

namespace Engine {
class Object;
class UiText;
}  // namespace Engine

namespace Ruskel {

class CoinShopItem : public ShopItemRow {
public:
    bool IsFree() const { return isFree_; }
    void SetFree(bool v) { Assign(isFree_, v); }
    int Amount() const { return amount_; }
    void SetAmount(int v) { Assign(amount_, v); }
    const std::string& Cost() const { return cost_; }
    void SetCost(std::string v) { Assign(cost_, std::move(v)); }

    // Layout.
    std::vector<Engine::Sprite> coinSprites;
    Engine::UiText* amountText = nullptr;
    Engine::Object* costLayer = nullptr;
    Engine::Object* freeLayer = nullptr;

    // The row under the parent (a node named `name`), with its views wired.
    static CoinShopItem& AddTo(Engine::Object& parent, std::string name);

protected:
    void Refresh() override;

private:
    bool isFree_ = false;
    int amount_ = 0;
    std::string cost_;
};

}  // namespace Ruskel
