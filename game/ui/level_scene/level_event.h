#pragma once
// The level analytics events of the level screen: "track_level" with the attempt's result and the
// zero-based level, and, when an attempt ends, its duration in milliseconds.
#include <string>
#include <utility>

#include "framework/analytics/analytics_event.h"

namespace Ruskel {

struct LevelEvent : Ovra::DynamicAnalyticsEvent {
    std::string Result;
    int Level = 0;

    LevelEvent() = default;
    LevelEvent(std::string result, int level) : Result(std::move(result)), Level(level) {}
    std::string EventName() const override { return "track_level"; }
    void WriteParameters(Ovra::AnalyticsParameters& out) const override {
        out.Set("result", Result);
        out.Set("level", Level);
    }
};

struct LevelEndedEvent : LevelEvent {
    int Duration = 0;  // milliseconds

    LevelEndedEvent() = default;
    LevelEndedEvent(std::string result, int level, int duration)
        : LevelEvent(std::move(result), level), Duration(duration) {}
    void WriteParameters(Ovra::AnalyticsParameters& out) const override {
        LevelEvent::WriteParameters(out);
        out.Set("duration", Duration);
    }
};

}  // namespace Ruskel
