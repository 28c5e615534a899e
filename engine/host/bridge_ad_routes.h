#pragma once
// What the simulated networks share: the per-ad tags of bridge ad objects ("<prefix>_load_<adId>" and
// the rest), the payloads of their callbacks, asynchronous requests answered on the scheduler's clock,
// the banner messages every network answers alike, and the networks that make one native ad per id with
// a create message (AdMob and Facebook ads).
//
// Per-ad tags, for an instance made under (prefix, adId):
//   "_isLoaded_"    -> "true" while the instance holds a loaded ad, else "false"
//   "_load_"        -> "" ; then "_onLoaded_" ("") or "_onFailedToLoad_" ({"code","message"})
//   "_show_"        -> "" ; then "_onClosed_" (the reward: "true" when watched to the end, else "false")
//                     or "_onFailedToShow_" ({"code","message"})
//   "_setVisible_", "_setPosition_" ({"x","y"}), "_setSize_" ({"width","height"}) -> "" (banners)
//   taps send "_onClicked_" ("").
// A load or show for an id that was never created fails the same way, with the message "The ad was
// not created".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_router.h"
#include "engine/host/native_host.h"
#include "engine/host/simulated_ads.h"

namespace Engine {

// The instance name of an ad addressed by per-ad tags.
std::string BridgeAdName(std::string_view prefix, std::string_view adId);
// {"code": code, "message": message}
std::string AdErrorPayload(int code, const std::string& message);
// The callbacks of a bridge ad: its per-ad callback tags.
SimulatedAdCallbacks BridgeAdCallbacks(SimulatedAds& ads, const std::string& prefix, const std::string& adId);
// The per-ad tags of one prefix.
void AddBridgeAdRoutes(HostRouter& router, SimulatedAds& ads, const std::string& prefix, SimulatedAdNetwork network,
                       SimulatedAdFormat format);

// An asynchronous request answered with `reply` after `delayMs` of the scheduler's clock.
struct TimedAnswer {
    std::string reply;
    std::int64_t delayMs = 0;
};
using TimedHandler = std::function<TimedAnswer(HostContext& context, const std::string& message)>;
HostRoute MakeTimedAsyncRoute(SimulatedAds& ads, TimedHandler handler);
// The answer of a network's initialisation under the current settings.
TimedAnswer InitializationAnswer(const SimulatedAds& ads, SimulatedAdNetwork network, bool acceptable);

// A banner create request {"adId": text, "adSize": number}; nullopt unless well-formed with an id.
struct BannerRequest {
    std::string adId;
    int adSize = 0;
};
std::optional<BannerRequest> ParseBannerRequest(const std::string& message);
// {"width": w, "height": h}
std::string BannerSizePayload(PixelSize size);
// Banner lengths and sizes the networks give in dp, in view pixels (kAppViewDensity).
constexpr int Dp(int dp) { return dp * kAppViewDensity; }
constexpr PixelSize DpSize(int widthDp, int heightDp) { return {Dp(widthDp), Dp(heightDp)}; }
// A size number's banner size in view pixels, for a view of the given size (view pixels); nullopt for
// a number the network does not know.
using BannerSizes = std::function<std::optional<PixelSize>(int adSize, PixelSize view)>;
// A network's banners: "<name>BridgeCreateBannerAd" (a banner request -> "true" when the size is one of
// the network's and the banner was made under `prefix`, else "false"), "<name>BridgeGetBannerAdSize" (the
// size's number -> its size, {0, 0} for a number the network does not know) and the per-ad tags of
// `prefix`. Destroying is the network's own: some destroy only the banner, others every ad of the id.
void AddBannerRoutes(HostRouter& router, SimulatedAds& ads, SimulatedAdNetwork network, const std::string& name,
                     const std::string& prefix, BannerSizes sizes);

// A network whose native side makes one ad per id with a create message (AdMob, Facebook ads).
struct PerIdNetwork {
    SimulatedAdNetwork network;
    std::string name;  // message prefix, e.g. "AdMob" -> "AdMobBridgeInitialize"
    std::string bannerPrefix;
    BannerSizes bannerSizes;
    struct FullScreen {
        std::string createMessage;
        std::string prefix;
        SimulatedAdFormat format;
    };
    std::vector<FullScreen> fullScreen;
};
void AddPerIdNetworkRoutes(HostRouter& router, SimulatedAds& ads, const PerIdNetwork& network);

}  // namespace Engine
