#pragma once
// The AdMob network's plugin: makes AdMob ads on the native side through the message bridge and hands
// them out as bridge ad objects wrapped in guarded ads, one cache by ad id for every format. AdMob
// serves all six formats.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/networks/bridge_ad_network.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

// Sent to the native side as its number.
enum class AdMobBannerAdSize : std::int32_t { Normal = 0, Large = 1, Smart = 2, MediumRectangle = 3 };

std::string_view ToString(AdMobBannerAdSize size);

class IAdMob : public IPlugin {
public:
    static constexpr std::string_view PluginName = "AdMob";
    static std::shared_ptr<IAdMob> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                          std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);

    // True exactly when the native side answers "true".
    virtual Engine::Task<bool> Initialize() = 0;
    // No ad (null) when the native side refuses.
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

class AdMob : public IAdMob, public Internal::BridgeAdNetwork {
public:
    AdMob(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
          PluginDestroyer destroyer);

    Engine::Task<bool> Initialize() override;
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    // Null when the reply is not the size record (logged).
    std::optional<std::pair<int, int>> GetBannerAdSize(AdMobBannerAdSize adSize) {
        return AskBannerAdSize(static_cast<int>(adSize));
    }
};

}  // namespace Ovra
