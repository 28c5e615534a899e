#pragma once
// The balance and store item ids the game uses. Rewards may name further balance ids ("shield", ...).
#include <string_view>

namespace Ruskel::StoreItemId {

inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view FreeCoin = "free_coin";
inline constexpr std::string_view CoinPack0 = "coin_pack_0";
inline constexpr std::string_view CoinPack1 = "coin_pack_1";
inline constexpr std::string_view CoinPack2 = "coin_pack_2";
inline constexpr std::string_view CoinPack3 = "coin_pack_3";
inline constexpr std::string_view CoinPack4 = "coin_pack_4";
inline constexpr std::string_view RemoveAdsPack = "remove_ads_pack";
// Above 0, interstitials and the banner stay away.
inline constexpr std::string_view RemoveAds = "remove_ads";

}  // namespace Ruskel::StoreItemId
