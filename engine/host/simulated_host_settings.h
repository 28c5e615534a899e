#pragma once
// What the simulated native host pretends about the device. No real network traffic is made: the
// connection test answers from these settings.
//
// Environment settings (read by FromEnvironment; a malformed value is logged and the default kept):
//   RUSKEL_HOST_VIEW_SIZE   "<width>x<height>" in pixels, fitted into the game area like the app's view;
//                           default: the app's view (kAppViewSize over the game area while a window is
//                           open). The density stays kAppViewDensity: in a view of another size the
//                           banners keep their size in view pixels, so against the screens they look
//                           larger or smaller and the level's bottom strip no longer matches them (as on
//                           a phone whose screen is not 1080 pixels wide)
//   RUSKEL_HOST_ONLINE      "1"/"true" or "0"/"false"; default online
//   RUSKEL_HOST_LATENCY_MS  whole milliseconds a connection test takes; default 30
//   RUSKEL_HOST_ADS_FILE    the ad networks' settings file (simulated_ad_settings.h); default the asset
//                           "Configs/simulated_ads"
//   RUSKEL_HOST_DEMO_AD     "<network>:<format>", e.g. "ad_mob:rewarded": one second after the host
//                           starts, it shows that full-screen test ad by itself (for looking at it in
//                           the running game; no framework ad is involved)
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/host/native_host.h"
#include "engine/host/simulated_ad_settings.h"
#include "engine/render/display.h"

namespace Engine {

struct SimulatedHostSettings {
    // The view size the host reports; nullopt: the app's view (native_host.h), else kDefaultViewSize.
    std::optional<PixelSize> viewSize;
    bool online = true;
    std::chrono::milliseconds latency{30};
    // How the simulated ad networks behave (the built-in settings unless read from the file).
    SimulatedAdSettings ads;
    // A full-screen test ad to show by itself after start-up.
    std::optional<std::pair<SimulatedAdNetwork, SimulatedAdFormat>> demoAd;

    // The size answered without a setting and without a window: the app's view.
    static constexpr PixelSize kDefaultViewSize = kAppViewSize;

    static SimulatedHostSettings FromEnvironment();
};

// "<width>x<height>" with positive whole numbers, else nullopt.
std::optional<PixelSize> ParseViewSizeSetting(std::string_view text);
// "<network>:<format>" of a full-screen format, else nullopt.
std::optional<std::pair<SimulatedAdNetwork, SimulatedAdFormat>> ParseDemoAdSetting(std::string_view text);

}  // namespace Engine
