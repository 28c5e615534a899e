#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data_manager.h"
#include "framework/observer_manager.h"
#include "game/services/store_data.h"
#include "game/services/store_manager.h"

namespace Ruskel {

// Balances are loaded at start-up and the whole record is written under "store_manager" after every
// change, before the observers hear of it: an observer that changes a balance from its callback (a
// bonus on top of a reward) is saved and never overwritten by the change that called it. Events raised
// while observers are being called wait until those calls end and then follow in the order of the
// changes, so every observer sees the balances move in order.
class DefaultStoreManager final : public IStoreManager, public Ovra::ObserverManager<StoreObserver> {
public:
    using Data = StoreData;

    explicit DefaultStoreManager(std::shared_ptr<Ovra::IDataManager> dataManager);

    // Refuses (false, logged) an id already registered, an item leading back to itself and an item whose
    // own, cost or gain ids are not valid UTF-8.
    bool RegisterItem(std::shared_ptr<const IStoreItem> item) override;
    std::shared_ptr<const IStoreItem> GetItem(std::string_view itemId) const override;
    // Started; then, when affordable, the costs are taken (one change per balance id, the costs of a
    // registered cost item counted as its own costs) and the gains granted (one change per plain gain, a
    // registered gain item granting its gains), and succeeded; otherwise failed. An unregistered id fails.
    bool Purchase(std::string_view itemId) override;
    // Every balance covers the sum of what the item's costs ask of it.
    bool CanPurchase(std::string_view itemId) const override;
    int GetBalance(std::string_view itemId) const override;
    // An amount of 0 still saves and notifies. Throws std::invalid_argument, changing nothing, for a new id
    // that cannot be stored (not valid UTF-8).
    void AddBalance(std::string_view itemId, int amount) override;
    const ItemAmounts* GetCosts(std::string_view itemId) const override;
    const ItemAmounts* GetGains(std::string_view itemId) const override;

    // Reads "store_manager" once the data service is ready.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    using Amounts = std::vector<std::pair<std::string, std::int64_t>>;

    Engine::Task<bool> Start();
    const IStoreItem* Find(std::string_view itemId) const;
    bool LeadsBackTo(const IStoreItem& from, const IStoreItem& target, std::vector<const IStoreItem*>& visited) const;
    // Flattens the costs (sums per balance id) or the gains (in order) of `times` items; false on a cycle.
    bool Collect(const IStoreItem& item, std::int64_t times, bool costs, Amounts& out,
                 std::vector<const IStoreItem*>& path) const;
    bool Covers(const Amounts& costs) const;
    // Every id is a balance already or can become one (valid UTF-8).
    bool AllStorable(const Amounts& amounts) const;
    void Change(std::string_view itemId, std::int64_t amount);
    void Restore(const StoreData& before) noexcept;
    void Raise(Dispatcher event);

    std::shared_ptr<Ovra::IDataManager> dataManager_;
    std::map<std::string, std::shared_ptr<const IStoreItem>, std::less<>> items_;
    Engine::Task<bool> initializer_;
    Data data_;
    std::deque<Dispatcher> pending_;
    bool raising_ = false;
};

}  // namespace Ruskel
