#include "framework/ads/generic_ad.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/ad_event_forwarding.h"
#include "framework/utils.h"

namespace Ovra::Internal {
namespace {

// One load attempt: refused (false, nothing asked below) while the capper is capped.
Engine::Task<bool> Attempt(std::shared_ptr<IAd> ad, std::shared_ptr<ICapper> capper) {
    if (capper->IsCapped()) co_return false;
    capper->Cap();
    co_return co_await ad->Load();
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
    const bool loaded = co_await Attempt(loading->ad, loading->capper);
    if (loaded) {
        loading->retrier->Stop();
    } else {
        // The retry loop holds the ad and the capper, not the wrapper.
        Utils::NoAwait([loading] {
            return loading->retrier->Process([ad = loading->ad, capper = loading->capper] { return Attempt(ad, capper); });
        });
    }
    co_return loaded;
}

}  // namespace Ovra::Internal
