/*
 * Serves banners through the base class's cache and full-screen ads through a map of its own,
 * fullScreenAds_. Native events arrive on three tags shared by all full-screen ads, so the ad id
 * in the payload decides which ad is told. displaying_ and displayingId_ record the one show in
 * progress: ShowRewardedAd sets them, and a failure, a close or an unreadable payload clears them.
 * Failures and closes for another id never reach an ad.
 */
#include "framework/ads/networks/host_ads.h"

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "framework/ads/bridge_ad_handlers.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "framework/ads/networks/host_full_screen_ad.h"
#include "framework/utils.h"

namespace Ovra {

namespace {

// {"ad_id": string, "message": string or null}; {"ad_id": string, "rewarded": bool}.
std::optional<std::pair<std::string, std::string>> ReadFailedToShow(const std::string& payload) {
    const auto json = Engine::ParseJson(payload);
    if (!json || !json->is_object()) return std::nullopt;
    const auto id = json->find("ad_id");
    const auto message = json->find("message");
    // The message key must be present even when there is nothing to say: {"ad_id": "a1",
    // "message": null} reads as "a1" with an empty text, while {"ad_id": "a1"} is refused.
    if (id == json->end() || !id->is_string() || message == json->end()) return std::nullopt;
    if (!message->is_string() && !message->is_null()) return std::nullopt;
    return std::pair{id->get<std::string>(), message->is_string() ? message->get<std::string>() : std::string()};
}

std::optional<std::pair<std::string, bool>> ReadClosed(const std::string& payload) {
    const auto json = Engine::ParseJson(payload);
    if (!json || !json->is_object()) return std::nullopt;
    const auto id = json->find("ad_id");
    const auto rewarded = json->find("rewarded");
    // Only a real JSON boolean counts; 1 or "true" makes the whole payload unreadable, so no
    // reward is ever derived from a loosely typed value.
    if (id == json->end() || !id->is_string() || rewarded == json->end() || !rewarded->is_boolean()) {
        return std::nullopt;
    }
    return std::pair{id->get<std::string>(), rewarded->get<bool>()};
}

}  // namespace

std::string_view ToString(HostBannerAdSize size) { return size == HostBannerAdSize::Normal ? "Normal" : ""; }

std::shared_ptr<IHostAds> IHostAds::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                           std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<HostAds>(std::move(bridge), std::move(logger), std::move(destroyer));
}

HostAds::HostAds(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
                 PluginDestroyer destroyer)
    : BridgeAdNetwork("HostAds", "host_ads", std::move(bridge), std::move(logger), std::move(destroyer)) {
    logger_->Debug("HostAds: constructor");
    // The payload of this tag is the bare ad id, while the two tags below carry JSON records that
    // must be read first.
    Internal::RegisterAdHandler(*bridge_, "HostAdsBridgeOnLoaded", alive_,
                                [this](const std::string& adId) { OnLoaded(adId); });
    Internal::RegisterAdHandler(*bridge_, "HostAdsBridgeOnFailedToShow", alive_, [this](const std::string& payload) {
        const auto read = ReadFailedToShow(payload);
        if (!read) return OnMalformedPayload("HostAdsBridgeOnFailedToShow", payload);
        OnFailedToShow(read->first, read->second);
    });
    Internal::RegisterAdHandler(*bridge_, "HostAdsBridgeOnClosed", alive_, [this](const std::string& payload) {
        const auto read = ReadClosed(payload);
        if (!read) return OnMalformedPayload("HostAdsBridgeOnClosed", payload);
        OnClosed(read->first, read->second);
    });
}

Engine::Task<bool> HostAds::Initialize(const std::string& gameId, bool testModeEnabled) {
    Engine::Json request = Engine::Json::object();
    request["gameId"] = gameId;
    request["testModeEnabled"] = testModeEnabled;
    return InitializeBridge(Engine::DumpJson(request));
}

std::shared_ptr<IBannerAd> HostAds::CreateBannerAd(const std::string& adId, HostBannerAdSize adSize) {
    return CreateBridgeBannerAd(adId, ToString(adSize), static_cast<int>(adSize), "HostBannerAd");
}

// The base class's weak pointer is typed to the base, so it is locked, cast down and made weak
// again. If the object is not held by a shared_ptr, the result is an empty pointer.
std::weak_ptr<HostAds> HostAds::WeakSelf() {
    return std::static_pointer_cast<HostAds>(weak_from_this().lock());
}

std::shared_ptr<IFullScreenAd> HostAds::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "interstitial", [&] {
        // The ad gets a weak pointer because the plugin owns it through fullScreenAds_; a strong
        // one would keep both alive for ever.
        return std::make_shared<HostInterstitialAd>(displayer_, WeakSelf(), adId);
    });
}

