#pragma once
// The ads service when there is none (the null object of IAdsManager; NullAdsManager is a stand-in
// that pretends to show ads): no banner, and every full-screen request answers at once that no ad was
// watched, "Failed to watch ad". It raises no events.
#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "framework/observer_manager.h"
#include "game/services/ads_manager.h"

namespace Ruskel {

class UnavailableAdsManager : public Ovra::ObserverManager<AdObserver>, public IAdsManager {
public:
    static constexpr const char* kMessage = "Failed to watch ad";

    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return false; }
    void SetBannerAdVisible(bool /*visible*/) override {}
    std::pair<float, float> BannerAdSize() const override { return {0.0f, 0.0f}; }
    Engine::Task<AdAnswer> ShowInterstitialAd() override { return Engine::FromResult(AdAnswer{false, kMessage}); }
    Engine::Task<AdAnswer> ShowRewardedAd() override { return Engine::FromResult(AdAnswer{false, kMessage}); }
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::IAdsManager> {
    using type = Ruskel::UnavailableAdsManager;
};
