#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "game/services/default_time_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FixedWallClock;

constexpr std::int64_t kDay = 86400;
// 2024-03-10 00:00:00 UTC.
constexpr std::int64_t kMidnight = 1710028800;

struct DayCase {
    const char* name;
    std::int64_t now;
    std::int64_t offset;
    std::int64_t date;
    std::int64_t utcDate;
};

class TimeManagerDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(TimeManagerDays, DayFormsStartAtTheLastMidnight) {
    const DayCase& c = GetParam();
    DefaultTimeManager time(std::make_shared<FixedWallClock>(c.now, c.offset));
    EXPECT_EQ(time.Now(), c.now);
    EXPECT_EQ(time.UtcNow(), c.now);
    EXPECT_EQ(time.DateNow(), c.date);
    EXPECT_EQ(time.UtcDateNow(), c.utcDate);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, TimeManagerDays,
    ::testing::Values(
        DayCase{"utc_half_minute_past_midnight", kMidnight + 30, 0, kMidnight, kMidnight},
        // UTC+2 at 00:00:30 local time: local midnight is two hours before UTC midnight.
        DayCase{"east_half_minute_past_local_midnight", kMidnight - 2 * 3600 + 30, 2 * 3600, kMidnight - 2 * 3600,
                kMidnight - kDay},
        // UTC-5 at 02:00 UTC is 21:00 of the day before.
        DayCase{"west_evening_of_the_day_before", kMidnight + 2 * 3600, -5 * 3600, kMidnight - kDay + 5 * 3600,
                kMidnight},
        // UTC+5:45, one second before local midnight.
        DayCase{"quarter_hour_zone", kMidnight + kDay - (5 * 3600 + 45 * 60) - 1, 5 * 3600 + 45 * 60,
                kMidnight - (5 * 3600 + 45 * 60), kMidnight},
        // Beyond 2038: 64-bit seconds.
        DayCase{"after_2038", std::int64_t{4102444800} + 61, 0, 4102444800, 4102444800},
        DayCase{"before_1970", -30, 0, -kDay, -kDay}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// A clock that moves one second on every reading, from just before midnight.
class SteppingClock final : public IWallClock {
public:
    std::int64_t UnixSeconds() const override { return next_++; }
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return 0; }

private:
    mutable std::int64_t next_ = kMidnight - 1;
};

TEST(TimeManager, DayComesFromOneClockReading) {
    auto clock = std::make_shared<FixedWallClock>(kMidnight + 10, 0);
    DefaultTimeManager time(clock);
    time.DateNow();
    time.UtcDateNow();
    EXPECT_EQ(clock->reads, 2);

    // Reading just before midnight: the day is the one that is ending, never a mix of both readings.
    DefaultTimeManager stepping(std::make_shared<SteppingClock>());
    EXPECT_EQ(stepping.DateNow(), kMidnight - kDay);
    EXPECT_EQ(stepping.UtcDateNow(), kMidnight);
}

// The system clock in fixed POSIX zones (no zone database needed).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(SystemWallClock, ReadsTheZoneOffset) {
    const SystemWallClock clock;
    {
        ScopedTimeZone zone("UTC0");
        EXPECT_EQ(clock.UtcOffsetSeconds(kMidnight), 0);
    }
    {
        ScopedTimeZone zone("EST5");
        EXPECT_EQ(clock.UtcOffsetSeconds(kMidnight), -5 * 3600);
    }
    {
        ScopedTimeZone zone("IST-5:30");
        EXPECT_EQ(clock.UtcOffsetSeconds(kMidnight), 5 * 3600 + 30 * 60);
    }
    EXPECT_GT(clock.UnixSeconds(), kMidnight);
}

}  // namespace
}  // namespace Ruskel
