/*
 * Shows the notice in an InfoDialog and lets its hide callback move the shop on to the coin page;
 * without a shop, a canvas or a dialog nothing happens.
 */
#include "game/ui/shop/shop_messages.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/info_dialog.h"
#include "game/ui/shop/shop_dialog_interface.h"

namespace Ruskel::ShopMessages {
namespace {

void ShowInfo(Engine::Canvas* canvas, std::string text, std::function<void()> then) {
    if (canvas == nullptr) return;
    InfoDialog* info = InfoDialog::Show(*canvas);
    if (info == nullptr) return;
    info->SetContent(std::move(text));
    info->DidHideCallback = std::move(then);
}

}  // namespace

void NotEnoughCoin(IShopDialog* shop) {
    if (shop == nullptr) return;
    auto* component = dynamic_cast<Engine::Component*>(shop);
    // The shop can be destroyed while the box is open, and the raw pointer would not show it, so
    // the callback tests this Ref before using `shop`.
    Engine::Ref<Engine::Component> alive(component);
    ShowInfo(shop->Canvas(), NotEnoughCoinText, [alive, shop] {
        if (alive) shop->SetTab(ShopTab::Coin);
    });
}

}  // namespace Ruskel::ShopMessages
