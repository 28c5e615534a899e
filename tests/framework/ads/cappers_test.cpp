/*
 * Checks when the two cappers report themselves capped while a fake clock is moved by hand. One is
 * capped while it is locked or while the cooldown started by its last Cap runs; the other knows
 * only the lock, and its Cap releases it. The cooldown cases therefore share a clock fixture, and
 * the lock-only case runs without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/ads/capper.h"
#include "framework/ads/lock_capper.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::Capper;
using Ovra::Internal::LockCapper;

class CapperTest : public AdClockTest {};

TEST_F(CapperTest, CooldownsOfSeveralIntervals) {
    struct Case {
        float interval;
        std::int64_t cappedForMs;
    };
    // Intervals are turned into whole milliseconds: 0.0004 s is 0.4 ms and gives 0, so it caps no
    // more than zero, negative or NaN intervals do.
    const std::vector<Case> cases{{0.0f, 0},     {-5.0f, 0}, {std::nanf(""), 0}, {0.0004f, 0},
                                  {0.1f, 100},   {1.5f, 1500}, {30.0f, 30000}};
    for (const auto& c : cases) {
        Capper capper(c.interval);
        EXPECT_FALSE(capper.IsCapped()) << c.interval;
        capper.Cap();
        const std::int64_t start = Now();
        if (c.cappedForMs == 0) {
            EXPECT_FALSE(capper.IsCapped()) << c.interval;
            continue;
        }
        EXPECT_TRUE(capper.IsCapped()) << c.interval;
        // The end is exclusive: with 1.5 s the capper is still capped at 1499 ms and free at 1500
        // ms.
        clock.AdvanceMs(c.cappedForMs - 1);
        EXPECT_TRUE(capper.IsCapped()) << c.interval;
        clock.AdvanceMs(1);
        EXPECT_FALSE(capper.IsCapped()) << c.interval;
        EXPECT_EQ(Now() - start, c.cappedForMs);
    }
}

TEST_F(CapperTest, AnEarlierCapDoesNotEndALaterCooldown) {
    Capper capper(10.0f);
    capper.Cap();
    Advance(6000);
    capper.Cap();  // now the cooldown runs to 16 s
    Advance(4500);  // the first cap's 10 s are over
    EXPECT_TRUE(capper.IsCapped());
    // 6000 + 4500 + 5499 = 15999 ms, one short of the second cooldown's end.
    Advance(5499);
    EXPECT_TRUE(capper.IsCapped());
    Advance(1);
    EXPECT_FALSE(capper.IsCapped());
}

TEST_F(CapperTest, TheLockAndTheCooldownAreIndependent) {
    Capper capper(1.0f);
    capper.Lock();
    EXPECT_TRUE(capper.IsCapped());
    capper.Cap();
    capper.Unlock();
    EXPECT_TRUE(capper.IsCapped());  // still cooling
    clock.AdvanceMs(1000);
    EXPECT_FALSE(capper.IsCapped());
    capper.Lock();
    clock.AdvanceMs(5000);
    EXPECT_TRUE(capper.IsCapped());
    capper.Unlock();
    EXPECT_FALSE(capper.IsCapped());
}

TEST_F(CapperTest, AHugeIntervalCapsWithoutOverflow) {
    Capper capper(std::numeric_limits<float>::infinity());
    capper.Cap();
    // 2^39 ms is about 17 years.
    clock.AdvanceMs(std::int64_t{1} << 39);
    EXPECT_TRUE(capper.IsCapped());
}

TEST(LockCapperTest, CapsOnlyWhileLockedAndCapUnlocks) {
    LockCapper capper;
    EXPECT_FALSE(capper.IsCapped());
    capper.Cap();
    EXPECT_FALSE(capper.IsCapped());
    capper.Lock();
    EXPECT_TRUE(capper.IsCapped());
    capper.Cap();
    EXPECT_FALSE(capper.IsCapped());
    capper.Lock();
    capper.Unlock();
    EXPECT_FALSE(capper.IsCapped());
}

}  // namespace
