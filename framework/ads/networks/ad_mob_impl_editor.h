#pragma once
// The AdMob plugin for a run without a native side: it starts at once and makes simulated ads. Only the
// plugin host's editor factory would make it; the desktop game always uses the device plugin.
#include <memory>
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/ad_mob.h"
#include "framework/ads/networks/editor_ad_network.h"
#include "framework/ads/null_full_screen_ad.h"

namespace Ovra {

class AdMobImplEditor : public Internal::EditorAdNetwork<IAdMob, AdMobBannerAdSize> {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
};

}  // namespace Ovra
