/*
 * Builds and recognises prefixed event names, collects a dynamic event's parameters into a map,
 * and turns enum numbers into fixed texts.
 */
#include "framework/analytics/analytics_utils.h"

namespace Ovra::AnalyticsUtils {

std::string MakeLibraryEvent(std::string_view name) {
    std::string out(LibraryEventPrefix);
    out.append(name);
    return out;
}

// Case matters and nothing need follow the prefix: "ovra_" alone passes, "Ovra_ad" does not.
bool IsLibraryEvent(std::string_view name) { return name.starts_with(LibraryEventPrefix); }

AnalyticsParameters ParseParameter(const DynamicAnalyticsEvent& event) {
    AnalyticsParameters parameters;
    event.WriteParameters(parameters);
    return parameters;
}

std::string ParseAdFormat(int format) {
    switch (format) {
        case 2: return "app_open";
        case 3: return "interstitial";
        case 4: return "rewarded_interstitial";
        case 5: return "rewarded";
        // Formats 0 and 1 land here too, so a banner reads the same as an unknown number.
        default: return "null";
    }
}

std::string ParseAdResult(int result) {
    switch (result) {
        case 0: return "failed";
        case 1: return "canceled";
        case 2: return "completed";
        case 3: return "not_initialized";
        case 4: return "not_configured";
        case 5: return "capped";
        case 6: return "no_internet";
        case 7: return "not_loaded";
        default: return "null";
    }
}

}  // namespace Ovra::AnalyticsUtils
