#include <string>

#include "engine/host/ad_network_routes.h"
#include "engine/host/async_request.h"
#include "engine/host/bridge_ad_routes.h"
#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

constexpr SimulatedAdNetwork kNetwork = SimulatedAdNetwork::HostAds;
const std::string kBannerPrefix = "HostBannerAd";

std::string FullScreenName(const std::string& adId) { return "HostAds|" + adId; }

SimulatedAdCallbacks FullScreenCallbacks(SimulatedAds& ads, const std::string& adId) {
    SimulatedAdCallbacks callbacks;
    callbacks.loaded = [&ads, adId] { ads.SendAfter(0, "HostAdsBridgeOnLoaded", adId); };
    callbacks.failedToShow = [&ads, adId](int, const std::string& message) {
        Json payload = Json::object();
        payload["ad_id"] = adId;
        payload["message"] = message;
        ads.SendAfter(0, "HostAdsBridgeOnFailedToShow", DumpJson(payload));
    };
    callbacks.closed = [&ads, adId](bool rewarded) {
        Json payload = Json::object();
        payload["ad_id"] = adId;
        payload["rewarded"] = rewarded;
        ads.SendAfter(0, "HostAdsBridgeOnClosed", DumpJson(payload));
    };
    // The network reports neither misses nor taps to the game.
    return callbacks;
}

// The native side makes a full-screen ad the first time an id is asked about.
std::string Ensure(SimulatedAds& ads, const std::string& adId) {
    const std::string name = FullScreenName(adId);
    ads.Create(name, kNetwork, SimulatedAdFormat::Rewarded, adId, FullScreenCallbacks(ads, adId));
    return name;
}

bool AcceptableInitialization(const std::string& message) {
    const std::optional<Json> json = ParseJson(message);
    std::string gameId;
    bool testMode = false;
    return json && json->is_object() && ReadField(*json, "gameId", gameId) && ReadField(*json, "testModeEnabled", testMode);
}

std::optional<PixelSize> BannerSize(int adSize, PixelSize) {
    if (adSize == 0) return DpSize(320, 50);  // Normal
    return std::nullopt;
}

}  // namespace

void AddHostAdsRoutes(HostRouter& router, SimulatedAds& ads) {
    router.Add("HostAdsBridgeInitialize", MakeTimedAsyncRoute(ads, [&ads](HostContext&, const std::string& message) {
                   return InitializationAnswer(ads, kNetwork, AcceptableInitialization(message));
               }));
    AddBannerRoutes(router, ads, kNetwork, "HostAds", kBannerPrefix, &BannerSize);
    router.Add("HostAdsBridgeDestroyAd", [&ads](HostContext&, const HostCall& call) -> std::string {
        return ads.Destroy(BridgeAdName(kBannerPrefix, call.message)) ? "true" : "false";
    });

    router.Add("HostAdsBridgeHasRewardedAd", [&ads](HostContext&, const HostCall& call) -> std::string {
        return ads.IsLoaded(FullScreenName(call.message)) ? "true" : "false";
    });
    router.Add("HostAdsBridgeLoadRewardedAd", [&ads](HostContext&, const HostCall& call) -> std::string {
        const std::optional<HostAsyncRequest> request = ParseHostAsyncRequest(call.message);
        if (!request) {
            Log::Warning("Simulated native host: \"" + call.tag + "\" expects an asynchronous request record: " +
                         call.message);
            return {};
        }
        if (request->message.empty()) {
            ads.SendAfter(0, request->callbackTag, "false");
            return {};
        }
        // Every request gets its own answer; a fill also raises "HostAdsBridgeOnLoaded" (sent first).
        ads.Load(Ensure(ads, request->message), [&ads, tag = request->callbackTag](bool filled) {
            ads.SendAfter(0, tag, filled ? "true" : "false");
        });
        return {};
    });
    router.Add("HostAdsBridgeShowRewardedAd", [&ads](HostContext&, const HostCall& call) -> std::string {
        if (call.message.empty()) {
            FullScreenCallbacks(ads, call.message).failedToShow(0, "The ad was not created");
            return {};
        }
        ads.Show(Ensure(ads, call.message));
        return {};
    });
}

}  // namespace Engine
