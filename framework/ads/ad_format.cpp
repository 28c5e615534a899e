/*
 * Translates formats to configuration ids and back by scanning one table; the analytics text comes
 * from AnalyticsUtils instead.
 */
#include "framework/ads/ad_format.h"

#include <array>
#include <utility>

#include "framework/analytics/analytics_utils.h"

namespace Ovra {
namespace {

// Null has no row, so both lookups fall through to their defaults for it. A format without a row
// would parse as Null.
constexpr std::array<std::pair<AdFormat, std::string_view>, 6> kIds{{
    {AdFormat::Banner, "banner"},
    {AdFormat::Rectangle, "rect"},
    {AdFormat::AppOpen, "app_open"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {AdFormat::Rewarded, "rewarded"},
}};

}  // namespace

AdFormat ParseAdFormatId(std::string_view id) {
    for (const auto& [format, name] : kIds) {
        // The match is exact, including case: "Banner" gives Null.
        if (name == id) return format;
    }
    return AdFormat::Null;
}

std::string ToConfigId(AdFormat format) {
    for (const auto& [known, name] : kIds) {
        if (known == format) return std::string(name);
    }
    return {};
}

std::string ToAnalyticsText(AdFormat format) { return AnalyticsUtils::ParseAdFormat(format); }

}  // namespace Ovra
