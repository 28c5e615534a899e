#pragma once
#include <cstdint>
#include <string>

namespace Ovra {

// The outcome of one Show() of a full-screen ad.
enum class AdResult : std::int32_t {
    Failed = 0,          // a network ad failed to show; a guarded ad was not ready
    Canceled = 1,        // a rewarded kind closed without its reward
    Completed = 2,       // the show ran to its end
    NotInitialized = 3,  // a lazy ad has no configured ad yet
    NotConfigured = 4,   // only the simulated full-screen ad
    Capped = 5,          // a display cooldown, or another show running
    NoInternet = 6,      // the connectivity test before the show failed
    NotLoaded = 7,       // no ad was ready when the show was asked for
};

// "failed", "canceled", "completed", "not_initialized", "not_configured", "capped", "no_internet",
// "not_loaded"; "null" for a value outside the enum.
std::string ToAnalyticsText(AdResult result);

}  // namespace Ovra
