#pragma once
// The booster levels stored under "booster_data", keyed by the boosters' member names:
// {"boosters":{"ShieldTime":{"level":2},"CoinBonus":{"level":0},"CoinAddicted":{"level":1}}}
#include <map>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "game/services/booster.h"

namespace Ruskel {

struct BoosterData {
    int level = 0;
};

struct BoosterManagerData {
    static constexpr std::string_view Key = "booster_data";

    // Every booster, level 0 unless stored otherwise.
    std::map<Booster, BoosterData> boosters{
        {Booster::ShieldTime, {}}, {Booster::CoinBonus, {}}, {Booster::CoinAddicted, {}}};
};

void to_json(Engine::Json& json, const BoosterData& data);
void from_json(const Engine::Json& json, BoosterData& data);
void to_json(Engine::Json& json, const BoosterManagerData& data);
// A booster missing from the text, or unreadable, stays at level 0.
void from_json(const Engine::Json& json, BoosterManagerData& data);

}  // namespace Ruskel
