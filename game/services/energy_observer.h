#pragma once
#include <functional>

namespace Ruskel {

// A callback is called only when set.
struct EnergyObserver {
    // The energy or its refill clock changed.
    std::function<void()> OnEnergyChanged;
};

}  // namespace Ruskel
