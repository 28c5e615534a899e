#pragma once
#include <functional>
#include <string>

namespace Ruskel {

// The store's events; a callback is called only when set.
struct StoreObserver {
    // Item id, new balance, amount actually added (differs from the amount asked only when the balance
    // reached its bound).
    std::function<void(const std::string& itemId, int balance, int amount)> OnItemBalanceChanged{};
    std::function<void(const std::string& itemId)> OnItemPurchaseStarted{};
    std::function<void(const std::string& itemId)> OnItemPurchaseSucceeded{};
    std::function<void(const std::string& itemId)> OnItemPurchaseFailed{};
};

}  // namespace Ruskel
