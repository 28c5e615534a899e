#pragma once
// Raising ad events on an observer manager, and the record a wrapper registers with the ad inside it
// to re-raise that ad's events on its own observers.
#include "framework/ads/ad_observer.h"
#include "framework/observer_manager.h"

namespace Ovra::Internal {

void RaiseLoaded(IObserverManager<AdObserver>& observers);
void RaiseLoadResult(IObserverManager<AdObserver>& observers, const AdLoadResult& result);
void RaiseClicked(IObserverManager<AdObserver>& observers);

// OnLoaded, OnLoadResult and OnClicked raised again on `target`, which must outlive the registration
// (the wrapper keeps it in an ObserverHandle it clears when it goes).
AdObserver ForwardTo(IObserverManager<AdObserver>& target);

}  // namespace Ovra::Internal
