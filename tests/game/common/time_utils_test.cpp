/*
 * Checks the clock text made from a number of seconds, with rows on both sides of each point where
 * the format changes.
 */
#include "game/common/time_utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct TimeCase {
    int seconds;
    std::string expected;
};

class GetTimeString : public ::testing::TestWithParam<TimeCase> {};

TEST_P(GetTimeString, Formats) {
    EXPECT_EQ(Ruskel::TimeUtils::GetTimeString(GetParam().seconds), GetParam().expected) << GetParam().seconds;
}

// The hour part appears only when it is not zero: 3725 is 1 * 3600 + 2 * 60 + 5, so "01:02:05",
// while 125 stays "02:05". The largest int leaves 11647 seconds after whole days, which is
// "03:14:07". The smallest int has no positive counterpart, so its row rules out negating the
// input first.
INSTANTIATE_TEST_SUITE_P(Cases, GetTimeString,
                         ::testing::Values(TimeCase{0, "00:00"}, TimeCase{59, "00:59"}, TimeCase{60, "01:00"},
                                           TimeCase{125, "02:05"}, TimeCase{3599, "59:59"}, TimeCase{3600, "01:00:00"},
                                           TimeCase{3725, "01:02:05"}, TimeCase{86399, "23:59:59"},
                                           // Whole days are dropped.
                                           TimeCase{86400, "00:00"}, TimeCase{86400 + 3725, "01:02:05"},
                                           TimeCase{std::numeric_limits<int>::max(), "03:14:07"},
                                           // A countdown that ran past its end shows zero.
                                           TimeCase{-1, "00:00"}, TimeCase{-3725, "00:00"},
                                           TimeCase{std::numeric_limits<int>::min(), "00:00"}));

}  // namespace
