/*
 * Turns the IronSource section of the ads configuration into a started plugin and maps ad formats
 * to its create calls. Initialize must come before CreateAd, because it stores the plugin that
 * CreateAd uses.
 */
#include "framework/ads/networks/iron_source_config.h"

#include <stdexcept>

#include "framework/ads/config/config_reading.h"
#include "framework/ads/networks/bridge_ad_cache.h"
#include "framework/ads/null_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "framework/native/plugin_manager.h"

namespace Ovra::Internal {

IronSourceConfig::IronSourceConfig(const Engine::Json& node)
    : appId_(AdsConfigReading::StringOrNull(AdsConfigReading::Require(node, "app_id"), "app_id")) {}

Engine::Task<> IronSourceConfig::Initialize() {
    // The plugin is stored before its start is awaited, so CreateAd already works while the start
    // is pending.
    plugin_ = PluginManager::CreatePlugin<IIronSource>();
    return IgnoreResult(plugin_->Initialize(appId_));
}

std::shared_ptr<IAd> IronSourceConfig::CreateAd(AdFormat format, const std::string& id) {
    if (!plugin_) throw std::logic_error("IronSourceConfig: CreateAd before Initialize");
    switch (format) {
        case AdFormat::Banner: return plugin_->CreateBannerAd(id, IronSourceBannerAdSize::Banner);
        // A rectangle is a banner of another size, and the plugin keeps one banner. If Banner was
        // requested first, this returns that banner, with a warning.
        case AdFormat::Rectangle: return plugin_->CreateBannerAd(id, IronSourceBannerAdSize::Rectangle);
        case AdFormat::AppOpen:
        // The plugin has no call for these two formats, so they get an ad object that stands for
        // none.
        case AdFormat::RewardedInterstitial: return std::make_shared<NullFullScreenAd>();
        case AdFormat::Interstitial: return plugin_->CreateInterstitialAd(id);
        case AdFormat::Rewarded: return plugin_->CreateRewardedAd(id);
        case AdFormat::Null: return std::make_shared<NullAd>();
    }
    throw std::invalid_argument("");
}

}  // namespace Ovra::Internal
