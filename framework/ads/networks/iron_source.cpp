/*
 * Bridges the game to IronSource's native side, with requests leaving as named bridge messages and
 * events returning on callback tags. Each callback is forwarded to the one interstitial or
 * rewarded object, which exists from the first create call on. The displayer shared with the other
 * networks is handed to both full-screen ads. Create calls return cached objects, so the first id
 * decides what later callers get, until a banner is destroyed.
 */
#include "framework/ads/networks/iron_source.h"

#include "engine/log/log.h"
#include "framework/ads/ad_error_payload.h"
#include "framework/ads/bridge_ad_handlers.h"
#include "framework/ads/default_banner_ad.h"
#include "framework/ads/guarded_banner_ad.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "framework/ads/mediation_manager.h"
#include "framework/ads/networks/bridge_ad_cache.h"
#include "framework/ads/networks/iron_source_interstitial_ad.h"
#include "framework/ads/networks/iron_source_rewarded_ad.h"
#include "framework/utils.h"

namespace Ovra {

// Used here for log text; the native side gets the number instead. A value outside the enum falls
// through to the last return.
std::string_view ToString(IronSourceBannerAdSize size) {
    switch (size) {
        case IronSourceBannerAdSize::Banner: return "Banner";
        case IronSourceBannerAdSize::Large: return "Large";
        case IronSourceBannerAdSize::Rectangle: return "Rectangle";
    }
    return "";
}

std::shared_ptr<IIronSource> IIronSource::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                                 std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    // The object must be owned by a shared_ptr, because the create methods rely on
    // weak_from_this().
    return std::make_shared<IronSource>(std::move(bridge), std::move(logger), std::move(destroyer));
}

// The handlers capture a raw `this`, since weak_from_this() is still empty inside a constructor.
// Register therefore passes alive_ along with each of them as the token of this object's lifetime.
IronSource::IronSource(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
                       PluginDestroyer destroyer)
    : bridge_(std::move(bridge)),
      logger_(std::move(logger)),
      destroyer_(std::move(destroyer)),
      displayer_(Internal::MediationManager::Instance().AdDisplayer()) {
    logger_->Debug("IronSource: constructor");
    Register("IronSourceBridgeOnInterstitialAdLoaded", [this](const std::string&) { OnInterstitialAdLoaded(); });
    Register("IronSourceBridgeOnInterstitialAdFailedToLoad", [this](const std::string& payload) {
        // The tag is repeated so that the log names the callback whose payload could not be read.
        const auto [code, message] = ReadError("IronSourceBridgeOnInterstitialAdFailedToLoad", payload);
        OnInterstitialAdFailedToLoad(code, message);
    });
    Register("IronSourceBridgeOnInterstitialAdFailedToShow", [this](const std::string& payload) {
        const auto [code, message] = ReadError("IronSourceBridgeOnInterstitialAdFailedToShow", payload);
        OnInterstitialAdFailedToShow(code, message);
    });
    Register("IronSourceBridgeOnInterstitialAdClicked", [this](const std::string&) { OnInterstitialAdClicked(); });
    Register("IronSourceBridgeOnInterstitialAdClosed", [this](const std::string&) { OnInterstitialAdClosed(); });
    Register("IronSourceBridgeOnRewardedAdLoaded", [this](const std::string&) { OnRewardedAdLoaded(); });
    Register("IronSourceBridgeOnRewardedAdFailedToShow", [this](const std::string& payload) {
        const auto [code, message] = ReadError("IronSourceBridgeOnRewardedAdFailedToShow", payload);
        OnRewardedAdFailedToShow(code, message);
    });
    Register("IronSourceBridgeOnRewardedAdClicked", [this](const std::string&) { OnRewardedAdClicked(); });
    // This payload is the reward flag as text, not an error record, so it goes through ToBool and
    // decides between Completed and Canceled.
    Register("IronSourceBridgeOnRewardedAdClosed",
             [this](const std::string& payload) { OnRewardedAdClosed(Utils::ToBool(payload)); });
}

