#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Ovra {

// The kinds of ad. The configuration id is the text the ads configuration names a format by.
enum class AdFormat : std::int32_t {
    Banner = 0,                // "banner"
    Rectangle = 1,             // "rect"
    AppOpen = 2,               // "app_open"
    Interstitial = 3,          // "interstitial"
    RewardedInterstitial = 4,  // "rewarded_interstitial"
    Rewarded = 5,              // "rewarded"
    Null = 6,                  // any other id, or none
};

// The format named by a configuration id; Null for any other text.
AdFormat ParseAdFormatId(std::string_view id);
// The configuration id of the format; "" for Null (and any value outside the enum).
std::string ToConfigId(AdFormat format);
// The text analytics events carry: "app_open", "interstitial", "rewarded_interstitial", "rewarded";
// "null" for the banner kinds and Null.
std::string ToAnalyticsText(AdFormat format);

}  // namespace Ovra
