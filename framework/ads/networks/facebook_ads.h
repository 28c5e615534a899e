#pragma once
// The Facebook ads network's plugin: as the AdMob plugin (one cache of guarded bridge ads by id for
// every format, a native create message per ad), with its own messages and prefixes. It serves
// banners, rectangles, interstitials and rewarded ads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/networks/bridge_ad_network.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

// Sent to the native side as its number.
enum class FacebookBannerAdSize : std::int32_t {
    BannerHeight50 = 0,
    BannerHeight90 = 1,
    Interstitial = 2,
    RectangleHeight250 = 3,
};

std::string_view ToString(FacebookBannerAdSize size);

class IFacebookAds : public IPlugin {
public:
    static constexpr std::string_view PluginName = "FacebookAds";
    static std::shared_ptr<IFacebookAds> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                                std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);

    virtual Engine::Task<bool> Initialize() = 0;
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

class FacebookAds : public IFacebookAds, public Internal::BridgeAdNetwork {
public:
    FacebookAds(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
                PluginDestroyer destroyer);

    Engine::Task<bool> Initialize() override;
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::optional<std::pair<int, int>> GetBannerAdSize(FacebookBannerAdSize adSize) {
        return AskBannerAdSize(static_cast<int>(adSize));
    }
};

}  // namespace Ovra
