/*
 * Answers the platform queries from the build's macros, the host's settings and the app's view.
 * The version and view-size routes reply at once with a text, while the connection test goes
 * through MakeAsyncRoute with the text and delay that AnswerConnectionTest works out.
 */
#include "engine/host/platform_routes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/json/json.h"
#include "engine/json/json_read.h"

#ifndef RUSKEL_VERSION_NAME
#error "RUSKEL_VERSION_NAME must be defined by the build"
#endif
#ifndef RUSKEL_VERSION_CODE
#error "RUSKEL_VERSION_CODE must be defined by the build"
#endif

namespace Engine {

std::string_view BuildVersionName() { return RUSKEL_VERSION_NAME; }
int BuildVersionCode() { return RUSKEL_VERSION_CODE; }

// No connection is made: the answer follows from the settings alone. With a latency of 500 ms, a
// time-out of 0.25 s gives "false" after 250 ms, and one of 0.5 s still fits and gives the online
// setting after 500 ms.
AsyncAnswer AnswerConnectionTest(const SimulatedHostSettings& settings, const std::string& message) {
    std::string hostName;
    double timeOutSeconds = 0;
    const std::optional<Json> request = ParseJson(message);
    const bool readable = request && ReadField(*request, "host_name", hostName) &&
                          ReadField(*request, "time_out", timeOutSeconds);
    // A message that is not JSON, lacks a field or has an empty host name fails without delay.
    if (!readable || hostName.empty()) return {"false", std::chrono::milliseconds(0)};
    // A day at most; the framework clamps its time-outs far below that.
    const double timeOutMs = std::clamp(timeOutSeconds * 1000.0, 0.0, 86400000.0);
    const auto timeOut = std::chrono::milliseconds(static_cast<std::int64_t>(timeOutMs));
    if (settings.latency > timeOut) return {"false", timeOut};
    return {settings.online ? "true" : "false", settings.latency};
}

// Worked out anew on each call, so without a setting the answer changes from the default to the
// app's view once a display opens.
PixelSize ReportedViewSize(HostContext& context) {
    if (const auto setting = context.Settings().viewSize) return *setting;
    if (const auto view = context.ViewSize()) return *view;
    return SimulatedHostSettings::kDefaultViewSize;
}

void AddPlatformRoutes(HostRouter& router) {
    router.Add("Platform_getVersionName",
               [](HostContext&, const HostCall&) { return std::string(BuildVersionName()); });
    router.Add("Platform_getVersionCode",
               [](HostContext&, const HostCall&) { return std::to_string(BuildVersionCode()); });
    router.Add("Platform_getViewSize", [](HostContext& context, const HostCall&) {
        const PixelSize size = ReportedViewSize(context);
        Json reply = Json::object();
        reply["width"] = size.width;
        reply["height"] = size.height;
        return DumpJson(reply);
    });
    router.Add("Platform_testConnection", MakeAsyncRoute([](HostContext& context, const std::string& message) {
                   return AnswerConnectionTest(context.Settings(), message);
               }));
}

}  // namespace Engine
