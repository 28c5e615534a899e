#pragma once
// The current time and the start of the current day, in whole Unix seconds (64-bit).
#include <cstdint>
#include <string_view>

#include "framework/service.h"

namespace Ruskel {

struct ITimeManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "ITimeManager";

    // The current instant; Now() and UtcNow() give the same number, the zone only matters for the days.
    virtual std::int64_t Now() const = 0;
    virtual std::int64_t UtcNow() const = 0;
    // The instant of the last local midnight.
    virtual std::int64_t DateNow() const = 0;
    // The instant of the last UTC midnight.
    virtual std::int64_t UtcDateNow() const = 0;
};

}  // namespace Ruskel
