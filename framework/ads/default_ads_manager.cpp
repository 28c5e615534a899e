/*
 * Wires up empty placeholders in the constructor and fills them later from a coroutine. For each
 * full-screen format the constructor keeps the outer ad, which callers get, and a closure that
 * puts a chain behind it; Run() calls that closure once the networks have started. Run() works on
 * copies of the maps, but their shared pointers lead to the same placeholders, so what it installs
 * shows through the manager's getters.
 */
#include "framework/ads/default_ads_manager.h"

#include <array>

#include "framework/ads/ad_chain.h"
#include "framework/ads/capper.h"

namespace Ovra {

namespace {

constexpr std::array kBannerFormats{AdFormat::Banner, AdFormat::Rectangle};
constexpr std::array kFullScreenFormats{AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::RewardedInterstitial,
                                        AdFormat::Rewarded};

}  // namespace

DefaultAdsManager::DefaultAdsManager(std::string_view configJson, std::shared_ptr<IAnalyticsManager> analyticsManager)
    : analyticsManager_(std::move(analyticsManager)),
      displayCapper_(std::make_shared<Internal::Capper>(kDisplayInterval)),
      config_(std::make_shared<Internal::AdsConfig>(Internal::AdsConfig::Parse(configJson))) {
    for (const AdFormat format : kBannerFormats) bannerAds_[format] = Internal::MakeBannerTop();
    for (const AdFormat format : kFullScreenFormats) {
        auto top = Internal::MakeFullScreenTop(format, displayCapper_, analyticsManager_);
        auto install = [lazy = std::move(top.lazy)](std::shared_ptr<IFullScreenAd> ad) { lazy->SetAd(std::move(ad)); };
        fullScreenAds_[format] = AdEntry{std::move(top.ad), std::move(install)};
    }
}

Engine::Task<bool> DefaultAdsManager::Initialize() {
    // The task is kept so that a later call joins the first run instead of starting the networks
    // again.
    if (!initializer_.Valid()) initializer_ = Run(config_, bannerAds_, fullScreenAds_);
    return initializer_;
}

// Static and given its arguments by value, so that the coroutine's frame owns what it uses and
// does not reach into the manager after a wait.
Engine::Task<bool> DefaultAdsManager::Run(std::shared_ptr<Internal::AdsConfig> config, BannerAds bannerAds,
                                          FullScreenAds fullScreenAds) {
    co_await config->Initialize();
    for (const AdFormat format : kBannerFormats) {
        // When the cast gives null, the placeholder stays empty and the loop goes on with the next
        // format.
        if (auto banner = std::dynamic_pointer_cast<IBannerAd>(config->CreateAd(format))) {
            bannerAds.at(format)->SetAd(std::move(banner));
        }
    }
    for (const AdFormat format : kFullScreenFormats) {
        if (auto ad = std::dynamic_pointer_cast<IFullScreenAd>(config->CreateAd(format))) {
            fullScreenAds.at(format).Initializer(std::move(ad));
        }
    }
    co_return true;
}

}  // namespace Ovra
