#pragma once
#include <functional>

#include "game/services/booster.h"

namespace Ruskel {

// A callback is called only when set.
struct BoosterObserver {
    // A booster's level changed.
    std::function<void(Booster booster)> OnUpgradedBooster{};
};

}  // namespace Ruskel
