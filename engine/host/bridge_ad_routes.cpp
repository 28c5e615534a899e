#include "engine/host/bridge_ad_routes.h"

#include <array>
#include <utility>

#include "engine/host/async_request.h"
#include "engine/host/platform_routes.h"
#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

constexpr std::string_view kNotCreated = "The ad was not created";

// The suffixes the framework sends on (the others are the native side's own callbacks).
enum class AdVerb { IsLoaded, Load, Show, SetVisible, SetPosition, SetSize };
constexpr std::array<std::pair<std::string_view, AdVerb>, 6> kVerbs{{
    {"_isLoaded_", AdVerb::IsLoaded},
    {"_load_", AdVerb::Load},
    {"_show_", AdVerb::Show},
    {"_setVisible_", AdVerb::SetVisible},
    {"_setPosition_", AdVerb::SetPosition},
    {"_setSize_", AdVerb::SetSize},
}};

std::optional<std::pair<int, int>> ReadPair(const std::string& message, const char* first, const char* second) {
    const std::optional<Json> json = ParseJson(message);
    int a = 0, b = 0;
    if (!json || !json->is_object() || !ReadField(*json, first, a) || !ReadField(*json, second, b)) return std::nullopt;
    return std::pair{a, b};
}

void Ignored(const HostCall& call, std::string_view why) {
    Log::Warning("Simulated native host: \"" + call.tag + "\" " + std::string(why) + ": " + call.message);
}

}  // namespace

std::string BridgeAdName(std::string_view prefix, std::string_view adId) {
    return std::string(prefix) + "|" + std::string(adId);
}

std::string AdErrorPayload(int code, const std::string& message) {
    Json payload = Json::object();
    payload["code"] = code;
    payload["message"] = message;
    return DumpJson(payload);
}

SimulatedAdCallbacks BridgeAdCallbacks(SimulatedAds& ads, const std::string& prefix, const std::string& adId) {
    const auto tag = [prefix, adId](std::string_view suffix) { return prefix + std::string(suffix) + adId; };
    SimulatedAdCallbacks callbacks;
    callbacks.loaded = [&ads, t = tag("_onLoaded_")] { ads.SendAfter(0, t, ""); };
    callbacks.failedToLoad = [&ads, t = tag("_onFailedToLoad_")](int code, const std::string& message) {
        ads.SendAfter(0, t, AdErrorPayload(code, message));
    };
    callbacks.failedToShow = [&ads, t = tag("_onFailedToShow_")](int code, const std::string& message) {
        ads.SendAfter(0, t, AdErrorPayload(code, message));
    };
    callbacks.clicked = [&ads, t = tag("_onClicked_")] { ads.SendAfter(0, t, ""); };
    callbacks.closed = [&ads, t = tag("_onClosed_")](bool rewarded) { ads.SendAfter(0, t, rewarded ? "true" : "false"); };
    return callbacks;
}

void AddBridgeAdRoutes(HostRouter& router, SimulatedAds& ads, const std::string& prefix, SimulatedAdNetwork network,
                       SimulatedAdFormat format) {
    router.AddPrefix(prefix + "_", [&ads, prefix, network, format](HostContext&, const HostCall& call) -> std::string {
        const std::string_view rest = std::string_view(call.tag).substr(prefix.size());
        std::optional<AdVerb> verb;
        std::string adId;
        for (const auto& [suffix, v] : kVerbs) {
            if (rest.starts_with(suffix)) {
                verb = v;
                adId = std::string(rest.substr(suffix.size()));
                break;
            }
        }
        if (!verb) {
            Ignored(call, "is not a message the native side answers");
            return {};
        }
        const std::string name = BridgeAdName(prefix, adId);
        const bool known = ads.Exists(name);
        const SimulatedAdBehaviour behaviour = ads.Settings().Behaviour(network, format);
        switch (*verb) {
            case AdVerb::IsLoaded: return ads.IsLoaded(name) ? "true" : "false";
            case AdVerb::Load:
                if (!ads.Load(name)) BridgeAdCallbacks(ads, prefix, adId).failedToLoad(behaviour.noFillCode, std::string(kNotCreated));
                return {};
            case AdVerb::Show:
                if (!ads.Show(name))
                    BridgeAdCallbacks(ads, prefix, adId).failedToShow(behaviour.showFailureCode, std::string(kNotCreated));
                return {};
            case AdVerb::SetVisible:
                if (call.message != "true" && call.message != "false") {
                    Ignored(call, "expects \"true\" or \"false\"");
                } else if (!known) {
                    Ignored(call, "addresses an ad that was not created");
                } else {
                    ads.SetBannerVisible(name, call.message == "true");
                }
                return {};
            case AdVerb::SetPosition:
                if (const auto xy = ReadPair(call.message, "x", "y"); !xy) {
                    Ignored(call, "expects {\"x\",\"y\"}");
                } else if (!ads.SetBannerPosition(name, xy->first, xy->second)) {
                    Ignored(call, "addresses an ad that was not created");
                }
                return {};
            case AdVerb::SetSize:
                if (const auto size = ReadPair(call.message, "width", "height"); !size) {
                    Ignored(call, "expects {\"width\",\"height\"}");
                } else if (!ads.SetBannerSize(name, size->first, size->second)) {
                    Ignored(call, "addresses an ad that was not created");
                }
                return {};
        }
        return {};
    });
}

