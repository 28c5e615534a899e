#include "engine/host/ad_network_routes.h"
#include "engine/host/bridge_ad_routes.h"

namespace Engine {

void AddFacebookAdsRoutes(HostRouter& router, SimulatedAds& ads) {
    PerIdNetwork network;
    network.network = SimulatedAdNetwork::FacebookAds;
    network.name = "FacebookAds";
    network.bannerPrefix = "FacebookBannerAd";
    // BannerHeight50 0, BannerHeight90 1, Interstitial 2 (not a banner), RectangleHeight250 3.
    network.bannerSizes = [](int adSize, PixelSize view) -> std::optional<PixelSize> {
        switch (adSize) {
            case 0: return PixelSize{view.width, Dp(50)};
            case 1: return PixelSize{view.width, Dp(90)};
            case 3: return DpSize(300, 250);
            default: return std::nullopt;
        }
    };
    network.fullScreen = {
        {"FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd", SimulatedAdFormat::Interstitial},
        {"FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd", SimulatedAdFormat::Rewarded},
    };
    AddPerIdNetworkRoutes(router, ads, network);
}

}  // namespace Engine
