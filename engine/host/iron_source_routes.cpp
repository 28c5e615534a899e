/*
 * Registers the routes that answer the IronSourceBridge calls from the simulated ads. The
 * interstitial is created on demand and loads when the game asks, while the rewarded ad is created
 * after a successful initialization and is then fetched again by itself after each miss or close.
 * Results travel back as messages through SendAfter. One RewardedFetch, shared by the
 * initialization route and the rewarded callbacks, keeps fetches from overlapping.
 */
#include <memory>
#include <string>

#include "engine/host/ad_network_routes.h"
#include "engine/host/async_request.h"
#include "engine/host/bridge_ad_routes.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

constexpr SimulatedAdNetwork kNetwork = SimulatedAdNetwork::IronSource;
const std::string kInterstitial = "IronSource|interstitial";
const std::string kRewarded = "IronSource|rewarded";
const std::string kBannerPrefix = "IronSourceBannerAd";

// The network's own fetching of its rewarded ad.
struct RewardedFetch {
    bool fetching = false;
};

// Does nothing while a load is under way, when the ad does not exist or when it is loaded already,
// so initialization, closing and retries can all call it freely. A miss schedules another Fetch
// after retryDelayMs, with no limit on the number of tries; a fill ends the chain until the ad is
// closed.
void Fetch(SimulatedAds& ads, const std::shared_ptr<RewardedFetch>& state) {
    if (state->fetching || !ads.Exists(kRewarded) || ads.IsLoaded(kRewarded)) return;
    state->fetching = true;
    ads.Load(kRewarded, [&ads, state](bool filled) {
        // Cleared before the retry is scheduled, or the next Fetch would return at its first check
        // and the chain would stop.
        state->fetching = false;
        if (filled) return;
        const std::int64_t retry = ads.Settings().Behaviour(kNetwork, SimulatedAdFormat::Rewarded).retryDelayMs;
        ads.After(retry, [&ads, state] { Fetch(ads, state); });
    });
}

SimulatedAdCallbacks InterstitialCallbacks(SimulatedAds& ads) {
    SimulatedAdCallbacks callbacks;
    callbacks.loaded = [&ads] { ads.SendAfter(0, "IronSourceBridgeOnInterstitialAdLoaded", ""); };
    callbacks.failedToLoad = [&ads](int code, const std::string& message) {
        ads.SendAfter(0, "IronSourceBridgeOnInterstitialAdFailedToLoad", AdErrorPayload(code, message));
    };
    callbacks.failedToShow = [&ads](int code, const std::string& message) {
        ads.SendAfter(0, "IronSourceBridgeOnInterstitialAdFailedToShow", AdErrorPayload(code, message));
    };
    callbacks.clicked = [&ads] { ads.SendAfter(0, "IronSourceBridgeOnInterstitialAdClicked", ""); };
    callbacks.closed = [&ads](bool) { ads.SendAfter(0, "IronSourceBridgeOnInterstitialAdClosed", ""); };
    return callbacks;
}

// The closed callback shares ownership of the fetch state, but holds ads by reference, so ads must
// outlive the callbacks.
SimulatedAdCallbacks RewardedCallbacks(SimulatedAds& ads, std::shared_ptr<RewardedFetch> state) {
    SimulatedAdCallbacks callbacks;
    callbacks.loaded = [&ads] { ads.SendAfter(0, "IronSourceBridgeOnRewardedAdLoaded", ""); };
    // A miss is the network's own business: it tries again (Fetch), the game hears nothing.
    callbacks.failedToLoad = [](int, const std::string&) {};
    callbacks.failedToShow = [&ads](int code, const std::string& message) {
        ads.SendAfter(0, "IronSourceBridgeOnRewardedAdFailedToShow", AdErrorPayload(code, message));
    };
    callbacks.clicked = [&ads] { ads.SendAfter(0, "IronSourceBridgeOnRewardedAdClicked", ""); };
    callbacks.closed = [&ads, state](bool rewarded) {
        ads.SendAfter(0, "IronSourceBridgeOnRewardedAdClosed", rewarded ? "true" : "false");
        // The next ad is fetched as soon as this one closes, without a request from the game.
        Fetch(ads, state);
    };
    return callbacks;
}

