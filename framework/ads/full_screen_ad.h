#pragma once
#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_result.h"

namespace Ovra {

// An app-open, interstitial, rewarded-interstitial or rewarded ad.
class IFullScreenAd : public virtual IAd {
public:
    // Completes when the ad has been closed, or with the reason it was not shown.
    virtual Engine::Task<AdResult> Show() = 0;
};

}  // namespace Ovra
