/*
 * Gives the shared bridge network the Facebook names: the plugin name behind its messages, the
 * network id, and a tag prefix for each kind of ad. Banners take their create message from that
 * plugin name, while the full-screen formats pass theirs in full. Caching, native calls and
 * destruction all happen in the base class.
 */
#include "framework/ads/networks/facebook_ads.h"

namespace Ovra {

using Internal::DefaultFullScreenAd;

// The name serves the log and the cached kind; the native side gets the number instead.
std::string_view ToString(FacebookBannerAdSize size) {
    switch (size) {
        case FacebookBannerAdSize::BannerHeight50: return "BannerHeight50";
        case FacebookBannerAdSize::BannerHeight90: return "BannerHeight90";
        case FacebookBannerAdSize::Interstitial: return "Interstitial";
        case FacebookBannerAdSize::RectangleHeight250: return "RectangleHeight250";
    }
    return "";
}

std::shared_ptr<IFacebookAds> IFacebookAds::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                                   std::shared_ptr<Internal::ILogger> logger,
                                                   PluginDestroyer destroyer) {
    return std::make_shared<FacebookAds>(std::move(bridge), std::move(logger), std::move(destroyer));
}

FacebookAds::FacebookAds(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
                         PluginDestroyer destroyer)
    : BridgeAdNetwork("FacebookAds", "facebook_ads", std::move(bridge), std::move(logger), std::move(destroyer)) {}

Engine::Task<bool> FacebookAds::Initialize() { return InitializeBridge(""); }

// RectangleHeight250 is sent as 3 and logged by name. The tag prefix is the same for every size.
std::shared_ptr<IBannerAd> FacebookAds::CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) {
    return CreateBridgeBannerAd(adId, ToString(adSize), static_cast<int>(adSize), "FacebookBannerAd");
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateInterstitialAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd", adId,
                                    &DefaultFullScreenAd::CompletedOnAnyClose);
}

// Differs from an interstitial in its message, its prefix and the parser that reads the close; the
// prefix also becomes the cached kind, so asking for a rewarded ad under an interstitial's id logs
// a warning.
std::shared_ptr<IFullScreenAd> FacebookAds::CreateRewardedAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd", adId,
                                    &DefaultFullScreenAd::CompletedOnReward);
}

}  // namespace Ovra
