/*
 * Converts seconds to bounded whole milliseconds: 1.2345 gives 1234.
 */
#include "framework/ads/ad_time.h"

#include <cmath>

namespace Ovra::Internal {

std::int64_t SecondsToMs(double seconds) {
    if (std::isnan(seconds) || seconds <= 0.0) return 0;
    const double ms = std::trunc(seconds * 1000.0);
    // Compared as double, since casting an out-of-range value is undefined.
    if (ms >= static_cast<double>(kMaxAdMs)) return kMaxAdMs;
    return static_cast<std::int64_t>(ms);
}

}  // namespace Ovra::Internal
