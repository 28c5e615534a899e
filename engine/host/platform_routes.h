#pragma once
// The simulated host's answers to the platform queries:
//   "Platform_getVersionName"  the build's version name
//   "Platform_getVersionCode"  the build's version code, in decimal
//   "Platform_getViewSize"     {"width":W,"height":H}: the setting, else the app's view, else the default
//   "Platform_testConnection"  asynchronous; {"host_name", "time_out"} -> "true" when online and the
//                              latency fits in the time-out, else "false" (sent after the latency, or
//                              after the time-out when the latency is longer)
#include <chrono>
#include <string>
#include <string_view>

#include "engine/host/host_router.h"

namespace Engine {

std::string_view BuildVersionName();
int BuildVersionCode();

void AddPlatformRoutes(HostRouter& router);

// The view size the host reports: the setting, else the app's view, else the default (main thread).
PixelSize ReportedViewSize(HostContext& context);

// The connection test's answer for a request message under the given settings.
AsyncAnswer AnswerConnectionTest(const SimulatedHostSettings& settings, const std::string& message);

}  // namespace Engine
