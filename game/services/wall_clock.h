#pragma once
// The wall clock behind the time service: the current instant and the local zone's distance from UTC.
// The time service reads it once per answer, so tests run on fixed instants and zones.
#include <cstdint>

namespace Ruskel {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Whole seconds since 1970-01-01 00:00 UTC, the fraction dropped.
    virtual std::int64_t UnixSeconds() const = 0;
    // Seconds to add to UTC to get the local time at that instant (daylight saving included).
    virtual std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

// The system clock and the process's time zone (TZ).
class SystemWallClock final : public IWallClock {
public:
    std::int64_t UnixSeconds() const override;
    std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

}  // namespace Ruskel
