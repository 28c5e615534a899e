/*
 * Picks the game events that missions may count and gives them mission-side names whose texts come
 * straight from LogEvent, so the two cannot drift apart.
 */
#pragma once
// The game events a mission task can count (its `action`); the mission dialog keys its task icons by the
// same names.
#include <array>
#include <string_view>

#include "game/services/log_event.h"

namespace Ruskel::MissionAction {

inline constexpr std::string_view UseShield = LogEvent::UseShield;
inline constexpr std::string_view CollectStar = LogEvent::CollectStar;
inline constexpr std::string_view OpenFreeChest = LogEvent::OpenFreeChest;
// The identifier differs from the event's, but the text to write in a configuration is still
// "open_chest".
inline constexpr std::string_view OpenNormalChest = LogEvent::OpenChest;
inline constexpr std::string_view CompleteLevel = LogEvent::CompleteLevel;
inline constexpr std::string_view Revive = LogEvent::Revive;
inline constexpr std::string_view Got3Star = LogEvent::ThreeStar;
inline constexpr std::string_view GotFullDot = LogEvent::FullDot;
inline constexpr std::string_view UpgradeCoinBonus = LogEvent::UpgradeCoinBonus;
inline constexpr std::string_view UpgradeCoinAddicted = LogEvent::UpgradeCoinAddicted;
inline constexpr std::string_view UpgradeShieldTime = LogEvent::UpgradeShieldTime;
inline constexpr std::string_view BuyShield = LogEvent::BuyShield;

// The mission configuration is checked against this list, so a new name must be added here too.
// Raise the size by exactly as many: a spare slot would hold an empty name, and an empty action
// would then pass the check.
inline constexpr std::array<std::string_view, 12> kAll = {
    UseShield,     CollectStar, OpenFreeChest,    OpenNormalChest,     CompleteLevel,     Revive,
    Got3Star,      GotFullDot,  UpgradeCoinBonus, UpgradeCoinAddicted, UpgradeShieldTime, BuyShield,
};

}  // namespace Ruskel::MissionAction
