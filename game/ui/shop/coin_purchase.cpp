/*
 * Trades coins for whatever `grant` hands out; the balance is checked before the transaction
 * begins, so a refusal touches no data.
 */
#include "game/ui/shop/coin_purchase.h"

#include <string>

#include "framework/data_manager.h"
#include "framework/service_locator.h"
#include "game/services/store_item_id.h"
#include "game/ui/shop/shop_messages.h"

namespace Ruskel {

bool BuyWithCoins(IStoreManager& store, IShopDialog* shop, int cost, const std::function<void()>& grant) {
    if (store.GetBalance(std::string(StoreItemId::Coin)) < cost) {
        ShopMessages::NotEnoughCoin(shop);
        return false;
    }
    const auto data = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
    // Declared ahead of the withdrawal so that its scope spans both the withdrawal and the grant.
    Ovra::DataTransaction exchange(*data);
    store.AddBalance(std::string(StoreItemId::Coin), -cost);
    grant();
    return true;
}

}  // namespace Ruskel
