#pragma once
// The level progress stored under "level_data": one entry per unlocked level, the index being the level:
// {"levels":[{"stars":3,"rewarded":false},{"stars":0,"rewarded":false}]}
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"

namespace Ruskel {

struct LevelData {
    int stars = 0;  // best star count
    bool rewarded = false;
};

struct LevelProgressData {
    static constexpr std::string_view Key = "level_data";

    // Never empty: level 0 is always unlocked.
    std::vector<LevelData> levels{LevelData{}};
};

void to_json(Engine::Json& json, const LevelData& level);
void from_json(const Engine::Json& json, LevelData& level);
void to_json(Engine::Json& json, const LevelProgressData& data);
// An entry that cannot be read keeps its place as {stars 0, rewarded false}, so the levels after it keep
// their numbers; a list that is empty or unreadable leaves the one-entry default.
void from_json(const Engine::Json& json, LevelProgressData& data);

}  // namespace Ruskel
