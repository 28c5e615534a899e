#pragma once
#include <cstdint>

namespace Ovra::Internal {

// Seconds from the ads configuration as whole milliseconds of the engine clock, truncated toward
// zero. A negative or NaN value is 0 (no cooldown, no pause); a huge one stops at kMaxAdMs.
std::int64_t SecondsToMs(double seconds);

// About 31 years: longer than any run, short enough that now + it cannot overflow.
inline constexpr std::int64_t kMaxAdMs = std::int64_t{1} << 40;

}  // namespace Ovra::Internal
