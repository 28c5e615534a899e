/*
 * Reads events at the moment of the call: a dynamic event fills a new map on each request, and
 * CopyOf takes name and map so the source may change afterwards.
 */
#include "framework/analytics/analytics_event.h"

#include <utility>

#include "framework/analytics/analytics_utils.h"

namespace Ovra {

AnalyticsParameters DynamicAnalyticsEvent::Parameters() const { return AnalyticsUtils::ParseParameter(*this); }

AnalyticsEventImpl::AnalyticsEventImpl(std::string name, AnalyticsParameters parameters)
    : name_(std::move(name)), parameters_(std::move(parameters)) {}

AnalyticsEventImpl AnalyticsEventImpl::CopyOf(const IAnalyticsEvent& event) {
    return AnalyticsEventImpl(event.EventName(), event.Parameters());
}

}  // namespace Ovra
