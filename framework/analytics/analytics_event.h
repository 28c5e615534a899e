#pragma once
// Analytics events: a name and its parameters.
//
// A game event derives from DynamicAnalyticsEvent, gives its fixed name and writes its parameters; its
// Parameters() are read afresh on every call, so they follow the members' current values:
//
//   struct ClickEvent : Ovra::DynamicAnalyticsEvent {
//       std::string Button;
//       std::string EventName() const override { return "track_click"; }
//       void WriteParameters(Ovra::AnalyticsParameters& out) const override { out.Set("button", Button); }
//   };
//
// Library events are the framework's own; their names begin with "ovra_" (AnalyticsUtils).
#include <string>

#include "framework/analytics/analytics_value.h"

namespace Ovra {

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual AnalyticsParameters Parameters() const = 0;
};

class DynamicAnalyticsEvent : public IAnalyticsEvent {
public:
    AnalyticsParameters Parameters() const final;
    // Adds this event's parameters. A derived event that extends another calls the base's version
    // first; a key written later replaces the earlier value.
    virtual void WriteParameters(AnalyticsParameters& out) const = 0;
};

// A plain event with settable name and parameters: what the mapping makes, and the copy taken of an
// event that has to wait.
class AnalyticsEventImpl : public IAnalyticsEvent {
public:
    AnalyticsEventImpl() = default;
    AnalyticsEventImpl(std::string name, AnalyticsParameters parameters);
    // A copy of the event's name and parameters as they are now.
    static AnalyticsEventImpl CopyOf(const IAnalyticsEvent& event);

    std::string EventName() const override { return name_; }
    AnalyticsParameters Parameters() const override { return parameters_; }
    void SetEventName(std::string name) { name_ = std::move(name); }
    void SetParameters(AnalyticsParameters parameters) { parameters_ = std::move(parameters); }
    const AnalyticsParameters& ParameterMap() const { return parameters_; }

private:
    std::string name_;
    AnalyticsParameters parameters_;
};

}  // namespace Ovra
