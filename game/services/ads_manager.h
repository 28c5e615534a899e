#pragma once
// The game's ads facade over the framework's ads manager: the banner's state and visibility, and one
// request each to show an interstitial or a rewarded ad. A positive "remove_ads" balance refuses
// interstitials and keeps the banner hidden; rewarded ads are not gated. Music and sound are off while a
// full-screen ad shows.
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/observer_manager.h"
#include "framework/service.h"
#include "game/services/ad_observer.h"

namespace Ruskel {

// The answer to a full-screen request: success flag and, when false, the message a screen may show the
// player ("No ads", "Canceled", "No internet", "No ad", "Failed to watch ad").
using AdAnswer = std::pair<bool, std::string>;

struct IAdsManager : virtual Ovra::IService, virtual Ovra::IObserverManager<AdObserver> {
    static constexpr std::string_view ServiceName = "IAdsManager";

    virtual bool IsBannerAdLoaded() const = 0;
    virtual bool IsBannerAdVisible() const = 0;
    virtual void SetBannerAdVisible(bool visible) = 0;
    // Width and height in view pixels.
    virtual std::pair<float, float> BannerAdSize() const = 0;
    virtual Engine::Task<AdAnswer> ShowInterstitialAd() = 0;
    virtual Engine::Task<AdAnswer> ShowRewardedAd() = 0;
};

}  // namespace Ruskel
