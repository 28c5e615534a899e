#pragma once
// The parameters of a full-screen ad's load result, shared by "track_load_interstitial" and
// "track_load_rewarded": the network, whether it loaded, and the network's error code and text.
#include <cstdint>
#include <string>

#include "framework/ads/ad_load_result.h"
#include "framework/analytics/analytics_event.h"

namespace Ruskel {

struct LoadAdEvent : Ovra::DynamicAnalyticsEvent {
    std::string Network;
    bool Result = false;
    std::int32_t ErrorCode = 0;
    std::string ErrorMessage;

    void WriteParameters(Ovra::AnalyticsParameters& out) const override {
        out.Set("network", Network);
        out.Set("result", Result);
        out.Set("error_code", ErrorCode);
        out.Set("error_message", ErrorMessage);
    }

    void Assign(const Ovra::AdLoadResult& result) {
        Network = result.Network;
        Result = result.Result;
        ErrorCode = result.ErrorCode;
        ErrorMessage = result.ErrorMessage;
    }
};

}  // namespace Ruskel
