#pragma once
// A HostAds full-screen ad of one id: its loading state lives on the native side (IsLoaded asks each
// time, Load only starts a native load and answers what IsLoaded read at the call), and its shows go
// through the shared displayer. The interstitial and the rewarded kind differ only in their close.
// When the plugin is gone the ad is never loaded and its shows fail.
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/ad_observer.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/observer_manager.h"

namespace Ovra {

class HostAds;

class HostFullScreenAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    HostFullScreenAd(std::shared_ptr<Internal::AdDisplayer> displayer, std::weak_ptr<HostAds> plugin,
                     std::string adId);

    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override;
    Engine::Task<bool> Load() override;

    void OnLoaded();
    void OnFailedToShow(const std::string& message);
    // The native close: the interstitial completes whatever the flag; the rewarded kind completes only
    // with the reward.
    virtual void Close(bool rewarded) = 0;

protected:
    void Resolve(AdResult result);

private:
    std::shared_ptr<Internal::AdDisplayer> displayer_;
    std::weak_ptr<HostAds> plugin_;
    std::string adId_;
};

class HostInterstitialAd : public HostFullScreenAd {
public:
    using HostFullScreenAd::HostFullScreenAd;
    void OnClosed() { Resolve(AdResult::Completed); }
    void Close(bool) override { OnClosed(); }
};

class HostRewardedAd : public HostFullScreenAd {
public:
    using HostFullScreenAd::HostFullScreenAd;
    void OnClosed(bool rewarded) { Resolve(rewarded ? AdResult::Completed : AdResult::Canceled); }
    void Close(bool rewarded) override { OnClosed(rewarded); }
};

}  // namespace Ovra
