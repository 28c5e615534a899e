#pragma once
// "track_click": a screen's button was pressed; "button" names it.
#include <string>
#include <utility>

#include "framework/analytics/analytics_event.h"

namespace Ruskel {

class ClickEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    explicit ClickEvent(std::string button) : Button(std::move(button)) {}
    std::string EventName() const override { return "track_click"; }
    void WriteParameters(Ovra::AnalyticsParameters& out) const override { out.Set("button", Button); }

    std::string Button;
};

}  // namespace Ruskel
