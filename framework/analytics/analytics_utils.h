#pragma once
// Helpers of the analytics pipeline: library-event names, the parameters of a game event, and the
// texts of ad formats and results used in the library events' parameters.
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/analytics/analytics_event.h"

namespace Ovra::AnalyticsUtils {

inline constexpr std::string_view LibraryEventPrefix = "ovra_";

// "ovra_" + name.
std::string MakeLibraryEvent(std::string_view name);
bool IsLibraryEvent(std::string_view name);

// A new map with the event's parameters as they are now.
AnalyticsParameters ParseParameter(const DynamicAnalyticsEvent& event);

// By the enums' numbers (AdFormat: Banner 0, Rectangle 1, AppOpen 2, Interstitial 3,
// RewardedInterstitial 4, Rewarded 5, Null 6): "app_open", "interstitial", "rewarded_interstitial",
// "rewarded"; every other value "null".
std::string ParseAdFormat(int format);
// (AdResult: Failed 0, Canceled 1, Completed 2, NotInitialized 3, NotConfigured 4, Capped 5,
// NoInternet 6, NotLoaded 7): "failed", "canceled", "completed", "not_initialized", "not_configured",
// "capped", "no_internet", "not_loaded"; every other value "null".
std::string ParseAdResult(int result);

template <class E>
    requires std::is_enum_v<E>
std::string ParseAdFormat(E format) {
    return ParseAdFormat(static_cast<int>(format));
}
template <class E>
    requires std::is_enum_v<E>
std::string ParseAdResult(E result) {
    return ParseAdResult(static_cast<int>(result));
}

}  // namespace Ovra::AnalyticsUtils
