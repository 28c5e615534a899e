#include "framework/ads/generic_ad.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/ad_event_forwarding.h"
#include "engine/tasks/completed_task.h"
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {
namespace {

// One load attempt: refused (false, nothing asked below) while the capper is capped.
// The frames hold nothing of the ad while they wait for it.
Engine::Task<bool> Attempt(std::shared_ptr<IAd> ad, std::shared_ptr<ICapper> capper) {
    if (capper->IsCapped()) co_return false;
    capper->Cap();
    Engine::Task<bool> load = ad->Load();
    ad.reset();
    co_return co_await load;
}

}  // namespace

GenericAd::GenericAd(std::shared_ptr<IAd> ad, std::shared_ptr<ICapper> loadCapper,
                     std::shared_ptr<IRetrier> loadRetrier) {
    if (!ad || !loadCapper || !loadRetrier) throw std::invalid_argument("GenericAd needs an ad, a capper and a retrier");
    loading_ = std::make_shared<Loading>(Loading{std::move(ad), std::move(loadCapper), std::move(loadRetrier)});
    handle_.Bind<AdObserver>(*loading_->ad).AddObserver(ForwardTo(*this));
}

Engine::Task<bool> GenericAd::Load() { return LoadWith(loading_); }

Engine::Task<bool> GenericAd::LoadWith(std::shared_ptr<Loading> loading) {
    const std::weak_ptr<Loading> weak = loading;
    Engine::Task<bool> attempt = Attempt(loading->ad, loading->capper);
    loading.reset();
    const bool loaded = co_await attempt;
    loading = weak.lock();
    if (!loading) co_return loaded;  // the wrapper is gone
    if (loaded) {
        loading->retrier->Stop();
    } else {
        // The retry loop holds the ad weakly: the wrapper owns it, the loop only uses it.
        IRetrier::Processor processor = [ad = std::weak_ptr<IAd>(loading->ad), capper = loading->capper] {
            std::shared_ptr<IAd> target = ad.lock();
            if (!target) return Engine::FromResult(false);
            return Attempt(std::move(target), capper);
        };
        StartUnawaited([&] { return loading->retrier->Process(std::move(processor)); });
    }
    co_return loaded;
}

}  // namespace Ovra::Internal
