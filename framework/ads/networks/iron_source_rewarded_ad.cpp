/*
 * Turns shows into plugin calls, and the callbacks that follow into results or observer events.
 * Show hands the displayer an action that starts the ad; OnClosed or OnFailedToShow later settles
 * that show, while OnLoaded and OnClicked only reach the observers.
 */
#include "framework/ads/networks/iron_source_rewarded_ad.h"

#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/iron_source.h"

namespace Ovra {

IronSourceRewardedAd::IronSourceRewardedAd(std::shared_ptr<Internal::AdDisplayer> displayer,
                                           std::weak_ptr<IronSource> plugin, std::string network, std::string adId)
    : displayer_(std::move(displayer)), plugin_(std::move(plugin)), network_(std::move(network)), adId_(std::move(adId)) {}

bool IronSourceRewardedAd::IsLoaded() const {
    const auto plugin = plugin_.lock();
    return plugin && plugin->HasRewardedAd();
}

Engine::Task<bool> IronSourceRewardedAd::Load() { return Engine::FromResult(IsLoaded()); }

Engine::Task<AdResult> IronSourceRewardedAd::Show() {
    const auto plugin = plugin_.lock();
    if (!plugin) return Engine::FromResult(AdResult::Failed);
    // The action keeps the plugin alive and copies the id, so it needs no member of this object
    // when it runs.
    return displayer_->Show(this, [plugin, adId = adId_] { plugin->ShowRewardedAd(adId); });
}

void IronSourceRewardedAd::OnLoaded() {
    DispatchEvent([](const AdObserver& observer) {
        if (observer.OnLoaded) observer.OnLoaded();
    });
}

void IronSourceRewardedAd::OnFailedToShow(int, const std::string&) {
    displayer_->Settle(this, AdResult::Failed, "IronSourceBridgeOnRewardedAdFailedToShow");
}

void IronSourceRewardedAd::OnClicked() {
    DispatchEvent([](const AdObserver& observer) {
        if (observer.OnClicked) observer.OnClicked();
    });
}

void IronSourceRewardedAd::OnClosed(bool rewarded) {
    // Only a close with the reward earned is Completed; closing the ad without it gives Canceled.
    displayer_->Settle(this, rewarded ? AdResult::Completed : AdResult::Canceled, "IronSourceBridgeOnRewardedAdClosed");
}

}  // namespace Ovra
