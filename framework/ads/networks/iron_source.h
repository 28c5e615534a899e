#pragma once
// The IronSource network's plugin. Its native side keeps one interstitial and one rewarded ad for the
// whole app, addressed by fixed message names without an ad id, and reports their events on nine
// fixed callback tags registered here once. The plugin therefore hands out one banner, one
// interstitial and one rewarded ad per process, whatever ids are asked for (a later request with
// another id or size gets the first object, with a warning in the log). It serves banners,
// rectangles, interstitials and rewarded ads.
//
// A failure payload that is not {"code", "message"} is logged and still settles the pending load
// (false, code -1, "malformed payload") or show (Failed), so nothing waits for ever behind it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

class IronSourceInterstitialAd;
class IronSourceRewardedAd;

// Sent to the native side as its number.
enum class IronSourceBannerAdSize : std::int32_t { Banner = 0, Large = 1, Rectangle = 2 };

std::string_view ToString(IronSourceBannerAdSize size);

class IIronSource : public IPlugin {
public:
    static constexpr std::string_view PluginName = "IronSource";
    static std::shared_ptr<IIronSource> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                               std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);

    virtual Engine::Task<bool> Initialize(const std::string& appKey) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, IronSourceBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

class IronSource : public IIronSource, public std::enable_shared_from_this<IronSource> {
public:
    static constexpr const char* kMalformedPayload = "malformed payload";

    // Registers the nine callback tags.
    IronSource(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
               PluginDestroyer destroyer);

    Engine::Task<bool> Initialize(const std::string& appKey) override;
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, IronSourceBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::optional<std::pair<int, int>> GetBannerAdSize(IronSourceBannerAdSize adSize);
    bool DestroyBannerAd(const std::string& adId);
    bool HasInterstitialAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd(const std::string& adId);
    bool HasRewardedAd();
    void ShowRewardedAd(const std::string& adId);

    // The callbacks of the native side.
    void OnInterstitialAdLoaded();
    void OnInterstitialAdFailedToLoad(int code, const std::string& message);
    void OnInterstitialAdFailedToShow(int code, const std::string& message);
    void OnInterstitialAdClicked();
    void OnInterstitialAdClosed();
    void OnRewardedAdLoaded();
    void OnRewardedAdFailedToShow(int code, const std::string& message);
    void OnRewardedAdClicked();
    void OnRewardedAdClosed(bool rewarded);
    // A close for which this plugin made no ad: it cannot be the pending show's (a show of another
    // network), which goes on; the close is logged and dropped.
    void OnMediationAdClosed(AdResult result);

private:
    void Register(const std::string& tag, std::function<void(const std::string&)> handler);
    // The {"code", "message"} payload, or code -1 and kMalformedPayload (logged) when it cannot be read.
    static std::pair<int, std::string> ReadError(const std::string& tag, const std::string& payload);

    std::shared_ptr<Internal::IMessageBridge> bridge_;
    std::shared_ptr<Internal::ILogger> logger_;
    PluginDestroyer destroyer_;  // kept, never called
    std::string network_ = "iron_source";
    std::shared_ptr<IBannerAd> bannerAd_;
    std::string bannerAdId_;
    IronSourceBannerAdSize bannerAdSize_ = IronSourceBannerAdSize::Banner;
    std::shared_ptr<IronSourceInterstitialAd> interstitialAd_;
    std::shared_ptr<IFullScreenAd> sharedInterstitialAd_;
    std::shared_ptr<IronSourceRewardedAd> rewardedAd_;
    std::shared_ptr<IFullScreenAd> sharedRewardedAd_;
    std::shared_ptr<Internal::AdDisplayer> displayer_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Ovra
