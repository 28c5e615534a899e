#pragma once
// The HostAds network's plugin. Its native side addresses full-screen ads by id through one set of
// messages for both kinds (the rewarded-ad messages serve interstitials too), needs no create message
// for them, and reports their events on three fixed callback tags whose payloads carry the ad id.
// Banners are bridge ad objects; every full-screen show goes through the shared displayer. It serves
// banners, interstitials and rewarded ads.
//
// While one of its own shows runs (`Displaying()`, set when the show goes out and cleared by that
// show's closed or failed-to-show callback, or at once when the show message fails), the callback with
// the shown id goes to its ad; a payload that cannot be read (logged) ends that show with Failed, so
// that it does not wait for ever. A callback for any other id, or while none of its shows runs (a show
// that another network started may be pending), is logged and dropped: only the shown ad's own close
// settles a show (AdDisplayer).
#include <cstdint>
#include <functional>
#include <map>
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
#include "framework/ads/networks/bridge_ad_network.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

class HostFullScreenAd;

// Sent to the native side as its number.
enum class HostBannerAdSize : std::int32_t { Normal = 0 };

std::string_view ToString(HostBannerAdSize size);

class IHostAds : public IPlugin {
public:
    static constexpr std::string_view PluginName = "HostAds";
    static std::shared_ptr<IHostAds> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                            std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);

    virtual Engine::Task<bool> Initialize(const std::string& gameId, bool testModeEnabled) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, HostBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

class HostAds : public IHostAds, public Internal::BridgeAdNetwork {
public:
    // Registers the three callback tags.
    HostAds(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
            PluginDestroyer destroyer);

    Engine::Task<bool> Initialize(const std::string& gameId, bool testModeEnabled) override;
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, HostBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::optional<std::pair<int, int>> GetBannerAdSize(HostBannerAdSize adSize) {
        return AskBannerAdSize(static_cast<int>(adSize));
    }
    bool HasRewardedAd(const std::string& adId);
    // Every call sends a new request; concurrent loads are not joined.
    Engine::Task<bool> LoadRewardedAd(const std::string& adId);
    void ShowRewardedAd(const std::string& adId);

    // The callbacks of the native side.
    void OnLoaded(const std::string& adId);
    void OnFailedToShow(const std::string& adId, const std::string& message);
    void OnClosed(const std::string& adId, bool rewarded);
    // A callback that is not of the show this plugin runs: logged and dropped (a pending show of
    // another network goes on).
    void OnMediationAdFailedToShow(const std::string& adId, const std::string& message);
    void OnMediationAdClosed(const std::string& adId, AdResult result);

    bool Displaying() const { return displaying_; }
    // The ad id of the show that runs (empty when none).
    const std::string& DisplayingId() const { return displayingId_; }

private:
    using FullScreenCreator = std::function<std::shared_ptr<HostFullScreenAd>()>;
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& adId, const std::string& kind,
                                                      const FullScreenCreator& creator);
    // A payload that cannot be read: logged; a show of this plugin that is pending ends with Failed.
    void OnMalformedPayload(const std::string& tag, const std::string& payload);
    void EndDisplaying();
    // The ad of the show that runs, or nullptr.
    HostFullScreenAd* DisplayingAd() const;
    std::weak_ptr<HostAds> WeakSelf();

    struct FullScreenEntry {
        std::shared_ptr<IFullScreenAd> wrapper;
        std::shared_ptr<HostFullScreenAd> ad;
        std::string kind;
    };

    bool displaying_ = false;
    std::string displayingId_;
    std::map<std::string, FullScreenEntry, std::less<>> fullScreenAds_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Ovra
