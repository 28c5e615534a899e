/*
 * Answers from the system clock and the C library's local time conversion, and keeps no state.
 */
#include "game/services/wall_clock.h"

#include <chrono>
#include <ctime>

namespace Ruskel {

std::int64_t SystemWallClock::UnixSeconds() const {
    const auto now = std::chrono::system_clock::now();
    return std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::int64_t SystemWallClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant that cannot be converted is answered as UTC, with offset 0.
    if (localtime_r(&instant, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace Ruskel