void IronSource::Register(const std::string& tag, std::function<void(const std::string&)> handler) {
    Internal::RegisterAdHandler(*bridge_, tag, alive_, std::move(handler));
}

// Callers get a usable pair in either case and can go on to notify their ad. A payload such as
// `oops` is logged and becomes code -1 with kMalformedPayload.
std::pair<int, std::string> IronSource::ReadError(const std::string& tag, const std::string& payload) {
    const auto error = Internal::ReadAdErrorPayload(payload);
    if (error) return {error->code, error->message};
    Engine::Log::Error("IronSource: " + tag + ": the payload is not an error record: " + payload);
    return {-1, kMalformedPayload};
}

Engine::Task<bool> IronSource::Initialize(const std::string& appKey) {
    return Internal::CallAsyncForTrue(bridge_, "IronSourceBridgeInitialize", appKey);
}

// Makes the banner in three steps: the native create, the size query, then the wrapper object.
// bannerAd_ is assigned after both native answers have succeeded, so a failed attempt returns
// nullptr and caches nothing, and the next call tries again. Callers must check for nullptr.
std::shared_ptr<IBannerAd> IronSource::CreateBannerAd(const std::string& adId, IronSourceBannerAdSize adSize) {
    logger_->Debug("IronSource: CreateBannerAd: id = " + adId + " size = " + std::string(ToString(adSize)));
    if (bannerAd_) {
        // A repeated request with the same id and size gets the banner silently. After a banner
        // for id `a` in size Banner, a request for id `b` in size Large gets the banner of `a` and
        // a warning.
        if (adId != bannerAdId_ || adSize != bannerAdSize_) {
            Engine::Log::Warning("IronSource: one banner per app: the request for id " + adId + " size " +
                                 std::string(ToString(adSize)) + " gets the banner made for id " + bannerAdId_ +
                                 " size " + std::string(ToString(bannerAdSize_)));
        }
        return bannerAd_;
    }
    const int size = static_cast<int>(adSize);
    if (!Utils::ToBool(bridge_->Call("IronSourceBridgeCreateBannerAd", Internal::WriteCreateBannerAdRequest(adId, size)))) {
        return nullptr;
    }
    const auto pixels = GetBannerAdSize(adSize);
    if (!pixels) return nullptr;
    // The plugin owns the banner and the banner owns this closure, so a strong self would keep
    // both alive for good. Once the plugin is gone the closure does nothing.
    auto destroyer = [weak = weak_from_this(), adId] {
        if (auto self = weak.lock()) self->DestroyBannerAd(adId);
    };
    bannerAd_ = std::make_shared<Internal::GuardedBannerAd>(std::make_shared<Internal::DefaultBannerAd>(
        "IronSourceBannerAd", bridge_, logger_, destroyer, network_, adId, *pixels));
    // The id and size are kept for the comparison and the warning above; they count while
    // bannerAd_ is set.
    bannerAdId_ = adId;
    bannerAdSize_ = adSize;
    return bannerAd_;
}

// Gives no value when the size cannot be had, which CreateBannerAd turns into nullptr.
std::optional<std::pair<int, int>> IronSource::GetBannerAdSize(IronSourceBannerAdSize adSize) {
    return Internal::AskBannerSize(*bridge_, "IronSource", "IronSourceBridgeGetBannerAdSize",
                                   static_cast<int>(adSize));
}

bool IronSource::DestroyBannerAd(const std::string& adId) {
    logger_->Debug("IronSource: DestroyBannerAd: id = " + adId);
    // Without a banner the native side is not asked at all. When it refuses, bannerAd_ stays, so
    // CreateBannerAd goes on returning the same object.
    if (!bannerAd_ || !Utils::ToBool(bridge_->Call("IronSourceBridgeDestroyAd", adId))) return false;
    // Drops the plugin's own reference; a caller may still hold the object. The next
    // CreateBannerAd makes a new native banner.
    bannerAd_.reset();
    return true;
}

