#pragma once

namespace Ruskel {

// The shop's tabs, in the order of their buttons and pages.
enum class ShopTab : int { Chest = 0, Coin = 1, Booster = 2, Character = 3 };

inline constexpr ShopTab kShopTabs[] = {ShopTab::Chest, ShopTab::Coin, ShopTab::Booster, ShopTab::Character};

}  // namespace Ruskel