std::shared_ptr<IFullScreenAd> HostAds::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "rewarded",
                              [&] { return std::make_shared<HostRewardedAd>(displayer_, WeakSelf(), adId); });
}

std::shared_ptr<IFullScreenAd> HostAds::CreateFullScreenAd(const std::string& adId, const std::string& kind,
                                                           const FullScreenCreator& creator) {
    // This map is separate from the base class's cache, so an id already used for a banner does
    // not block a full-screen ad here. A known id gets its first ad back, even when the kind
    // differs.
    if (const auto found = fullScreenAds_.find(adId); found != fullScreenAds_.end()) {
        if (found->second.kind != kind) {
            Engine::Log::Warning("HostAds: the ad id " + adId + " was made as " + found->second.kind +
                                 " and is asked as " + kind + ": the cached ad answers");
        }
        return found->second.wrapper;
    }
    auto ad = creator();
    auto wrapper = std::make_shared<Internal::GuardedFullScreenAd>(ad);
    // The entry keeps both objects: callers receive the guarded wrapper, while native events go
    // straight to the inner ad.
    fullScreenAds_[adId] = FullScreenEntry{wrapper, ad, kind};
    return wrapper;
}

bool HostAds::HasRewardedAd(const std::string& adId) {
    return Utils::ToBool(bridge_->Call("HostAdsBridgeHasRewardedAd", adId));
}

Engine::Task<bool> HostAds::LoadRewardedAd(const std::string& adId) {
    return Internal::CallAsyncForTrue(bridge_, "HostAdsBridgeLoadRewardedAd", adId);
}

void HostAds::ShowRewardedAd(const std::string& adId) {
    // The show is recorded before the message goes out, so a callback that arrives during the call
    // already finds its id as the one displaying.
    displaying_ = true;
    displayingId_ = adId;
    try {
        bridge_->Call("HostAdsBridgeShowRewardedAd", adId);
    } catch (...) {
        // The show never went out: no callback of it will come.
        EndDisplaying();
        throw;
    }
}

void HostAds::EndDisplaying() {
    displaying_ = false;
    displayingId_.clear();
}

// Null when nothing is displaying or the id was not made through CreateFullScreenAd. The pointer
// does not own the ad; the map entry does.
HostFullScreenAd* HostAds::DisplayingAd() const {
    const auto found = fullScreenAds_.find(displayingId_);
    return displaying_ && found != fullScreenAds_.end() ? found->second.ad.get() : nullptr;
}

// Loading does not depend on the show in progress: any known id is told, and an unknown one is
// ignored.
void HostAds::OnLoaded(const std::string& adId) {
    if (const auto found = fullScreenAds_.find(adId); found != fullScreenAds_.end()) found->second.ad->OnLoaded();
}

void HostAds::OnFailedToShow(const std::string& adId, const std::string& message) {
    if (!displaying_) return OnMediationAdFailedToShow(adId, message);
    // With "a" displaying, a failure for "b" is dropped here and the state of "a" stays untouched.
    if (adId != displayingId_) return OnMediationAdFailedToShow(adId, message);
    HostFullScreenAd* ad = DisplayingAd();
    // The ad is looked up first because this clears the id that the lookup needs. Clearing comes
    // before the ad is told, so that a new show started from its handler is not wiped out
    // afterwards.
    EndDisplaying();
    if (ad) ad->OnFailedToShow(message);
}

void HostAds::OnClosed(const std::string& adId, bool rewarded) {
    if (!displaying_ || adId != displayingId_)
        return OnMediationAdClosed(adId, rewarded ? AdResult::Completed : AdResult::Canceled);
    // The same order as in OnFailedToShow: find the ad, clear the state, then report.
    HostFullScreenAd* ad = DisplayingAd();
    EndDisplaying();
    if (ad) ad->Close(rewarded);
}

void HostAds::OnMediationAdFailedToShow(const std::string& adId, const std::string&) {
    // The displayer is shared, so the pending show may be another network's. The event is dropped
    // either way; the warning is logged only while some show is being processed.
    if (displayer_->IsProcessing())
        Engine::Log::Warning("HostAds: failed to show " + adId + ", which is not showing: dropped, the pending show goes on");
}

void HostAds::OnMediationAdClosed(const std::string& adId, AdResult) {
    if (displayer_->IsProcessing())
        Engine::Log::Warning("HostAds: " + adId + " closed, which is not showing: dropped, the pending show goes on");
}

void HostAds::OnMalformedPayload(const std::string& tag, const std::string& payload) {
    Engine::Log::Error("HostAds: " + tag + ": the payload cannot be read: " + payload);
    // Only this plugin's own show may be ended by it, and with no reward: it would wait for ever.
    HostFullScreenAd* ad = DisplayingAd();
    EndDisplaying();
    if (ad) ad->OnFailedToShow(Internal::kMalformedAdPayload);
}

}  // namespace Ovra
