#pragma once
// The analytics event a screen logs when a reported button is pressed: "track_click" with the
// parameter "button" (the button's name, "ok", "close", ...).
#include <string>
#include <utility>

#include "framework/analytics/analytics_event.h"

namespace Ruskel {

struct ClickEvent : Ovra::DynamicAnalyticsEvent {
    std::string Button;

    ClickEvent() = default;
    explicit ClickEvent(std::string button) : Button(std::move(button)) {}

    std::string EventName() const override { return "track_click"; }
    void WriteParameters(Ovra::AnalyticsParameters& out) const override { out.Set("button", Button); }
};

}  // namespace Ruskel
