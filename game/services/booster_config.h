#pragma once
// The booster table, the remote value "booster_config" (default: the packaged "Configs/booster_config"):
// {"boosters":[{"id":"shield_time","name":"Shield","description_format":"{0}s of shield",
//               "levels":[{"cost":0,"value":3.0},{"cost":200,"value":4.0}]}]}
#include <string>
#include <string_view>
#include <vector>

#include "game/services/booster.h"

namespace Ruskel {

struct BoosterLevelConfig {
    int cost = 0;        // coins to reach this level
    double value = 0.0;  // the booster's effect at this level
};

struct BoosterConfig {
    std::string id;
    std::string name;
    std::string description_format;  // "{0}" is replaced by a value of the booster
    std::vector<BoosterLevelConfig> levels;  // level 0 first; never empty
};

struct BoosterManagerConfig {
    std::vector<BoosterConfig> boosters;

    // The first entry for the booster, or null.
    const BoosterConfig* Find(Booster booster) const;
};

// Every booster needs an entry (the first one for an id counts), with a name, a usable description
// format and at least one level; costs are whole numbers of at least 0 and values numbers from 0 to the
// booster's BoosterValueLimit.
// An entry with an id of no booster is skipped with a warning (a newer table). Throws ConfigError naming
// `source` and the field.
BoosterManagerConfig ParseBoosterConfig(std::string_view text, std::string source);

}  // namespace Ruskel
