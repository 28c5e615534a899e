#include "framework/ads/networks/facebook_ads.h"

#include "framework/ads/default_banner_ad.h"
#include "framework/ads/mediation_manager.h"

namespace Ovra {

using Internal::DefaultFullScreenAd;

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
    : bridge_(std::move(bridge)),
      logger_(std::move(logger)),
      destroyer_(std::move(destroyer)),
      ads_("FacebookAds", bridge_, logger_),
      displayer_(Internal::MediationManager::Instance().AdDisplayer()) {}

Engine::Task<bool> FacebookAds::Initialize() {
    return Internal::CallAsyncForTrue(bridge_, "FacebookAdsBridgeInitialize", "");
}

std::function<void()> FacebookAds::Destroyer(const std::string& adId) {
    return [weak = weak_from_this(), adId] {
        if (auto self = weak.lock()) self->DestroyAd(adId);
    };
}

std::shared_ptr<IBannerAd> FacebookAds::CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) {
    logger_->Debug("FacebookAds: CreateBannerAd: id = " + adId + " size = " + std::string(ToString(adSize)));
    const Internal::BridgeAdCache::BannerRequest request{"FacebookAdsBridgeCreateBannerAd",
                                                         "FacebookAdsBridgeGetBannerAdSize",
                                                         std::string(ToString(adSize)), static_cast<int>(adSize)};
    return ads_.CreateBannerAd(request, adId, [&](std::pair<int, int> size) -> std::shared_ptr<IBannerAd> {
        return std::make_shared<Internal::DefaultBannerAd>("FacebookBannerAd", bridge_, logger_, Destroyer(adId),
                                                           network_, adId, size);
    });
}

std::optional<std::pair<int, int>> FacebookAds::GetBannerAdSize(FacebookBannerAdSize adSize) {
    return Internal::AskBannerSize(*bridge_, "FacebookAds", "FacebookAdsBridgeGetBannerAdSize",
                                   static_cast<int>(adSize));
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateFullScreenAd(const std::string& handlerId, const std::string& prefix,
                                                               const std::string& adId,
                                                               DefaultFullScreenAd::ResultParser resultParser) {
    return ads_.CreateFullScreenAd(handlerId, prefix, adId, [&]() -> std::shared_ptr<IFullScreenAd> {
        return std::make_shared<DefaultFullScreenAd>(prefix, bridge_, logger_, displayer_, Destroyer(adId),
                                                     resultParser, network_, adId);
    });
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd("FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd", adId,
                              &DefaultFullScreenAd::CompletedOnAnyClose);
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd("FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd", adId,
                              &DefaultFullScreenAd::CompletedOnReward);
}

bool FacebookAds::DestroyAd(const std::string& adId) { return ads_.DestroyAd("FacebookAdsBridgeDestroyAd", adId); }

}  // namespace Ovra
