#pragma once
// The layer of an ad chain put directly around each format's ad (one network ad or a waterfall): it
// paces the loads that go below with a load capper and retries failed loads in the background. The
// wrapped ad's events are re-raised on this wrapper's observers.
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/capper.h"
#include "framework/ads/retrier.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class GenericAd : public ObserverManager<AdObserver>, public virtual IAd {
public:
    GenericAd(std::shared_ptr<IAd> ad, std::shared_ptr<ICapper> loadCapper, std::shared_ptr<IRetrier> loadRetrier);

    bool IsLoaded() const override { return loading_->ad->IsLoaded(); }
    // One attempt (refused while the load capper is capped); a failure starts the retrier in the
    // background, a success stops a running retry loop. Yields the first attempt's result: the
    // retrier's later attempts reach observers only through the forwarded events.
    Engine::Task<bool> Load() override;

    // What a load needs, shared with the loads and shows still running.
    struct Loading {
        std::shared_ptr<IAd> ad;
        std::shared_ptr<ICapper> capper;
        std::shared_ptr<IRetrier> retrier;
    };

    // Load() over the shared parts, for coroutines that may outlive the wrapper.
    static Engine::Task<bool> LoadWith(std::shared_ptr<Loading> loading);

    // The parts of the chain below this layer, for inspection.
    const std::shared_ptr<IAd>& InnerAd() const { return loading_->ad; }
    const std::shared_ptr<ICapper>& LoadCapper() const { return loading_->capper; }
    const std::shared_ptr<IRetrier>& LoadRetrier() const { return loading_->retrier; }

protected:
    const std::shared_ptr<Loading>& Loader() const { return loading_; }

private:
    std::shared_ptr<Loading> loading_;
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