// Keeps two pointers to one ad: interstitialAd_ receives the native callbacks, and the guarded
// wrapper around it is what callers get. Both are set together and stay for the plugin's life, so
// the ad keeps the id of the first call.
std::shared_ptr<IFullScreenAd> IronSource::CreateInterstitialAd(const std::string& adId) {
    logger_->Debug("IronSource: CreateInterstitialAd: id = " + adId);
    if (!sharedInterstitialAd_) {
        interstitialAd_ = std::make_shared<IronSourceInterstitialAd>(displayer_, weak_from_this(), network_, adId);
        sharedInterstitialAd_ = std::make_shared<Internal::GuardedFullScreenAd>(interstitialAd_);
    }
    return sharedInterstitialAd_;
}

// Works as CreateInterstitialAd does, with rewardedAd_ as the target of the callbacks.
std::shared_ptr<IFullScreenAd> IronSource::CreateRewardedAd(const std::string& adId) {
    if (!sharedRewardedAd_) {
        rewardedAd_ = std::make_shared<IronSourceRewardedAd>(displayer_, weak_from_this(), network_, adId);
        sharedRewardedAd_ = std::make_shared<Internal::GuardedFullScreenAd>(rewardedAd_);
    }
    return sharedRewardedAd_;
}

bool IronSource::HasInterstitialAd() { return Utils::ToBool(bridge_->Call("IronSourceBridgeHasInterstitialAd", "")); }
void IronSource::LoadInterstitialAd() { bridge_->Call("IronSourceBridgeLoadInterstitialAd", ""); }
void IronSource::ShowInterstitialAd(const std::string& adId) { bridge_->Call("IronSourceBridgeShowInterstitialAd", adId); }
// The rewarded ad has a query and a show message but no load message in this class, unlike the
// interstitial.
bool IronSource::HasRewardedAd() { return Utils::ToBool(bridge_->Call("IronSourceBridgeHasRewardedAd", "")); }
void IronSource::ShowRewardedAd(const std::string& adId) { bridge_->Call("IronSourceBridgeShowRewardedAd", adId); }

// Native events can arrive before the game has created the ad object. Such an event is dropped,
// here and in the other callbacks apart from the two closes.
void IronSource::OnInterstitialAdLoaded() {
    if (interstitialAd_) interstitialAd_->OnLoaded();
}
void IronSource::OnInterstitialAdFailedToLoad(int code, const std::string& message) {
    if (interstitialAd_) interstitialAd_->OnFailedToLoad(code, message);
}
// The ad object settles its own show; without one, nothing is settled here.
void IronSource::OnInterstitialAdFailedToShow(int code, const std::string& message) {
    if (interstitialAd_) interstitialAd_->OnFailedToShow(code, message);
}
void IronSource::OnInterstitialAdClicked() {
    if (interstitialAd_) interstitialAd_->OnClicked();
}
// A close goes to the ad that can settle its own show. Without that ad it takes the mediation
// path, which leaves the displayer's pending show untouched.
void IronSource::OnInterstitialAdClosed() {
    if (interstitialAd_) {
        interstitialAd_->OnClosed();
    } else {
        OnMediationAdClosed(AdResult::Completed);
    }
}
void IronSource::OnRewardedAdLoaded() {
    if (rewardedAd_) rewardedAd_->OnLoaded();
}
void IronSource::OnRewardedAdFailedToShow(int code, const std::string& message) {
    if (rewardedAd_) rewardedAd_->OnFailedToShow(code, message);
}
void IronSource::OnRewardedAdClicked() {
    if (rewardedAd_) rewardedAd_->OnClicked();
}
// Follows the same two paths as the interstitial's close, with the reward flag carried along.
void IronSource::OnRewardedAdClosed(bool rewarded) {
    if (rewardedAd_) {
        rewardedAd_->OnClosed(rewarded);
    } else {
        OnMediationAdClosed(rewarded ? AdResult::Completed : AdResult::Canceled);
    }
}
// The result is not used: settling with it would end a show that belongs to another network. The
// warning appears while the displayer is processing a show; otherwise the close is dropped without
// a log line.
void IronSource::OnMediationAdClosed(AdResult) {
    if (displayer_->IsProcessing())
        Engine::Log::Warning("IronSource: a close without its ad object: dropped, the pending show goes on");
}

}  // namespace Ovra
