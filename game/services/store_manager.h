#pragma once
// The in-game store: the player's balances by item id ("coin", "remove_ads", any id a reward names) and
// the registered store items that turn into balances when purchased.
#include <memory>
#include <string_view>

#include "framework/observer_manager.h"
#include "framework/service.h"
#include "game/services/store_item.h"
#include "game/services/store_observer.h"

namespace Ruskel {

struct IStoreManager : virtual Ovra::IService, virtual Ovra::IObserverManager<StoreObserver> {
    static constexpr std::string_view ServiceName = "IStoreManager";

    // False (and nothing changes) when an item with that id is registered already, or when the item
    // would lead back to itself through the items its costs and gains name.
    virtual bool RegisterItem(std::shared_ptr<const IStoreItem> item) = 0;
    // Null when no item is registered under the id.
    virtual std::shared_ptr<const IStoreItem> GetItem(std::string_view itemId) const = 0;
    // Takes the item's costs and grants its gains when it is affordable.
    virtual bool Purchase(std::string_view itemId) = 0;
    virtual bool CanPurchase(std::string_view itemId) const = 0;
    // 0 for an id that never changed.
    virtual int GetBalance(std::string_view itemId) const = 0;
    // Balances stay within 32 bits: a sum beyond the bounds stops at the bound.
    virtual void AddBalance(std::string_view itemId, int amount) = 0;
    // The item's own lists; null when no item is registered under the id.
    virtual const ItemAmounts* GetCosts(std::string_view itemId) const = 0;
    virtual const ItemAmounts* GetGains(std::string_view itemId) const = 0;
};

}  // namespace Ruskel
