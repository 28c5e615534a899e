#pragma once
#include <string>

#include "game/services/load_ad_event.h"

namespace Ruskel {

// "track_load_interstitial": one load result of the interstitial.
struct LoadInterstitialEvent : LoadAdEvent {
    std::string EventName() const override { return "track_load_interstitial"; }
};

}  // namespace Ruskel
