#pragma once
// The energy settings of "Configs/energy_manager".
#include <string>
#include <string_view>

namespace Ruskel {

struct EnergyManagerConfig {
    // Read and checked; the service's maximum is fixed at 1.
    int maxEnergy = 1;
    // Seconds per refilled unit; at least 1.
    int duration = 1;
    // The energy a level requires.
    int requiredEnergy = 0;
    // Coins for a full refill.
    int priceFullEnergy = 0;
};

// Every member is required: maxEnergy at least 1, duration at least 1 (a period of 0 or less would never
// end the refill count), requiredEnergy and priceFullEnergy at least 0. Throws ConfigError naming `source`
// and the field.
EnergyManagerConfig ParseEnergyConfig(std::string_view text, std::string source);

}  // namespace Ruskel
