#pragma once
// The shop as its pages see it: the canvas it was opened on and its current tab.
#include "game/ui/shop/shop_tab.h"

namespace Engine {
class Canvas;
}

namespace Ruskel {

class IShopDialog {
public:
    virtual ~IShopDialog() = default;
    virtual Engine::Canvas* Canvas() const = 0;
    virtual ShopTab Tab() const = 0;
    virtual void SetTab(ShopTab tab) = 0;
};

}  // namespace Ruskel
