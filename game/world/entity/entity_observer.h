#pragma once
// EntityObserver: what the entity manager reports to its observers: the pickups collected. Each member
// is optional and called only when set.
#include <functional>

namespace Ruskel {

struct EntityObserver {
    std::function<void()> CoinCollected;
    std::function<void()> DotCollected;
    std::function<void()> StarCollected;
};

}  // namespace Ruskel
