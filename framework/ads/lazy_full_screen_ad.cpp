/*
 * Gates full-screen shows on a display capper that other placeholders may share. Show refuses at
 * once without a real ad or while capped; otherwise ShowLocked holds the lock while the show is
 * pending and then turns it into a cooldown. SetAd connects the events before it starts the first
 * load.
 */
#include "framework/ads/lazy_full_screen_ad.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/ad_event_forwarding.h"
#include "framework/scope_guard.h"
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {
namespace {

Engine::Task<AdResult> ShowLocked(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> capper) {
    capper->Lock();
    // Unlock comes first, then Cap, so the cooldown counts from the end of the show. The capper is
    // captured by value, which keeps it alive even if the placeholder goes away during the wait.
    ScopeGuard release([capper] {
        capper->Unlock();
        capper->Cap();
    });
    Engine::Task<AdResult> show = ad->Show();
    ad.reset();  // nothing of the ad is held while waiting for it
    const AdResult result = co_await show;
    release.Dispose();
    co_return result;
}

}  // namespace

LazyFullScreenAd::LazyFullScreenAd(std::shared_ptr<ICapper> displayCapper) : displayCapper_(std::move(displayCapper)) {
    if (!displayCapper_) throw std::invalid_argument("LazyFullScreenAd needs a display capper");
}

Engine::Task<AdResult> LazyFullScreenAd::Show() {
    if (!ad_) return Engine::FromResult(AdResult::NotInitialized);
    if (displayCapper_->IsCapped()) return Engine::FromResult(AdResult::Capped);
    return ShowLocked(ad_, displayCapper_);
}

Engine::Task<bool> LazyFullScreenAd::Load() {
    if (!ad_) return Engine::FromResult(false);
    return ad_->Load();
}

void LazyFullScreenAd::SetAd(std::shared_ptr<IFullScreenAd> ad) {
    handle_.Clear();
    if (!ad) return;
    handle_.Bind<AdObserver>(*ad).AddObserver(ForwardTo(*this));
    ad_ = std::move(ad);
    StartUnawaited([this] { return ad_->Load(); });
}

}  // namespace Ovra::Internal
