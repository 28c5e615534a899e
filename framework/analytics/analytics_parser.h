#pragma once
// Turns one logged event into the events to hand on: a game event stays as it is; a library event
// ("ovra_...") becomes what the mapping makes of it (possibly nothing).
#include <memory>
#include <vector>

#include "framework/analytics/analytics_config.h"
#include "framework/analytics/analytics_event.h"

namespace Ovra {

class IAnalyticsParser {
public:
    virtual ~IAnalyticsParser() = default;
    // Copies of the events to log, in order. Throws the mapping's errors (analytics_config.h).
    virtual std::vector<AnalyticsEventImpl> Parse(const IAnalyticsEvent& event) = 0;
};

class DefaultAnalyticsParser : public IAnalyticsParser {
public:
    explicit DefaultAnalyticsParser(AnalyticsConfig config);
    std::vector<AnalyticsEventImpl> Parse(const IAnalyticsEvent& event) override;

private:
    AnalyticsConfig config_;
};

}  // namespace Ovra
