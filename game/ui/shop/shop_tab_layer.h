#pragma once
// Marks one page of the shop and carries the shop to it (set by the dialog before the page is created).
#include "engine/core/component.h"
#include "game/ui/shop/shop_dialog_interface.h"

namespace Ruskel {

class ShopTabLayer : public Engine::Component {
public:
    IShopDialog* ShopDialog = nullptr;
};

}  // namespace Ruskel
