#pragma once
// A shop page's purchase for coins.
#include <functional>

#include "game/services/store_manager.h"

namespace Ruskel {

class IShopDialog;

// When the coin balance covers `cost`: takes the coins and runs `grant` in one data transaction (the
// coins and what they buy land together: a kill in between must not take the one without the other)
// and answers true. Otherwise shows "You don't have enough coin" on the shop (then its coin page) and
// answers false, changing nothing.
bool BuyWithCoins(IStoreManager& store, IShopDialog* shop, int cost, const std::function<void()>& grant);

}  // namespace Ruskel
