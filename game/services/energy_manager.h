#pragma once
// The player's energy: at most one unit, refilled by one unit per configured period while below the
// maximum. Units that came due are counted when the game starts (CheckRefillWhenStart) and whenever energy
// is granted.
#include <cstdint>
#include <string_view>

#include "framework/observer_manager.h"
#include "framework/service.h"
#include "game/services/energy_observer.h"

namespace Ruskel {

struct IEnergyManager : virtual Ovra::IService, virtual Ovra::IObserverManager<EnergyObserver> {
    static constexpr std::string_view ServiceName = "IEnergyManager";

    virtual int GetEnergy() const = 0;
    // 1.
    virtual int GetMaxEnergy() const = 0;
    // Seconds until the next unit: 0 at full energy, 0 or less once a unit is due.
    virtual std::int64_t GetRemainingTime() = 0;
    // Adds (or, negative, takes) energy, capped at the maximum; leaving the maximum starts a refill period.
    virtual void AddEnergy(int energy) = 0;
    // The same for every level.
    virtual int GetRequiredEnergy(int level) const = 0;
    // Full energy at once; the caller takes the price first.
    virtual void RefillFullEnergy() = 0;
    virtual int GetPriceFullEnergy() const = 0;
    // Credits the units that came due since the refill period started (while the game was closed), then
    // tells the observers and saves, also when nothing came due.
    virtual void CheckRefillWhenStart() = 0;
};

}  // namespace Ruskel
