#pragma once
// An ads service without ads, for runs that show none: the banner is never loaded (its visibility is
// only remembered), an interstitial "completes" after 500 ms, and a rewarded ad answers after 1000 ms
// with one of completed, "Canceled", "No ad" or "No internet", drawn at random. It raises no events.
#include <functional>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/observer_manager.h"
#include "game/services/ads_manager.h"

namespace Ruskel {

class NullAdsManager : public Ovra::ObserverManager<AdObserver>, public IAdsManager {
public:
    static constexpr int kInterstitialMs = 500;
    static constexpr int kRewardedMs = 1000;

    // draw: an integer in [0, 4); by default a uniform random one.
    explicit NullAdsManager(std::function<int()> draw = nullptr);

    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return visible_; }
    void SetBannerAdVisible(bool visible) override { visible_ = visible; }
    std::pair<float, float> BannerAdSize() const override { return {0.0f, 0.0f}; }
    Engine::Task<AdAnswer> ShowInterstitialAd() override;
    Engine::Task<AdAnswer> ShowRewardedAd() override;

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    // The answer for a draw: 0 completed, 1 "Canceled", 2 "No ad", 3 "No internet".
    static AdAnswer AnswerOfDraw(int draw);

private:
    static Engine::Task<AdAnswer> Rewarded(std::function<int()> draw);
    bool visible_ = false;
    std::function<int()> draw_;
};

}  // namespace Ruskel
