/*
 * Splits events on the name's prefix; the name is read once for both the test and the unmapped
 * copy, and whatever Map throws passes on to the caller.
 */
#include "framework/analytics/analytics_parser.h"

#include <utility>

#include "framework/analytics/analytics_utils.h"

namespace Ovra {

DefaultAnalyticsParser::DefaultAnalyticsParser(AnalyticsConfig config) : config_(std::move(config)) {}

std::vector<AnalyticsEventImpl> DefaultAnalyticsParser::Parse(const IAnalyticsEvent& event) {
    const std::string name = event.EventName();
    if (AnalyticsUtils::IsLibraryEvent(name)) return config_.Map(event);
    std::vector<AnalyticsEventImpl> out;
    out.emplace_back(name, event.Parameters());
    return out;
}

}  // namespace Ovra
