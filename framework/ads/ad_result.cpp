/*
 * Leaves the choice of text to AnalyticsUtils.
 */
#include "framework/ads/ad_result.h"

#include "framework/analytics/analytics_utils.h"

namespace Ovra {

std::string ToAnalyticsText(AdResult result) { return AnalyticsUtils::ParseAdResult(result); }

}  // namespace Ovra