// Load and show both come through here, so either may be the first interstitial call, and neither
// waits for the initialization route.
void EnsureInterstitial(SimulatedAds& ads) {
    ads.Create(kInterstitial, kNetwork, SimulatedAdFormat::Interstitial, "", InterstitialCallbacks(ads));
}

// The second parameter is ignored because the three sizes are fixed. An unknown number gives
// nullopt instead of falling back to a default size.
std::optional<PixelSize> BannerSize(int adSize, PixelSize) {
    // Banner 0, Large 1, Rectangle 2.
    switch (adSize) {
        case 0: return DpSize(320, 50);
        case 1: return DpSize(320, 90);
        case 2: return DpSize(300, 250);
        default: return std::nullopt;
    }
}

}  // namespace

// The routes keep a reference to ads, which must therefore live for as long as the router can call
// them. The fetch state is kept alive by the lambdas that hold it.
void AddIronSourceRoutes(HostRouter& router, SimulatedAds& ads) {
    auto fetch = std::make_shared<RewardedFetch>();
    router.Add("IronSourceBridgeInitialize", [&ads, fetch](HostContext&, const HostCall& call) -> std::string {
        const std::optional<HostAsyncRequest> request = ParseHostAsyncRequest(call.message);
        // Without a readable record there is no callback tag to answer on, so the call is logged
        // and dropped.
        if (!request) {
            Log::Warning("Simulated native host: \"" + call.tag + "\" expects an asynchronous request record: " +
                         call.message);
            return {};
        }
        // Only whether the request carries a text matters here, not what the text says.
        const TimedAnswer answer = InitializationAnswer(ads, kNetwork, !request->message.empty());
        // The tag and the reply are copied into the task, since request and answer are gone once
        // the route returns.
        ads.After(answer.delayMs, [&ads, fetch, tag = request->callbackTag, reply = answer.reply] {
            ads.SendAfter(0, tag, reply);
            if (reply != "true") return;
            // Create has to come before Fetch, which gives up when the ad does not exist.
            ads.Create(kRewarded, kNetwork, SimulatedAdFormat::Rewarded, "", RewardedCallbacks(ads, fetch));
            Fetch(ads, fetch);
        });
        return {};
    });
    AddBannerRoutes(router, ads, kNetwork, "IronSource", kBannerPrefix, &BannerSize);
    router.Add("IronSourceBridgeDestroyAd", [&ads](HostContext&, const HostCall& call) -> std::string {
        return ads.Destroy(BridgeAdName(kBannerPrefix, call.message)) ? "true" : "false";
    });

    router.Add("IronSourceBridgeHasInterstitialAd", [&ads](HostContext&, const HostCall&) -> std::string {
        return ads.IsLoaded(kInterstitial) ? "true" : "false";
    });
    router.Add("IronSourceBridgeLoadInterstitialAd", [&ads](HostContext&, const HostCall&) -> std::string {
        EnsureInterstitial(ads);
        ads.Load(kInterstitial);
        return {};
    });
    router.Add("IronSourceBridgeShowInterstitialAd", [&ads](HostContext&, const HostCall&) -> std::string {
        EnsureInterstitial(ads);
        ads.Show(kInterstitial);
        return {};
    });
    router.Add("IronSourceBridgeHasRewardedAd", [&ads](HostContext&, const HostCall&) -> std::string {
        return ads.IsLoaded(kRewarded) ? "true" : "false";
    });
    router.Add("IronSourceBridgeShowRewardedAd", [&ads](HostContext&, const HostCall&) -> std::string {
        // Unlike the interstitial route, this one does not create its ad first. A refusal by Show
        // is turned into a message with the configured failure code, while the call itself returns
        // an empty text either way.
        if (!ads.Show(kRewarded)) {
            const int code = ads.Settings().Behaviour(kNetwork, SimulatedAdFormat::Rewarded).showFailureCode;
            ads.SendAfter(0, "IronSourceBridgeOnRewardedAdFailedToShow",
                          AdErrorPayload(code, "The network is not initialised"));
        }
        return {};
    });
}

}  // namespace Engine
