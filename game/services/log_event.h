/*
 * Holds one shared text per game event, so that whoever reports an event and whoever listens for
 * it compare the same string.
 */
#pragma once
// The names of the game events reported to the game-event log (ILoggerManager::Log).
#include <string_view>

namespace Ruskel::LogEvent {

// This name has no MissionAction counterpart, so a mission configuration that uses it as an action
// is refused.
inline constexpr std::string_view UseCoin = "use_coin";
inline constexpr std::string_view UseShield = "use_shield";
inline constexpr std::string_view CollectStar = "collect_star";
inline constexpr std::string_view WatchAd = "watch_ad";
inline constexpr std::string_view OpenFreeChest = "open_free_chest";
inline constexpr std::string_view OpenChest = "open_chest";
// The text matters beyond the running game: a stored mission task keeps its action as text, so
// after a change here saved tasks would still wait for the old name.
inline constexpr std::string_view CompleteLevel = "complete_level";
inline constexpr std::string_view Revive = "revive";
inline constexpr std::string_view ThreeStar = "three_star";
inline constexpr std::string_view WithOutRevive = "with_out_revive";
inline constexpr std::string_view FullDot = "full_dot";
inline constexpr std::string_view UpgradeCoinBonus = "upgrade_coin_bonus";
inline constexpr std::string_view UpgradeCoinAddicted = "upgrade_coin_addicted";
inline constexpr std::string_view UpgradeShieldTime = "upgrade_shield_time";
inline constexpr std::string_view BuyShield = "buy_shield";
inline constexpr std::string_view CollectShield = "collect_shield";
inline constexpr std::string_view GetCharacter = "get_character";

}  // namespace Ruskel::LogEvent
