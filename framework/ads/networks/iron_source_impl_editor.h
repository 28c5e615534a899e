#pragma once
// The IronSource plugin for a run without a native side: it starts at once and makes simulated ads. Only the
// plugin host's editor factory would make it; the desktop game always uses the device plugin.
#include <memory>
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/iron_source.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"

namespace Ovra {

class IronSourceImplEditor : public IIronSource {
public:
    Engine::Task<bool> Initialize(const std::string&) override { return Engine::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string&, IronSourceBannerAdSize) override {
        return std::make_shared<NullBannerAd>();
    }
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
};

}  // namespace Ovra
