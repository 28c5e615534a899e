#pragma once
// One ad object of the ads configuration ("ads"): its format, its pacing and its instance. Building
// the format makes the instance's ad, then the cooldowns and the retrier it reads, and hands them to
// its format's chain (framework/ads/ad_chain.h):
//   Banner, Rectangle:    MakeBannerChain(instance, "load_interval", "reload_params")
//   AppOpen, Interstitial: MakeInterstitialChain(instance, "interval", "load_interval", "reload_params")
//   RewardedInterstitial, Rewarded: MakeRewardedChain(instance, "load_interval", "reload_params")
//     ("interval" is not read)
// Cooldowns and retriers are new objects for each chain.
#include <memory>

#include "engine/json/json.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/config/ad_instance_config.h"
#include "framework/ads/config/interval_config.h"
#include "framework/ads/config/network_config_manager.h"
#include "framework/ads/config/retrier_config.h"
#include "framework/ads/full_screen_ad.h"

namespace Ovra::Internal {

class IAdConfig {
public:
    virtual ~IAdConfig() = default;
    virtual AdFormat Format() const = 0;
    // The format's chain; null when the instance yields no ad (nothing else is made then).
    // std::invalid_argument when a cooldown or retry value is no number.
    virtual std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) = 0;
};

// The parser of one ad object: "format" (required, a string or null) picks the format config; an
// unknown format (or null) gives a NullAdConfig, which is never used.
struct AdConfig {
    static std::unique_ptr<IAdConfig> Parse(const Engine::Json& node);
};

template <AdFormat F>
class BannerFormatConfig : public IAdConfig {
public:
    explicit BannerFormatConfig(const Engine::Json& node);
    AdFormat Format() const override { return F; }
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) override;

private:
    IntervalConfig loadConfig_;
    RetrierConfig retrierConfig_;
    std::unique_ptr<IAdInstanceConfig<IBannerAd>> instance_;
};

// HasDisplayInterval: AppOpen and Interstitial read "interval"; the rewarded kinds never cool down.
template <AdFormat F, bool HasDisplayInterval>
class FullScreenFormatConfig : public IAdConfig {
public:
    explicit FullScreenFormatConfig(const Engine::Json& node);
    AdFormat Format() const override { return F; }
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) override;

private:
    std::unique_ptr<IntervalConfig> displayConfig_;
    IntervalConfig loadConfig_;
    RetrierConfig retrierConfig_;
    std::unique_ptr<IAdInstanceConfig<IFullScreenAd>> instance_;
};

using BannerConfig = BannerFormatConfig<AdFormat::Banner>;
using RectangleConfig = BannerFormatConfig<AdFormat::Rectangle>;
using AppOpenConfig = FullScreenFormatConfig<AdFormat::AppOpen, true>;
using InterstitialConfig = FullScreenFormatConfig<AdFormat::Interstitial, true>;
using RewardedInterstitialConfig = FullScreenFormatConfig<AdFormat::RewardedInterstitial, false>;
using RewardedConfig = FullScreenFormatConfig<AdFormat::Rewarded, false>;

class NullAdConfig : public IAdConfig {
public:
    AdFormat Format() const override { return AdFormat::Null; }
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager&) override { return nullptr; }
};

}  // namespace Ovra::Internal
