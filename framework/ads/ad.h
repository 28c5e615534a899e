#pragma once
// The contract every ad object speaks, from the network-level ads that talk to the native side up to
// the placeholders the game holds. Wrappers hold the object inside them by this contract only, so they
// stack in any order the ads configuration chooses. Ad objects are shared (std::shared_ptr): a
// network plugin hands the same guarded ad to every chain that names its ad id.
//
// Outcomes are values: a load yields false, a show yields an AdResult; neither reports an ordinary
// refusal as an error. Main thread only.
#include "engine/tasks/task.h"
#include "framework/ads/ad_observer.h"
#include "framework/observer_manager.h"

namespace Ovra {

class IAd : public virtual IObserverManager<AdObserver> {
public:
    // An ad is ready to be shown now.
    virtual bool IsLoaded() const = 0;
    // Asks for an ad; completes with true when one was obtained.
    virtual Engine::Task<bool> Load() = 0;
};

}  // namespace Ovra
