/*
 * Keeps the registered items and the integer balances, and turns a purchase into balance changes.
 * Purchase flattens nested items with Collect, checks the result, then applies costs and gains
 * through Change, which saves the record before Raise tells the observers. Amounts are 64-bit and
 * saturate while they are summed; they are clamped to int only on reaching a balance. Initialize
 * has to finish before balances are used, because Start replaces the whole record.
 */
#include "game/services/default_store_manager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>
#include <limits>
#include <stdexcept>

#include "engine/log/log.h"
#include "game/common/math_utils.h"

namespace Ruskel {
namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow needs two non-zero factors, so the signs alone give the direction: kMin64 times
    // 2 becomes kMin64, kMin64 times -1 becomes kMax64.
    return (a < 0) == (b < 0) ? kMax64 : kMin64;
}

// Whether the id can be stored: a JSON member name must be valid UTF-8.
bool IsStorableId(std::string_view id) {
    try {
        // The id is tried by writing it out as JSON and dropping the text. Only
        // std::invalid_argument counts as a refusal; other exceptions pass through.
        Engine::DumpJson(Engine::Json(std::string(id)));
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Invalid bytes are replaced instead of throwing, so a bad id can be logged. The result already
// carries its quotes, which is why callers add none.
std::string Printable(std::string_view id) {
    return Engine::Json(std::string(id)).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

// Clamps before narrowing: 3000000000 becomes 2147483647, where a bare cast would give a negative
// number.
int ToBalance(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

DefaultStoreManager::DefaultStoreManager(std::shared_ptr<Ovra::IDataManager> dataManager)
    : dataManager_(std::move(dataManager)) {
    if (!dataManager_) throw std::invalid_argument("DefaultStoreManager: the data service is null");
}

Engine::Task<bool> DefaultStoreManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultStoreManager::Start() {
    co_await dataManager_->Initialize();
    data_ = dataManager_->Get(Data::Key, Data{});
    co_return true;
}

// Null means the id names no registered item; Collect then treats it as a plain balance. The
// pointer is owned by items_.
const IStoreItem* DefaultStoreManager::Find(std::string_view itemId) const {
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : found->second.get();
}

// Walks depth first through costs and gains alike, so a loop that mixes the two is found as well.
// The target is matched by id because it is not registered yet: with A registered and gaining B, a
// new B that costs A is found by way of A's gains. The shared visited list makes each item be
// walked once and ends the walk.
bool DefaultStoreManager::LeadsBackTo(const IStoreItem& from, const IStoreItem& target,
                                      std::vector<const IStoreItem*>& visited) const {
    if (std::find(visited.begin(), visited.end(), &from) != visited.end()) return false;  // walked already
    visited.push_back(&from);
    for (const ItemAmounts* list : {&from.Costs(), &from.Gains()}) {
        for (const auto& [id, amount] : *list) {
            if (id == target.ItemId()) return true;
            const IStoreItem* next = Find(id);
            if (next != nullptr && LeadsBackTo(*next, target, visited)) return true;
        }
    }
    return false;
}

bool DefaultStoreManager::RegisterItem(std::shared_ptr<const IStoreItem> item) {
    if (!item) throw std::invalid_argument("DefaultStoreManager::RegisterItem: the item is null");
    if (items_.contains(item->ItemId())) return false;
    // Checked before the messages below, which print the item's id as it is.
    if (!IsStorableId(item->ItemId())) {
        Engine::Log::Error("Store item " + Printable(item->ItemId()) + " is refused: its id is not valid UTF-8");
        return false;
    }
    for (const ItemAmounts* list : {&item->Costs(), &item->Gains()}) {
        for (const auto& entry : *list) {
            if (IsStorableId(entry.first)) continue;
            Engine::Log::Error("Store item \"" + item->ItemId() + "\" is refused: the balance id " +
                               Printable(entry.first) + " is not valid UTF-8");
            return false;
        }
    }
    std::vector<const IStoreItem*> visited;
    if (LeadsBackTo(*item, *item, visited)) {
        Engine::Log::Error("Store item \"" + item->ItemId() +
                           "\" is refused: its costs or gains lead back to itself");
        return false;
    }
    // std::move only passes a reference here; the pointer is taken when the map node is built, so
    // ItemId() can still be called in the same argument list.
    items_.emplace(item->ItemId(), std::move(item));
    return true;
}

std::shared_ptr<const IStoreItem> DefaultStoreManager::GetItem(std::string_view itemId) const {
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : found->second;
}

// Each level multiplies its amounts by the count handed down: an item costing 3 crates, where a
// registered crate costs 20 coins, calls itself with times 3 and collects 60 coins. When it
// answers false, out and path are left partly filled and must be discarded.
bool DefaultStoreManager::Collect(const IStoreItem& item, std::int64_t times, bool costs, Amounts& out,
                                  std::vector<const IStoreItem*>& path) const {
    // Registration refuses cycles; an item changed after it was registered could still make one.
    if (std::find(path.begin(), path.end(), &item) != path.end()) {
        Engine::Log::Error("Store item \"" + item.ItemId() + "\" leads back to itself; the purchase is refused");
        return false;
    }
    path.push_back(&item);
    for (const auto& [id, amount] : costs ? item.Costs() : item.Gains()) {
        const std::int64_t total = SaturatingMultiply(amount, times);
        if (const IStoreItem* nested = Find(id)) {
            if (!Collect(*nested, total, costs, out, path)) return false;
        } else if (!costs) {
            out.emplace_back(id, total);
        } else {
            // Costs are merged per id because Covers tests one entry at a time: with a balance of
            // 100, two separate costs of 60 would each pass although 120 is due.
            auto same = std::find_if(out.begin(), out.end(), [&id](const auto& entry) { return entry.first == id; });
            if (same == out.end()) {
                out.emplace_back(id, total);
            } else {
                same->second = MathUtils::SaturatingAdd(same->second, total);
            }
        }
    }
    // The path holds just the chain from the root, so an item reached by two branches is counted
    // in both and not taken for a cycle.
    path.pop_back();
    return true;
}

// An empty list is covered, so an item without costs is affordable. An id with no balance counts
// as 0.
bool DefaultStoreManager::Covers(const Amounts& costs) const {
    return std::all_of(costs.begin(), costs.end(),
                       [this](const auto& cost) { return GetBalance(cost.first) >= cost.second; });
}

bool DefaultStoreManager::AllStorable(const Amounts& amounts) const {
    for (const auto& [id, amount] : amounts) {
        // An id already in the record skips the trial write.
        const bool known = std::any_of(data_.balances.begin(), data_.balances.end(),
                                       [&id](const auto& pair) { return pair.first == id; });
        if (!known && !IsStorableId(id)) {
            Engine::Log::Error("The balance id " + Printable(id) + " is not valid UTF-8; the purchase is refused");
            return false;
        }
    }
    return true;
}

bool DefaultStoreManager::CanPurchase(std::string_view itemId) const {
    const IStoreItem* item = Find(itemId);
    if (item == nullptr) return false;
    Amounts costs;
    std::vector<const IStoreItem*> path;
    // Looks at the costs alone; Purchase also walks the gains and checks that the ids can be
    // stored.
    return Collect(*item, 1, true, costs, path) && Covers(costs);
}

bool DefaultStoreManager::Purchase(std::string_view itemId) {
    // An own copy, since the events below may wait in the queue until after this call has
    // returned.
    const std::string id(itemId);
    Raise([id](const StoreObserver& observer) {
        if (observer.OnItemPurchaseStarted) observer.OnItemPurchaseStarted(id);
    });
    // Keeps the item alive even if an observer replaces the registry's entry meanwhile.
    const std::shared_ptr<const IStoreItem> item = GetItem(id);
    Amounts costs;
    Amounts gains;
    std::vector<const IStoreItem*> path;
    // A successful walk leaves the path empty again.
    const bool affordable = item && Collect(*item, 1, true, costs, path) && Collect(*item, 1, false, gains, path) &&
                            Covers(costs) && AllStorable(costs) && AllStorable(gains);
    if (!affordable) {
        Raise([id](const StoreObserver& observer) {
            if (observer.OnItemPurchaseFailed) observer.OnItemPurchaseFailed(id);
        });
        return false;
    }
    {
        // Every cost and gain lands in one store transaction: a kill half-way never takes the costs
        // without the gains, nor grants half of them.
        Ovra::DataTransaction transaction(*dataManager_);
        // Taken after the started event, whose observers may have changed balances.
        const StoreData before = data_;
        try {
            // A cost saturated at the lowest value is a refund as large as can be: negating it would overflow.
            for (const auto& [balanceId, amount] : costs) Change(balanceId, amount == kMin64 ? kMax64 : -amount);
            for (const auto& [balanceId, amount] : gains) Change(balanceId, amount);
        } catch (...) {
            // Reached by a failed save and also by an observer that throws out of Change. The
            // whole record goes back, including changes that observers made during these loops.
            Restore(before);
            throw;
        }
    }
    // Raised once the transaction's scope has ended. If this purchase was itself made from an
    // observer, the event waits while the result is returned at once.
    Raise([id](const StoreObserver& observer) {
        if (observer.OnItemPurchaseSucceeded) observer.OnItemPurchaseSucceeded(id);
    });
    return true;
}

// The item's own list, not flattened: a nested item appears under its id. Null tells an
// unregistered id from an item with an empty list.
const ItemAmounts* DefaultStoreManager::GetCosts(std::string_view itemId) const {
    const IStoreItem* item = Find(itemId);
    return item == nullptr ? nullptr : &item->Costs();
}

const ItemAmounts* DefaultStoreManager::GetGains(std::string_view itemId) const {
    const IStoreItem* item = Find(itemId);
    return item == nullptr ? nullptr : &item->Gains();
}

int DefaultStoreManager::GetBalance(std::string_view itemId) const {
    for (const auto& [id, balance] : data_.balances) {
        if (id == itemId) return balance;
    }
    return 0;
}

void DefaultStoreManager::AddBalance(std::string_view itemId, int amount) { Change(itemId, amount); }

void DefaultStoreManager::Change(std::string_view itemId, std::int64_t amount) {
    auto entry = std::find_if(data_.balances.begin(), data_.balances.end(),
                              [itemId](const auto& pair) { return pair.first == itemId; });
    const bool isNew = entry == data_.balances.end();
    if (isNew) {
        // Refused before it enters the record: once in, it would make every later save fail.
        if (!IsStorableId(itemId)) {
            throw std::invalid_argument("The balance id " + Printable(itemId) + " cannot be stored (not valid UTF-8)");
        }
        data_.balances.emplace_back(std::string(itemId), 0);
        // The append may have moved the elements, so the iterator is taken again.
        entry = std::prev(data_.balances.end());
    }
    const int before = entry->second;
    const int after = ToBalance(MathUtils::SaturatingAdd(before, amount));
    entry->second = after;
    try {
        dataManager_->Set(Data::Key, data_);
    } catch (...) {
        // A save that fails leaves the balances as they were.
        if (isNew) {
            // The new entry is still the last one, as nothing was added since.
            data_.balances.pop_back();
        } else {
            entry->second = before;
        }
        throw;
    }
    const std::string id(itemId);
    // The change that really happened, not the one asked for: adding 100 to 2147483640 gives
    // 2147483647 and reports 7. The subtraction is done in 64 bits because the span of two ints
    // can exceed an int.
    const int added = ToBalance(std::int64_t{after} - before);
    // The numbers are captured, not read from data_, as later changes may come before the event is
    // delivered.
    Raise([id, after, added](const StoreObserver& observer) {
        if (observer.OnItemBalanceChanged) observer.OnItemBalanceChanged(id, after, added);
    });
}

void DefaultStoreManager::Restore(const StoreData& before) noexcept {
    // A save refused part-way through a purchase: the balances go back to what they were, the open
    // transaction then stores the record as it was (nothing of the purchase lands), and the observers
    // that heard of the changes made so far hear them undone.
    std::vector<std::pair<std::string, std::pair<int, int>>> undone;  // id, (balance now, balance before)
    // Must run before data_ is overwritten. Going through the current balances is enough, because
    // a purchase adds ids but removes none; an id that was not there before counts as 0.
    for (const auto& [id, balance] : data_.balances) {
        int old = 0;
        for (const auto& [oldId, oldBalance] : before.balances) {
            if (oldId == id) old = oldBalance;
        }
        if (old != balance) undone.push_back({id, {balance, old}});
    }
    data_ = before;
    try {
        dataManager_->Set(Data::Key, data_);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The store could not put its record back after a refused save: ") + error.what());
    }
    try {
        for (const auto& [id, balances] : undone) {
            const auto [now, old] = balances;
            // A balance that went from 50 to 20 is announced as 50 with 30 added.
            const int added = ToBalance(std::int64_t{old} - now);
            Raise([id, old, added](const StoreObserver& observer) {
                if (observer.OnItemBalanceChanged) observer.OnItemBalanceChanged(id, old, added);
            });
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("A store observer failed: ") + error.what());
    }
}

void DefaultStoreManager::Raise(Dispatcher event) {
    pending_.push_back(std::move(event));
    // A call made from inside an observer only queues its event; the outermost call delivers it in
    // the loop below.
    if (raising_) return;
    raising_ = true;
    try {
        while (!pending_.empty()) {
            // Taken off the queue before it is dispatched, since observers may append to the queue
            // meanwhile.
            const Dispatcher next = std::move(pending_.front());
            pending_.pop_front();
            DispatchEvent(next);
        }
    } catch (...) {
        // An observer failed: the events still waiting are dropped with the call that failed.
        pending_.clear();
        // Without this reset, every later event would be queued and none delivered.
        raising_ = false;
        throw;
    }
    raising_ = false;
}

}  // namespace Ruskel
