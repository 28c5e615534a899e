#pragma once
// The game's ads service over the framework's ads manager.
//
// Start-up (Initialize, once): waits for remote configuration and the store, builds the framework
// manager from the remote text "ads_config" and starts its initialisation without waiting (its ads
// load in the background), subscribes to the banner's loads and to the interstitial's and rewarded
// ad's load results (one "track_load_interstitial" / "track_load_rewarded" event each), and places the
// banner at the bottom centre of the view. A remote text that cannot be read or parsed is logged and
// the packaged "Configs/ads_config_android" is used; when that fails too the service runs without ads.
// The start-up answers true in every case.
//
// Until then, and without ads, banner requests do nothing and full-screen requests answer
// (false, "No ad"). A positive "remove_ads" balance refuses interstitials (false, "No ads") and keeps
// the banner hidden; rewarded ads are not gated.
//
// While a full-screen ad shows, the audio service is muted; the mute is never stored, so the player's
// music and sound switches stay as chosen, whatever becomes of the ad (completed, refused, faulted)
// and even when the process ends during it. Overlapping requests hold one mute until the last ends.
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/ads_manager.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_handle.h"
#include "framework/observer_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class DefaultAdsManager : public Ovra::ObserverManager<AdObserver>, public IAdsManager {
public:
    static constexpr std::string_view kConfigKey = "ads_config";
    static constexpr std::string_view kPackagedConfig = "Configs/ads_config_android";
    static constexpr std::string_view kRemoveAds = "remove_ads";

    // Makes the framework manager from a configuration text; throws when the text is malformed.
    using FrameworkFactory = std::function<std::shared_ptr<Ovra::IAdsManager>(
        const std::string& configJson, std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager)>;

    DefaultAdsManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                      std::shared_ptr<Ovra::IAudioManager> audioManager,
                      std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                      std::shared_ptr<IStoreManager> storeManager);
    // Tests: another framework manager than Ovra::DefaultAdsManager.
    DefaultAdsManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                      std::shared_ptr<Ovra::IAudioManager> audioManager,
                      std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                      std::shared_ptr<IStoreManager> storeManager, FrameworkFactory factory);
    ~DefaultAdsManager() override;
    DefaultAdsManager(const DefaultAdsManager&) = delete;
    DefaultAdsManager& operator=(const DefaultAdsManager&) = delete;

    bool IsBannerAdLoaded() const override;
    bool IsBannerAdVisible() const override;
    void SetBannerAdVisible(bool visible) override;
    std::pair<float, float> BannerAdSize() const override;
    Engine::Task<AdAnswer> ShowInterstitialAd() override;
    Engine::Task<AdAnswer> ShowRewardedAd() override;

    Engine::Task<bool> Initialize() override;
    // Ends the store and framework subscriptions; the framework manager is left as it is.
    void Destroy() override;

    // The framework manager; null before the start-up and when the service runs without ads.
    std::shared_ptr<Ovra::IAdsManager> FrameworkManager() const;

    // The answer of a framework result.
    static AdAnswer AnswerFor(Ovra::AdResult result);

private:
    struct State;
    static Engine::Task<bool> Start(std::shared_ptr<State> state);
    static Engine::Task<AdAnswer> Show(std::shared_ptr<State> state, std::shared_ptr<Ovra::IFullScreenAd> ad);
    bool HasRemoveAds() const;

    std::shared_ptr<State> state_;
    Engine::Task<bool> initializer_;
};

}  // namespace Ruskel
