/*
 * Maps each ad format to a create call of the AdMob plugin, where Banner and Rectangle share one
 * call and differ only in the size passed, and Null is answered without the plugin.
 */
#include "framework/ads/networks/ad_mob_config.h"

#include <stdexcept>

#include "framework/ads/networks/bridge_ad_cache.h"
#include "framework/ads/null_ad.h"
#include "framework/native/plugin_manager.h"

namespace Ovra::Internal {

AdMobConfig::AdMobConfig(const Engine::Json&) {}

Engine::Task<> AdMobConfig::Initialize() {
    // plugin_ is filled before the start is awaited, so the check in CreateAd tells whether the
    // plugin was made, not how its start ended.
    plugin_ = PluginManager::CreatePlugin<IAdMob>();
    return IgnoreResult(plugin_->Initialize());
}

std::shared_ptr<IAd> AdMobConfig::CreateAd(AdFormat format, const std::string& id) {
    if (!plugin_) throw std::logic_error("AdMobConfig: CreateAd before Initialize");
    switch (format) {
        case AdFormat::Banner: return plugin_->CreateBannerAd(id, AdMobBannerAdSize::Normal);
        case AdFormat::Rectangle: return plugin_->CreateBannerAd(id, AdMobBannerAdSize::MediumRectangle);
        case AdFormat::AppOpen: return plugin_->CreateAppOpenAd(id);
        case AdFormat::Interstitial: return plugin_->CreateInterstitialAd(id);
        case AdFormat::RewardedInterstitial: return plugin_->CreateRewardedInterstitialAd(id);
        case AdFormat::Rewarded: return plugin_->CreateRewardedAd(id);
        case AdFormat::Null: return std::make_shared<NullAd>();
    }
    throw std::invalid_argument("");
}

}  // namespace Ovra::Internal
