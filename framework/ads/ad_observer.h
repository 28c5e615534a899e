#pragma once
#include <functional>

#include "framework/ads/ad_load_result.h"

namespace Ovra {

// The events of one ad object. Every member is optional: an event calls a member only when it is set.
// (The game has a record of its own, Ruskel::AdObserver, for its ads service.)
struct AdObserver {
    // A fresh ad is ready (raised by the network-level ads, forwarded by every wrapper).
    std::function<void()> OnLoaded{};
    // A requested load ended, successfully or not.
    std::function<void(const AdLoadResult& result)> OnLoadResult{};
    // The user tapped the ad.
    std::function<void()> OnClicked{};
};

}  // namespace Ovra
