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

// The largest value a booster may have in the tables (a level's value, or a skin's bonus as a magnitude):
// the shield time in seconds (an hour), the bonus coins of a level, and the share of dots that become
// coins in percent. Beyond them the world's float values and timers stop making sense.
inline double BoosterValueLimit(Booster booster) {
    switch (booster) {
        case Booster::ShieldTime: return 3600.0;
        case Booster::CoinBonus: return 1'000'000.0;
        case Booster::CoinAddicted: return 100.0;
    }
    return 0.0;
}

}  // namespace Ruskel
