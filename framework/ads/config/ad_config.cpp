#include "framework/ads/config/ad_config.h"

#include "framework/ads/ad_chain.h"
#include "framework/ads/config/config_reading.h"
#include "framework/ads/multi_banner_ad.h"
#include "framework/ads/multi_full_screen_ad.h"

namespace Ovra::Internal {

namespace {

const Engine::Json& Instance(const Engine::Json& node) { return AdsConfigReading::Require(node, "instance"); }

template <class Ad, class MultiAd>
std::unique_ptr<IAdInstanceConfig<Ad>> ParseInstance(AdFormat format, const Engine::Json& node) {
    const Engine::Json& instance = Instance(node);
    return AdsConfigReading::Within(
        "\"instance\"", [&] { return AdInstanceConfig<Ad>::template Parse<MultiAd>(format, instance); });
}

}  // namespace

template <AdFormat F>
BannerFormatConfig<F>::BannerFormatConfig(const Engine::Json& node)
    : loadConfig_(node, "load_interval"),
      retrierConfig_(node, "reload_params"),
      instance_(ParseInstance<IBannerAd, MultiBannerAd>(F, node)) {}

template <AdFormat F>
std::shared_ptr<IAd> BannerFormatConfig<F>::CreateAd(INetworkConfigManager& manager) {
    auto ad = instance_->CreateAd(manager);
    if (!ad) return nullptr;
    auto loadCapper = loadConfig_.Create();
    auto retrier = retrierConfig_.Create();
    return MakeBannerChain(std::move(ad), std::move(loadCapper), std::move(retrier));
}

template <AdFormat F, bool HasDisplayInterval>
FullScreenFormatConfig<F, HasDisplayInterval>::FullScreenFormatConfig(const Engine::Json& node)
    : displayConfig_(HasDisplayInterval ? std::make_unique<IntervalConfig>(node, "interval") : nullptr),
      loadConfig_(node, "load_interval"),
      retrierConfig_(node, "reload_params"),
      instance_(ParseInstance<IFullScreenAd, MultiFullScreenAd>(F, node)) {}

template <AdFormat F, bool HasDisplayInterval>
std::shared_ptr<IAd> FullScreenFormatConfig<F, HasDisplayInterval>::CreateAd(INetworkConfigManager& manager) {
    auto ad = instance_->CreateAd(manager);
    if (!ad) return nullptr;
    if constexpr (HasDisplayInterval) {
        auto displayCooldown = displayConfig_->Create();
        auto loadCapper = loadConfig_.Create();
        auto retrier = retrierConfig_.Create();
        return MakeInterstitialChain(std::move(ad), std::move(displayCooldown), std::move(loadCapper),
                                     std::move(retrier));
    } else {
        auto loadCapper = loadConfig_.Create();
        auto retrier = retrierConfig_.Create();
        return MakeRewardedChain(std::move(ad), std::move(loadCapper), std::move(retrier));
    }
}

template class BannerFormatConfig<AdFormat::Banner>;
template class BannerFormatConfig<AdFormat::Rectangle>;
template class FullScreenFormatConfig<AdFormat::AppOpen, true>;
template class FullScreenFormatConfig<AdFormat::Interstitial, true>;
template class FullScreenFormatConfig<AdFormat::RewardedInterstitial, false>;
template class FullScreenFormatConfig<AdFormat::Rewarded, false>;

std::unique_ptr<IAdConfig> AdConfig::Parse(const Engine::Json& node) {
    AdsConfigReading::RequireObject(node, "the entry");
    const std::string id = AdsConfigReading::StringOrNull(AdsConfigReading::Require(node, "format"), "format");
    switch (ParseAdFormatId(id)) {
        case AdFormat::Banner: return std::make_unique<BannerConfig>(node);
        case AdFormat::Rectangle: return std::make_unique<RectangleConfig>(node);
        case AdFormat::AppOpen: return std::make_unique<AppOpenConfig>(node);
        case AdFormat::Interstitial: return std::make_unique<InterstitialConfig>(node);
        case AdFormat::RewardedInterstitial: return std::make_unique<RewardedInterstitialConfig>(node);
        case AdFormat::Rewarded: return std::make_unique<RewardedConfig>(node);
        case AdFormat::Null: break;
    }
    return std::make_unique<NullAdConfig>();
}

}  // namespace Ovra::Internal
