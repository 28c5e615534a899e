/*
 * Implements the part that both HostAds full-screen kinds share: loading state, load requests and
 * shows by ad id. Calls go out through a weakly held plugin, while the end of a show comes back
 * through Resolve to the shared displayer.
 */
#include "framework/ads/networks/host_full_screen_ad.h"

#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/host_ads.h"
#include "framework/utils.h"

namespace Ovra {

namespace {

Engine::Task<> DropLoad(Engine::Task<bool> load) { co_await load; }

}  // namespace

// The plugin keeps its ads in a map of shared pointers, so a strong pointer back to it would form
// a cycle.
HostFullScreenAd::HostFullScreenAd(std::shared_ptr<Internal::AdDisplayer> displayer, std::weak_ptr<HostAds> plugin,
                                   std::string adId)
    : displayer_(std::move(displayer)), plugin_(std::move(plugin)), adId_(std::move(adId)) {}

bool HostFullScreenAd::IsLoaded() const {
    const auto plugin = plugin_.lock();
    return plugin && plugin->HasRewardedAd(adId_);
}

// The state is read before the request goes out. A first call with no ad ready answers false
// although it starts a load; a later call answers true once the native side has the ad.
Engine::Task<bool> HostFullScreenAd::Load() {
    const auto plugin = plugin_.lock();
    if (!plugin) return Engine::FromResult(false);
    const bool loaded = plugin->HasRewardedAd(adId_);
    // The pending load holds no plugin (it may never be answered).
    Utils::NoAwait([weak = plugin_, adId = adId_]() -> Engine::Task<> {
        const auto owner = weak.lock();
        if (!owner) return Engine::CompletedTask();
        return DropLoad(owner->LoadRewardedAd(adId));
    });
    return Engine::FromResult(loaded);
}

Engine::Task<AdResult> HostFullScreenAd::Show() {
    const auto plugin = plugin_.lock();
    if (!plugin) return Engine::FromResult(AdResult::Failed);
    // The closure owns the plugin, so it stays alive until the displayer has run and released it.
    return displayer_->Show(this, [plugin, adId = adId_] { plugin->ShowRewardedAd(adId); });
}

void HostFullScreenAd::OnLoaded() {
    DispatchEvent([](const AdObserver& observer) {
        // An observer may leave this callback empty, and calling an empty std::function throws.
        if (observer.OnLoaded) observer.OnLoaded();
    });
}

void HostFullScreenAd::OnFailedToShow(const std::string&) { Resolve(AdResult::Failed); }

// Settle gets the same `this` that Show handed over, which ties the result to this ad's show.
void HostFullScreenAd::Resolve(AdResult result) { displayer_->Settle(this, result, "HostAds: the callback of " + adId_); }

}  // namespace Ovra
