/*
 * Lets a show through only from the loaded state and spends that state before the network is
 * asked. Show checks the flags; GuardedShow moves them and awaits the network ad.
 */
#include "framework/ads/guarded_full_screen_ad.h"

#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/scope_guard.h"

namespace Ovra::Internal {
namespace {

Engine::Task<AdResult> GuardedShow(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<GuardedAd::State> state) {
    // Cleared up front, so a show that throws also leaves the guard empty and needing a new load.
    state->loaded = false;
    state->displaying = true;
    ScopeGuard displaying([state] { state->displaying = false; });
    Engine::Task<AdResult> show = ad->Show();
    ad.reset();  // nothing of the ad is held while waiting for it
    const AdResult result = co_await show;
    displaying.Dispose();
    co_return result;
}

}  // namespace

GuardedFullScreenAd::GuardedFullScreenAd(std::shared_ptr<IFullScreenAd> ad) : GuardedAd(ad), ad_(std::move(ad)) {}

Engine::Task<AdResult> GuardedFullScreenAd::Show() {
    const auto& state = GuardState();
    if (!state->loaded || state->loading || state->displaying) return Engine::FromResult(AdResult::Failed);
    return GuardedShow(ad_, state);
}

}  // namespace Ovra::Internal
