#pragma once
// TEMPORARY: the game's ads service until the one over the framework's ads system is built. It shows no
// ad: the banner is never loaded, every full-screen request answers (false, "No ad") and no observer
// hears anything. Only the composition root's default platform makes one.
#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/observer_manager.h"
#include "game/services/ads_manager.h"

namespace Ruskel {

class StandInAdsManager final : public IAdsManager, public Ovra::ObserverManager<AdObserver> {
public:
    static constexpr const char* NoAdMessage = "No ad";

    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return bannerVisible_; }
    void SetBannerAdVisible(bool visible) override { bannerVisible_ = visible; }
    std::pair<float, float> BannerAdSize() const override { return {0.0f, 0.0f}; }
    Engine::Task<AdAnswer> ShowInterstitialAd() override { return Engine::FromResult(AdAnswer{false, NoAdMessage}); }
    Engine::Task<AdAnswer> ShowRewardedAd() override { return Engine::FromResult(AdAnswer{false, NoAdMessage}); }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

private:
    bool bannerVisible_ = false;
};

}  // namespace Ruskel
