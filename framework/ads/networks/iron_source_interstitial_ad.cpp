/*
 * Connects requests with the callbacks that answer them later. Load waits in loader_ until
 * OnLoaded or OnFailedToLoad resolves it, and Show waits in displayer_ until OnClosed or
 * OnFailedToShow settles it. Clicks take part in neither and only reach the observers.
 */
#include "framework/ads/networks/iron_source_interstitial_ad.h"

#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/iron_source.h"

namespace Ovra {

IronSourceInterstitialAd::IronSourceInterstitialAd(std::shared_ptr<Internal::AdDisplayer> displayer,
                                                   std::weak_ptr<IronSource> plugin, std::string network,
                                                   std::string adId)
    : displayer_(std::move(displayer)), plugin_(std::move(plugin)), network_(std::move(network)), adId_(std::move(adId)) {}

bool IronSourceInterstitialAd::IsLoaded() const {
    const auto plugin = plugin_.lock();
    return plugin && plugin->HasInterstitialAd();
}

Engine::Task<bool> IronSourceInterstitialAd::Load() {
    const auto plugin = plugin_.lock();
    if (!plugin) return Engine::FromResult(false);
    return loader_.Process([plugin] { plugin->LoadInterstitialAd(); }, nullptr);
}

Engine::Task<AdResult> IronSourceInterstitialAd::Show() {
    const auto plugin = plugin_.lock();
    if (!plugin) return Engine::FromResult(AdResult::Failed);
    // The action holds the plugin strongly and has its own copy of the id, so it does not read
    // this object's members when it runs.
    return displayer_->Show(this, [plugin, adId = adId_] { plugin->ShowInterstitialAd(adId); });
}

void IronSourceInterstitialAd::OnLoaded() {
    // A loaded callback can also come while no load is pending. There is then no load result to
    // report, and only the OnLoaded event below is raised.
    if (loader_.IsProcessing()) {
        loader_.Resolve(true);
        AdLoadResult result;
        result.Network = network_;
        result.Result = true;
        DispatchEvent([&](const AdObserver& observer) {
            if (observer.OnLoadResult) observer.OnLoadResult(result);
        });
    }
    DispatchEvent([](const AdObserver& observer) {
        if (observer.OnLoaded) observer.OnLoaded();
    });
}

void IronSourceInterstitialAd::OnFailedToLoad(int code, const std::string& message) {
    // Unlike a success, a failure is reported only as a load result, so without a pending load it
    // is dropped.
    if (!loader_.IsProcessing()) return;
    loader_.Resolve(false);
    const AdLoadResult result{.Network = network_, .Result = false, .ErrorCode = code, .ErrorMessage = message};
    DispatchEvent([&](const AdObserver& observer) {
        if (observer.OnLoadResult) observer.OnLoadResult(result);
    });
}

void IronSourceInterstitialAd::OnFailedToShow(int, const std::string&) {
    displayer_->Settle(this, AdResult::Failed, "IronSourceBridgeOnInterstitialAdFailedToShow");
}

void IronSourceInterstitialAd::OnClicked() {
    DispatchEvent([](const AdObserver& observer) {
        if (observer.OnClicked) observer.OnClicked();
    });
}

void IronSourceInterstitialAd::OnClosed() {
    // There is no reward to miss here, so every close counts as Completed.
    displayer_->Settle(this, AdResult::Completed, "IronSourceBridgeOnInterstitialAdClosed");
}

}  // namespace Ovra
