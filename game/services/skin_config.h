#pragma once
// The skin table, the remote value "skin_config" (default: the packaged "Configs/skin_config"):
// {"skins":[{"id":"frog","name":"Frog","cost":500,"boosters":[{"id":"shield_time","value":1.0}]}]}
#include <string>
#include <string_view>
#include <vector>

#include "game/services/booster.h"
#include "game/services/skin.h"

namespace Ruskel {

struct SkinBoosterConfig {
    std::string id;      // booster id
    double value = 0.0;  // added to that booster's value while the skin is current
};

struct SkinConfig {
    std::string id;
    std::string name;
    int cost = 0;
    std::vector<SkinBoosterConfig> boosters;
};

struct SkinManagerConfig {
    std::vector<SkinConfig> skins;

    // The first entry for the skin, or null.
    const SkinConfig* Find(Skin skin) const;
};

// Every skin needs an entry (the first one for an id counts) with a name, a cost of at least 0 and bonuses
// whose ids name boosters and whose values lie within plus or minus the booster's BoosterValueLimit.
// An entry with an id of no skin is skipped with a warning (a newer table). Throws ConfigError naming `source` and the field.
SkinManagerConfig ParseSkinConfig(std::string_view text, std::string source);

}  // namespace Ruskel
