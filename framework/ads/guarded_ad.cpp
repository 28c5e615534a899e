/*
 * Runs a network ad's load behind flags kept in a shared state block. Load answers from those
 * flags where it can; otherwise the GuardedLoad coroutine raises the loading flag, awaits the
 * network and records the result.
 */
#include "framework/ads/guarded_ad.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/ad_event_forwarding.h"
#include "framework/scope_guard.h"

namespace Ovra::Internal {
namespace {

Engine::Task<bool> GuardedLoad(std::shared_ptr<IAd> ad, std::shared_ptr<GuardedAd::State> state) {
    state->loading = true;
    // Lowers the flag also when the load throws; loaded then stays false, so a later Load may try
    // again.
    ScopeGuard loading([state] { state->loading = false; });
    Engine::Task<bool> load = ad->Load();
    ad.reset();  // nothing of the ad is held while waiting for it
    const bool loaded = co_await load;
    loading.Dispose();
    state->loaded = loaded;
    co_return loaded;
}

}  // namespace

GuardedAd::GuardedAd(std::shared_ptr<IAd> ad) : ad_(std::move(ad)) {
    if (!ad_) throw std::invalid_argument("GuardedAd needs an ad");
    handle_.Bind<AdObserver>(*ad_).AddObserver(ForwardTo(*this));
}

Engine::Task<bool> GuardedAd::Load() {
    if (state_->loaded) return Engine::FromResult(true);
    if (IsDisplaying() || state_->loading) return Engine::FromResult(false);
    return GuardedLoad(ad_, state_);
}

}  // namespace Ovra::Internal
