#pragma once
// The framework's ads service: a banner, an interstitial and a rewarded ad for the game, each the same
// object for the whole run and usable from construction on.
#include <memory>
#include <string_view>

#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/service.h"

namespace Ovra {

struct IAdsManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraIAdsManager";

    virtual std::shared_ptr<IBannerAd> BannerAd() const = 0;
    virtual std::shared_ptr<IFullScreenAd> InterstitialAd() const = 0;
    virtual std::shared_ptr<IFullScreenAd> RewardedAd() const = 0;
};

}  // namespace Ovra
