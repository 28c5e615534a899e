/*
 * Answers ad requests after a fixed delay without showing anything. The constructor settles where
 * draws come from; a rewarded request hands that source to a coroutine, which draws after the wait
 * and maps the number to an answer.
 */
#include "game/services/null_ads_manager.h"

#include <random>

#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"

namespace Ruskel {

namespace {

Engine::Task<AdAnswer> Interstitial() {
    co_await Engine::Delay(NullAdsManager::kInterstitialMs);
    co_return AdAnswer{true, ""};
}

}  // namespace

NullAdsManager::NullAdsManager(std::function<int()> draw) : draw_(std::move(draw)) {
    if (!draw_) {
        draw_ = [] {
            // Seeded once, on the first default draw, and shared by every manager that uses the
            // default.
            static std::mt19937 engine{std::random_device{}()};
            return std::uniform_int_distribution<int>(0, 3)(engine);
        };
    }
}

Engine::Task<bool> NullAdsManager::Initialize() { return Engine::FromResult(true); }

Engine::Task<AdAnswer> NullAdsManager::ShowInterstitialAd() { return Interstitial(); }

Engine::Task<AdAnswer> NullAdsManager::ShowRewardedAd() { return Rewarded(draw_); }

// Takes `draw` by value: the suspended coroutine holds its own copy and needs nothing from the
// manager after the delay.
Engine::Task<AdAnswer> NullAdsManager::Rewarded(std::function<int()> draw) {
    co_await Engine::Delay(kRewardedMs);
    co_return AnswerOfDraw(draw());
}

AdAnswer NullAdsManager::AnswerOfDraw(int draw) {
    switch (draw) {
        case 0: return {true, ""};
        case 1: return {false, "Canceled"};
        case 2: return {false, "No ad"};
        // Takes 3, and also any number outside 0 to 3 that a supplied draw returns.
        default: return {false, "No internet"};
    }
}

}  // namespace Ruskel
