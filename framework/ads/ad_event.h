#pragma once
#include <string>

#include "framework/ads/ad_format.h"
#include "framework/ads/ad_result.h"
#include "framework/analytics/analytics_event.h"

namespace Ovra {

// The library event "ovra_ad" logged after every show of a full-screen ad, with the parameters
// "format" and "result" (their analytics texts), read afresh on every call.
class AdEvent : public IAnalyticsEvent {
public:
    AdEvent() = default;
    AdEvent(AdFormat format, AdResult result) : Format(format), Result(result) {}

    std::string EventName() const override;
    AnalyticsParameters Parameters() const override;

    AdFormat Format = AdFormat::Null;
    AdResult Result = AdResult::Failed;
};

}  // namespace Ovra
