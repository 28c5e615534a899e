/*
 * Describes AdMob as data (name, banner tag prefix, banner sizes and full-screen formats) and
 * hands that to AddPerIdNetworkRoutes, which is given the router and the ad model with it.
 */
#include "engine/host/ad_network_routes.h"
#include "engine/host/bridge_ad_routes.h"

namespace Engine {

void AddAdMobRoutes(HostRouter& router, SimulatedAds& ads) {
    PerIdNetwork network;
    network.network = SimulatedAdNetwork::AdMob;
    network.name = "AdMob";
    network.bannerPrefix = "AdMobBannerAd";
    // Normal 0, Large 1, Smart 2, MediumRectangle 3.
    network.bannerSizes = [](int adSize, PixelSize view) -> std::optional<PixelSize> {
        switch (adSize) {
            case 0: return DpSize(320, 50);
            case 1: return DpSize(320, 100);
            // The view's width is already in pixels, so only the height goes through Dp.
            case 2: return PixelSize{view.width, Dp(50)};
            case 3: return DpSize(300, 250);
            // An unknown size number gives no size instead of a default one.
            default: return std::nullopt;
        }
    };
    // Each row pairs a create message with its ad's tag prefix and format.
    network.fullScreen = {
        {"AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd", SimulatedAdFormat::AppOpen},
        {"AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd", SimulatedAdFormat::Interstitial},
        {"AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd",
         SimulatedAdFormat::RewardedInterstitial},
        {"AdMobBridgeCreateRewardedAd", "AdMobRewardedAd", SimulatedAdFormat::Rewarded},
    };
    AddPerIdNetworkRoutes(router, ads, network);
}

}  // namespace Engine
