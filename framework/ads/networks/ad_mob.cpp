#include "framework/ads/networks/ad_mob.h"

#include "framework/ads/default_banner_ad.h"
#include "framework/ads/mediation_manager.h"

namespace Ovra {

using Internal::DefaultFullScreenAd;

std::string_view ToString(AdMobBannerAdSize size) {
    switch (size) {
        case AdMobBannerAdSize::Normal: return "Normal";
        case AdMobBannerAdSize::Large: return "Large";
        case AdMobBannerAdSize::Smart: return "Smart";
        case AdMobBannerAdSize::MediumRectangle: return "MediumRectangle";
    }
    return "";
}

std::shared_ptr<IAdMob> IAdMob::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                       std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<AdMob>(std::move(bridge), std::move(logger), std::move(destroyer));
}

AdMob::AdMob(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
             PluginDestroyer destroyer)
    : bridge_(std::move(bridge)),
      logger_(std::move(logger)),
      destroyer_(std::move(destroyer)),
      ads_("AdMob", bridge_, logger_),
      displayer_(Internal::MediationManager::Instance().AdDisplayer()) {
    logger_->Debug("AdMob: constructor");
}

Engine::Task<bool> AdMob::Initialize() { return Internal::CallAsyncForTrue(bridge_, "AdMobBridgeInitialize", ""); }

std::function<void()> AdMob::Destroyer(const std::string& adId) {
    return [weak = weak_from_this(), adId] {
        if (auto self = weak.lock()) self->DestroyAd(adId);
    };
}

std::shared_ptr<IBannerAd> AdMob::CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) {
    logger_->Debug("AdMob: CreateBannerAd: id = " + adId + " size = " + std::string(ToString(adSize)));
    const Internal::BridgeAdCache::BannerRequest request{"AdMobBridgeCreateBannerAd", "AdMobBridgeGetBannerAdSize",
                                                         std::string(ToString(adSize)), static_cast<int>(adSize)};
    return ads_.CreateBannerAd(request, adId, [&](std::pair<int, int> size) -> std::shared_ptr<IBannerAd> {
        return std::make_shared<Internal::DefaultBannerAd>("AdMobBannerAd", bridge_, logger_, Destroyer(adId),
                                                           network_, adId, size);
    });
}

std::optional<std::pair<int, int>> AdMob::GetBannerAdSize(AdMobBannerAdSize adSize) {
    return Internal::AskBannerSize(*bridge_, "AdMob", "AdMobBridgeGetBannerAdSize", static_cast<int>(adSize));
}

std::shared_ptr<IFullScreenAd> AdMob::CreateFullScreenAd(const std::string& handlerId, const std::string& prefix,
                                                         const std::string& adId,
                                                         DefaultFullScreenAd::ResultParser resultParser) {
    return ads_.CreateFullScreenAd(handlerId, prefix, adId, [&]() -> std::shared_ptr<IFullScreenAd> {
        return std::make_shared<DefaultFullScreenAd>(prefix, bridge_, logger_, displayer_, Destroyer(adId),
                                                     resultParser, network_, adId);
    });
}

std::shared_ptr<IFullScreenAd> AdMob::CreateAppOpenAd(const std::string& adId) {
    return CreateFullScreenAd("AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd", adId,
                              &DefaultFullScreenAd::CompletedOnAnyClose);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd("AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd", adId,
                              &DefaultFullScreenAd::CompletedOnAnyClose);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd("AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd", adId,
                              &DefaultFullScreenAd::CompletedOnReward);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd("AdMobBridgeCreateRewardedAd", "AdMobRewardedAd", adId,
                              &DefaultFullScreenAd::CompletedOnReward);
}

bool AdMob::DestroyAd(const std::string& adId) { return ads_.DestroyAd("AdMobBridgeDestroyAd", adId); }

}  // namespace Ovra
