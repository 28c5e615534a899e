#pragma once
// The framework's ads service over one ads configuration text.
//
// Construction parses the text (a malformed text throws the configuration's error; nothing starts)
// and hands out placeholders at once, the tops of the chains (framework/ads/ad_chain.h): a lazy banner
// for Banner and Rectangle, and for each full-screen format an analytics wrapper over a lazy ad that
// shares the manager's one 0.1 s display capper, so that at most one full-screen ad shows at a time.
// Initialize() starts the networks one after another, then has the configuration build each format's
// chain in the order Banner, Rectangle, AppOpen, Interstitial, RewardedInterstitial, Rewarded and puts
// it behind its placeholder. A value that fails while a chain is built fails the initialisation at
// that format: the formats before it are installed, the others stay empty. Until a chain is installed
// its placeholder answers as an empty lazy ad (not loaded, shows NotInitialized; banner settings are
// remembered and passed on).
//
// Main thread only.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/capper.h"
#include "framework/ads/config/ads_config.h"
#include "framework/ads/lazy_banner_ad.h"
#include "framework/ads/lazy_full_screen_ad.h"
#include "framework/analytics/analytics_manager.h"

namespace Ovra {

class DefaultAdsManager : public IAdsManager {
public:
    static constexpr float kDisplayInterval = 0.1f;

    struct AdEntry {
        std::shared_ptr<IFullScreenAd> Ad;
        std::function<void(std::shared_ptr<IFullScreenAd>)> Initializer;
    };

    DefaultAdsManager(std::string_view configJson, std::shared_ptr<IAnalyticsManager> analyticsManager);

    std::shared_ptr<IBannerAd> BannerAd() const override { return bannerAds_.at(AdFormat::Banner); }
    std::shared_ptr<IFullScreenAd> InterstitialAd() const override {
        return fullScreenAds_.at(AdFormat::Interstitial).Ad;
    }
    std::shared_ptr<IFullScreenAd> RewardedAd() const override { return fullScreenAds_.at(AdFormat::Rewarded).Ad; }

    // The first call starts the initialisation; every call answers its task, which completes with true.
    Engine::Task<bool> Initialize() override;
    // Releases nothing: the placeholders and chains live for the whole run.
    void Destroy() override {}

    // Every format's placeholder (Rectangle, AppOpen and RewardedInterstitial have no getter above).
    std::shared_ptr<Internal::LazyBannerAd> LazyBanner(AdFormat format) const { return bannerAds_.at(format); }
    std::shared_ptr<IFullScreenAd> FullScreenAd(AdFormat format) const { return fullScreenAds_.at(format).Ad; }
    const Internal::AdsConfig& Config() const { return *config_; }

private:
    using BannerAds = std::map<AdFormat, std::shared_ptr<Internal::LazyBannerAd>>;
    using FullScreenAds = std::map<AdFormat, AdEntry>;
    static Engine::Task<bool> Run(std::shared_ptr<Internal::AdsConfig> config, BannerAds bannerAds,
                                  FullScreenAds fullScreenAds);

    Engine::Task<bool> initializer_;
    std::shared_ptr<IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Internal::ICapper> displayCapper_;
    std::shared_ptr<Internal::AdsConfig> config_;
    BannerAds bannerAds_;
    FullScreenAds fullScreenAds_;
};

}  // namespace Ovra
