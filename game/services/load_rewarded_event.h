#pragma once
#include <string>

#include "game/services/load_ad_event.h"

namespace Ruskel {

// "track_load_rewarded": one load result of the rewarded ad.
struct LoadRewardedEvent : LoadAdEvent {
    std::string EventName() const override { return "track_load_rewarded"; }
};

}  // namespace Ruskel
