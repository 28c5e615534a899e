#pragma once
// A store item: what it costs and what it gives, each a list of (item id, amount) in the order added.
// An id in those lists names either another registered item or a plain balance.
#include <string>
#include <utility>
#include <vector>

namespace Ruskel {

using ItemAmount = std::pair<std::string, int>;
using ItemAmounts = std::vector<ItemAmount>;

class IStoreItem {
public:
    virtual ~IStoreItem() = default;
    virtual const std::string& ItemId() const = 0;
    virtual const ItemAmounts& Costs() const = 0;
    virtual const ItemAmounts& Gains() const = 0;
};

class StoreItem final : public IStoreItem {
public:
    explicit StoreItem(std::string itemId) : itemId_(std::move(itemId)) {}

    // Append one pair and answer the item, so calls chain.
    StoreItem& AddCost(std::string itemId, int amount) {
        costs_.emplace_back(std::move(itemId), amount);
        return *this;
    }
    StoreItem& AddGain(std::string itemId, int amount) {
        gains_.emplace_back(std::move(itemId), amount);
        return *this;
    }

    const std::string& ItemId() const override { return itemId_; }
    const ItemAmounts& Costs() const override { return costs_; }
    const ItemAmounts& Gains() const override { return gains_; }

private:
    std::string itemId_;
    ItemAmounts costs_;
    ItemAmounts gains_;
};

}  // namespace Ruskel