HostRoute MakeTimedAsyncRoute(SimulatedAds& ads, TimedHandler handler) {
    return [&ads, handler = std::move(handler)](HostContext& context, const HostCall& call) -> std::string {
        const std::optional<HostAsyncRequest> request = ParseHostAsyncRequest(call.message);
        if (!request) {
            Ignored(call, "expects an asynchronous request record");
            return {};
        }
        TimedAnswer answer = handler(context, request->message);
        ads.SendAfter(answer.delayMs, request->callbackTag, std::move(answer.reply));
        return {};
    };
}

TimedAnswer InitializationAnswer(const SimulatedAds& ads, SimulatedAdNetwork network, bool acceptable) {
    const SimulatedAdInitialization init = ads.Settings().Initialization(network);
    return {acceptable && init.succeeds ? "true" : "false", init.delayMs};
}

std::optional<BannerRequest> ParseBannerRequest(const std::string& message) {
    const std::optional<Json> json = ParseJson(message);
    BannerRequest request;
    if (!json || !json->is_object() || !ReadField(*json, "adId", request.adId) ||
        !ReadField(*json, "adSize", request.adSize) || request.adId.empty())
        return std::nullopt;
    return request;
}

std::string BannerSizePayload(PixelSize size) {
    Json payload = Json::object();
    payload["width"] = size.width;
    payload["height"] = size.height;
    return DumpJson(payload);
}

void AddBannerRoutes(HostRouter& router, SimulatedAds& ads, SimulatedAdNetwork network, const std::string& name,
                     const std::string& prefix, BannerSizes sizes) {
    const std::string bridge = name + "Bridge";
    router.Add(bridge + "CreateBannerAd",
               [&ads, network, prefix, sizes](HostContext& context, const HostCall& call) -> std::string {
                   const auto request = ParseBannerRequest(call.message);
                   if (!request) {
                       Ignored(call, "expects {\"adId\",\"adSize\"}");
                       return "false";
                   }
                   const auto size = sizes(request->adSize, ReportedViewSize(context));
                   if (!size) return "false";
                   ads.Create(BridgeAdName(prefix, request->adId), network, SimulatedAdFormat::Banner, request->adId,
                              BridgeAdCallbacks(ads, prefix, request->adId), *size);
                   return "true";
               });
    router.Add(bridge + "GetBannerAdSize", [sizes](HostContext& context, const HostCall& call) -> std::string {
        int number = -1;
        const std::optional<Json> json = ParseJson(call.message);
        const auto size = json && TryGet(*json, number) ? sizes(number, ReportedViewSize(context)) : std::nullopt;
        if (!size) Ignored(call, "is not a banner size of the network");
        return BannerSizePayload(size.value_or(PixelSize{}));
    });
    AddBridgeAdRoutes(router, ads, prefix, network, SimulatedAdFormat::Banner);
}

void AddPerIdNetworkRoutes(HostRouter& router, SimulatedAds& ads, const PerIdNetwork& spec) {
    const std::string bridge = spec.name + "Bridge";
    const SimulatedAdNetwork network = spec.network;
    router.Add(bridge + "Initialize", MakeTimedAsyncRoute(ads, [&ads, network](HostContext&, const std::string&) {
                   return InitializationAnswer(ads, network, true);
               }));
    AddBannerRoutes(router, ads, network, spec.name, spec.bannerPrefix, spec.bannerSizes);
    for (const PerIdNetwork::FullScreen& fullScreen : spec.fullScreen) {
        router.Add(fullScreen.createMessage, [&ads, network, fullScreen](HostContext&, const HostCall& call) -> std::string {
            if (call.message.empty()) return "false";
            ads.Create(BridgeAdName(fullScreen.prefix, call.message), network, fullScreen.format, call.message,
                       BridgeAdCallbacks(ads, fullScreen.prefix, call.message));
            return "true";
        });
        AddBridgeAdRoutes(router, ads, fullScreen.prefix, network, fullScreen.format);
    }
    router.Add(bridge + "DestroyAd", [&ads, network](HostContext&, const HostCall& call) -> std::string {
        const std::vector<std::string> names = ads.NamesOf(network, call.message);
        bool destroyed = false;
        for (const std::string& name : names) destroyed = ads.Destroy(name) || destroyed;
        return destroyed ? "true" : "false";
    });
}

}  // namespace Engine
