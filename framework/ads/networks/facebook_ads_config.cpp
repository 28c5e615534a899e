/*
 * Maps each ad format to a create call of the Facebook plugin, or to a null ad for the formats
 * that its interface has no method for.
 */
#include "framework/ads/networks/facebook_ads_config.h"

#include <stdexcept>

#include "framework/ads/networks/bridge_ad_cache.h"
#include "framework/ads/null_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "framework/native/plugin_manager.h"

namespace Ovra::Internal {

FacebookAdsConfig::FacebookAdsConfig(const Engine::Json&) {}

Engine::Task<> FacebookAdsConfig::Initialize() {
    // CreateAd tests this pointer, so it has to be set before the first ad is asked for.
    plugin_ = PluginManager::CreatePlugin<IFacebookAds>();
    return IgnoreResult(plugin_->Initialize());
}

std::shared_ptr<IAd> FacebookAdsConfig::CreateAd(AdFormat format, const std::string& id) {
    if (!plugin_) throw std::logic_error("FacebookAdsConfig: CreateAd before Initialize");
    switch (format) {
        case AdFormat::Banner: return plugin_->CreateBannerAd(id, FacebookBannerAdSize::BannerHeight50);
        case AdFormat::Rectangle: return plugin_->CreateBannerAd(id, FacebookBannerAdSize::RectangleHeight250);
        // The plugin is not involved here: no message is sent, the id is ignored and each call
        // makes a new object, whereas the plugin answers a repeated id from its cache.
        case AdFormat::AppOpen: return std::make_shared<NullFullScreenAd>();
        case AdFormat::Interstitial: return plugin_->CreateInterstitialAd(id);
        case AdFormat::RewardedInterstitial: return std::make_shared<NullFullScreenAd>();
        case AdFormat::Rewarded: return plugin_->CreateRewardedAd(id);
        case AdFormat::Null: return std::make_shared<NullAd>();
    }
    throw std::invalid_argument("");
}

}  // namespace Ovra::Internal
