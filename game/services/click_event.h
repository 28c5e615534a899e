#pragma once
// "track_click": a reported press of a screen's button, with the button's name.
#include <string>

#include "framework/analytics/analytics_event.h"

namespace Ruskel {

struct ClickEvent : Ovra::DynamicAnalyticsEvent {
    std::string Button;

    std::string EventName() const override { return "track_click"; }
    void WriteParameters(Ovra::AnalyticsParameters& out) const override { out.Set("button", Button); }
};

}  // namespace Ruskel
