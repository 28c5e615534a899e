/*
 * Maps each AdMob format to a create call of the shared bridge network base, which does the actual
 * work. The full-screen factories differ only in the strings they pass and in the rule that
 * decides whether a closed ad counts as completed. App-open and interstitial ads use the any-close
 * rule, while both rewarded formats use the reward rule.
 */
#include "framework/ads/networks/ad_mob.h"

namespace Ovra {

using Internal::DefaultFullScreenAd;

std::string_view ToString(AdMobBannerAdSize size) {
    switch (size) {
        case AdMobBannerAdSize::Normal: return "Normal";
        case AdMobBannerAdSize::Large: return "Large";
        case AdMobBannerAdSize::Smart: return "Smart";
        case AdMobBannerAdSize::MediumRectangle: return "MediumRectangle";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. The
    // switch has no default, so compilers can warn when a new size lacks a case.
    return "";
}

std::shared_ptr<IAdMob> IAdMob::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                       std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<AdMob>(std::move(bridge), std::move(logger), std::move(destroyer));
}

AdMob::AdMob(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
             PluginDestroyer destroyer)
    : BridgeAdNetwork("AdMob", "ad_mob", std::move(bridge), std::move(logger), std::move(destroyer)) {
    // Uses the inherited logger_, since the logger parameter has already been handed on with
    // std::move.
    logger_->Debug("AdMob: constructor");
}

Engine::Task<bool> AdMob::Initialize() { return InitializeBridge(""); }

std::shared_ptr<IBannerAd> AdMob::CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) {
    // The size travels twice, as name and as number: Smart goes as "Smart" and 2.
    return CreateBridgeBannerAd(adId, ToString(adSize), static_cast<int>(adSize), "AdMobBannerAd");
}

std::shared_ptr<IFullScreenAd> AdMob::CreateAppOpenAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd", adId,
                                    &DefaultFullScreenAd::CompletedOnAnyClose);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateInterstitialAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd", adId,
                                    &DefaultFullScreenAd::CompletedOnAnyClose);
}

// Follows the same completion rule as CreateRewardedAd, not that of CreateInterstitialAd.
std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedInterstitialAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd", adId,
                                    &DefaultFullScreenAd::CompletedOnReward);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedAd(const std::string& adId) {
    return CreateBridgeFullScreenAd("AdMobBridgeCreateRewardedAd", "AdMobRewardedAd", adId,
                                    &DefaultFullScreenAd::CompletedOnReward);
}

}  // namespace Ovra
