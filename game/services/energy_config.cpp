/*
 * Reads the energy settings field by field, with the argument of Int as the lowest value accepted:
 * a duration of 0 is refused, a price of 0 is fine.
 */
#include "game/services/energy_config.h"

#include <utility>

#include "game/services/config_node.h"

namespace Ruskel {

EnergyManagerConfig ParseEnergyConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    EnergyManagerConfig config;
    config.maxEnergy = top.Field("maxEnergy").Int(1);
    config.duration = top.Field("duration").Int(1);
    config.requiredEnergy = top.Field("requiredEnergy").Int(0);
    config.priceFullEnergy = top.Field("priceFullEnergy").Int(0);
    return config;
}

}  // namespace Ruskel
