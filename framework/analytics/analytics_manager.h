#pragma once
// The analytics service: a stack of screen names and events. Main thread only.
#include <string>
#include <string_view>

#include "framework/analytics/analytics_event.h"
#include "framework/service.h"

namespace Ovra {

struct IAnalyticsManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraIAnalyticsManager";

    virtual void PushScreen(const std::string& screenName) = 0;
    virtual void PopScreen() = 0;
    virtual void PopAllScreens() = 0;
    // An event without parameters, logged under the name as given (never mapped).
    virtual void LogEvent(const std::string& name) = 0;
    // The event's name and parameters are read during the call.
    virtual void LogEvent(const IAnalyticsEvent& event) = 0;
};

}  // namespace Ovra
