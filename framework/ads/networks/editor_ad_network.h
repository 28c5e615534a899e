#pragma once
// The part that the ad networks' plugins for a run without a native side have in common: every banner
// and every full-screen ad they make is simulated. Each network's editor variant adds its start (it
// starts at once) and the formats only it has.
#include <memory>
#include <string>

#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"

namespace Ovra::Internal {

// Plugin: the network's plugin interface; BannerAdSize: the sizes its banners take.
template <typename Plugin, typename BannerAdSize>
class EditorAdNetwork : public Plugin {
public:
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string&, BannerAdSize) override {
        return std::make_shared<NullBannerAd>();
    }
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string&) override {
        return std::make_shared<NullFullScreenAd>();
    }
};

}  // namespace Ovra::Internal
