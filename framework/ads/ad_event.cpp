/*
 * Turns the event's two public fields into analytics text when asked, through the ToAnalyticsText
 * overloads.
 */
#include "framework/ads/ad_event.h"

#include "framework/analytics/analytics_utils.h"

namespace Ovra {

std::string AdEvent::EventName() const { return AnalyticsUtils::MakeLibraryEvent("ad"); }

AnalyticsParameters AdEvent::Parameters() const {
    return {{"format", ToAnalyticsText(Format)}, {"result", ToAnalyticsText(Result)}};
}

}  // namespace Ovra
