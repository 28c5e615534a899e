#pragma once
// "track_select_level": a level button was pressed; the level is zero-based.
#include <string>

#include "framework/analytics/analytics_event.h"

namespace Ruskel {

class SelectLevelEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    SelectLevelEvent(std::string button, int level) : Button(std::move(button)), Level(level) {}

    std::string EventName() const override { return "track_select_level"; }
    void WriteParameters(Ovra::AnalyticsParameters& out) const override {
        out.Set("button", Button);
        out.Set("level", static_cast<std::int32_t>(Level));
    }

    std::string Button;
    int Level = 0;
};

}  // namespace Ruskel
