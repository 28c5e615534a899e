#pragma once
// The boosters the shop upgrades, their member names (keys of the stored record) and their ids in the
// configuration tables.
#include <array>
#include <optional>
#include <string_view>

#include "engine/json/json_enum.h"

namespace Ruskel {

enum class Booster : int {
    ShieldTime = 0,
    CoinBonus = 1,
    CoinAddicted = 2,
};

inline constexpr std::array<Booster, 3> kAllBoosters = {Booster::ShieldTime, Booster::CoinBonus,
                                                       Booster::CoinAddicted};

inline constexpr Engine::EnumName<Booster> kBoosterNames[] = {
    {Booster::ShieldTime, "ShieldTime"},
    {Booster::CoinBonus, "CoinBonus"},
    {Booster::CoinAddicted, "CoinAddicted"},
};

inline constexpr Engine::EnumName<Booster> kBoosterIds[] = {
    {Booster::ShieldTime, "shield_time"},
    {Booster::CoinBonus, "coin_bonus"},
    {Booster::CoinAddicted, "coin_addicted"},
};

// The configuration id of the booster; "_" for a value outside the enum.
inline std::string_view BoosterId(Booster booster) { return Engine::EnumToName(booster, kBoosterIds).value_or("_"); }

inline std::optional<Booster> BoosterFromId(std::string_view id) {
    return Engine::EnumFromName<Booster>(id, kBoosterIds);
}

}  // namespace Ruskel
