#pragma once
// The energy state stored under "energy_manager": {"energy":0,"lastTime":1700000000}.
#include <cstdint>
#include <string_view>

#include "engine/json/json_fwd.h"

namespace Ruskel {

struct EnergyData {
    static constexpr std::string_view Key = "energy_manager";

    // Never above 1.
    int energy = 1;
    // Unix seconds at which the running refill period started.
    std::int64_t lastTime = 0;
};

void to_json(Engine::Json& json, const EnergyData& data);
// A field that is missing or unreadable keeps its default (the one given to the read).
void from_json(const Engine::Json& json, EnergyData& data);

}  // namespace Ruskel
