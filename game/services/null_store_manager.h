#pragma once
// The store when there is none: no items, every balance 0, nothing can be bought or granted.
#include <memory>
#include <string_view>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "framework/observer_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class NullStoreManager : public Ovra::ObserverManager<StoreObserver>, public IStoreManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    bool RegisterItem(std::shared_ptr<const IStoreItem> /*item*/) override { return false; }
    std::shared_ptr<const IStoreItem> GetItem(std::string_view /*itemId*/) const override { return nullptr; }
    bool Purchase(std::string_view /*itemId*/) override { return false; }
    bool CanPurchase(std::string_view /*itemId*/) const override { return false; }
    int GetBalance(std::string_view /*itemId*/) const override { return 0; }
    void AddBalance(std::string_view /*itemId*/, int /*amount*/) override {}
    const ItemAmounts* GetCosts(std::string_view /*itemId*/) const override { return nullptr; }
    const ItemAmounts* GetGains(std::string_view /*itemId*/) const override { return nullptr; }
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::IStoreManager> {
    using type = Ruskel::NullStoreManager;
};
