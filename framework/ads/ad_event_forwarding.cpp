/*
 * Each Raise function dispatches one event to a manager's observers, and ForwardTo builds a record
 * whose members call those functions on another manager, so an event climbs from wrapper to
 * wrapper.
 */
#include "framework/ads/ad_event_forwarding.h"

namespace Ovra::Internal {

void RaiseLoaded(IObserverManager<AdObserver>& observers) {
    observers.DispatchEvent([](const AdObserver& observer) {
        // Calling an unset std::function would throw, hence the test.
        if (observer.OnLoaded) observer.OnLoaded();
    });
}

void RaiseLoadResult(IObserverManager<AdObserver>& observers, const AdLoadResult& result) {
    observers.DispatchEvent([&result](const AdObserver& observer) {
        if (observer.OnLoadResult) observer.OnLoadResult(result);
    });
}

void RaiseClicked(IObserverManager<AdObserver>& observers) {
    observers.DispatchEvent([](const AdObserver& observer) {
        if (observer.OnClicked) observer.OnClicked();
    });
}

AdObserver ForwardTo(IObserverManager<AdObserver>& target) {
    // The closures copy this plain pointer and own nothing.
    IObserverManager<AdObserver>* observers = &target;
    return AdObserver{
        .OnLoaded = [observers] { RaiseLoaded(*observers); },
        .OnLoadResult = [observers](const AdLoadResult& result) { RaiseLoadResult(*observers, result); },
        .OnClicked = [observers] { RaiseClicked(*observers); },
    };
}

}  // namespace Ovra::Internal
