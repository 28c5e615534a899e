/*
 * Runs retry loops on a test clock and compares the times at which the processor is called with
 * worked-out schedules. A loop waits first and then attempts, lengthening the wait after each
 * failure, until an attempt succeeds or throws, Stop is asked, or the retrier is destroyed. The
 * tests after the schedule table check that each such ending leaves the retrier idle or silent,
 * and that no leftover state reaches the next loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "framework/ads/null_retrier.h"
#include "framework/ads/retrier.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::NullRetrier;
using Ovra::Internal::Retrier;

class RetrierTest : public AdClockTest {
protected:
    // A processor that notes the time of each attempt and succeeds at attempt `succeedAt` (1-based; 0 never).
    Ovra::Internal::IRetrier::Processor Attempts(std::vector<std::int64_t>& times, int succeedAt = 0) {
        // The time is noted before the size is compared, so the first attempt already counts as 1.
        // The vector is captured by reference and must outlive the loop that calls this.
        return [this, &times, succeedAt] {
            times.push_back(Now());
            return Engine::FromResult(succeedAt != 0 && static_cast<int>(times.size()) == succeedAt);
        };
    }
};

TEST_F(RetrierTest, AttemptTimesForSeveralParameterSets) {
    struct Case {
        float base, multiplier, limit;
        std::vector<double> jitter;
        std::vector<std::int64_t> times;  // ms from the start
    };
    // Each wait is the previous one times the multiplier, capped at the limit, plus the jitter in
    // seconds. In the first row the waits are 2, 4, 8, 10 and 10 s, as 16 is cut to 10. In the
    // fourth, 2 + 0.5, 4 + 0.999 and 8 + 0.25 s add up to 2500, 7499 and 15749 ms.
    const std::vector<Case> cases{
        {2, 2, 10, {}, {2000, 6000, 14000, 24000, 34000}},
        {1, 3, 100, {}, {1000, 4000, 13000, 40000}},
        {5, 1, 5, {}, {5000, 10000, 15000}},
        {2, 2, 10, {0.5, 0.999, 0.25}, {2500, 7499, 15749}},
        {0.5, 0.5, 10, {}, {500, 750, 875}},
        {-3, std::nanf(""), -1, {0.01}, {10, 11, 12}},  // all treated as 0: one frame apart
    };
    for (const auto& c : cases) {
        // The previous case leaves its loop unfinished, and the table counts from 0, so the
        // scheduler and the clock both start afresh.
        scheduler.Reset();
        scheduler.SetClock(&clock);
        clock.SetMs(0);
        auto random = std::make_shared<ScriptedRandom>();
        random->units.assign(c.jitter.begin(), c.jitter.end());
        Retrier retrier(c.base, c.multiplier, c.limit, random);
        std::vector<std::int64_t> times;
        auto loop = retrier.Process(Attempts(times));
        EXPECT_TRUE(retrier.IsProcessing());
        Advance(c.times.back());
        EXPECT_EQ(times, c.times) << c.base << " " << c.multiplier << " " << c.limit;
        EXPECT_FALSE(loop.IsCompleted());
    }
}

TEST_F(RetrierTest, ASuccessEndsTheLoopAndASecondProcessIsANoOp) {
    Retrier retrier(1, 2, 10, std::make_shared<ScriptedRandom>());
    std::vector<std::int64_t> times, others;
    auto loop = retrier.Process(Attempts(times, 2));
    auto second = retrier.Process(Attempts(others, 1));
    EXPECT_TRUE(second.IsCompleted());
    Advance(3000);
    // The waits are 1 s and then 2 s.
    EXPECT_EQ(times, (std::vector<std::int64_t>{1000, 3000}));
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_FALSE(retrier.IsProcessing());
    EXPECT_TRUE(others.empty());
    Advance(20000);
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(RetrierTest, StopWhileIdleChangesNothing) {
    Retrier retrier(1, 1, 1, std::make_shared<ScriptedRandom>());
    // A stop without a running loop must not be remembered, or the loop started below would end
    // before its first attempt.
    retrier.Stop();
    std::vector<std::int64_t> times;
    retrier.Process(Attempts(times));
    Advance(3000);
    EXPECT_EQ(times, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(RetrierTest, StopEndsTheRunningLoopAtItsNextWakeUp) {
    Retrier retrier(2, 1, 2, std::make_shared<ScriptedRandom>());
    std::vector<std::int64_t> times;
    auto loop = retrier.Process(Attempts(times));
    Advance(2500);
    retrier.Stop();
    // The attempt at 2000 is followed by a 2 s wait, so the next wake-up is at 4000. Stop does not
    // cut that wait short: at 3999 the loop is still pending, and at 4000 it ends without another
    // attempt.
    Advance(1499);
    EXPECT_FALSE(loop.IsCompleted());
    Advance(1);
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_EQ(times, (std::vector<std::int64_t>{2000}));
    EXPECT_FALSE(retrier.IsProcessing());
}

TEST_F(RetrierTest, AStopAskedDuringASuccessfulAttemptDoesNotStopTheNextLoop) {
    Retrier retrier(1, 1, 1, std::make_shared<ScriptedRandom>());
    Engine::TaskCompletionSource<bool> attempt;
    int calls = 0;
    auto loop = retrier.Process([&] {
        ++calls;
        return attempt.GetTask();
    });
    Advance(1000);
    ASSERT_EQ(calls, 1);
    retrier.Stop();  // asked while the attempt runs
    // The loop resumes inside this call and ends through success. The stop request is still unused
    // at that point and has to be dropped with the loop.
    attempt.SetResult(true);
    EXPECT_TRUE(loop.IsCompleted());

    std::vector<std::int64_t> times;
    retrier.Process(Attempts(times));
    Advance(2000);
    EXPECT_EQ(times.size(), 2u);  // the new loop runs on
}

TEST_F(RetrierTest, AProcessorThatThrowsEndsTheLoopAndLeavesTheRetrierIdle) {
    Retrier retrier(1, 1, 1, std::make_shared<ScriptedRandom>());
    auto loop = retrier.Process([]() -> Engine::Task<bool> { throw std::runtime_error("attempt failed"); });
    Advance(1000);
    ASSERT_TRUE(loop.IsCompleted());
    EXPECT_TRUE(loop.IsFaulted());
    EXPECT_FALSE(retrier.IsProcessing());
    std::vector<std::int64_t> times;
    retrier.Process(Attempts(times, 1));
    Advance(1000);
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(RetrierTest, ADestroyedRetrierStopsCallingItsProcessor) {
    // Declared outside the block because the processor writes to it and the loop's task outlives
    // the retrier. The wake-up due at 2000, after the destruction at 1500, finishes the task
    // without an attempt.
    std::vector<std::int64_t> times;
    Engine::Task<> loop;
    {
        Retrier retrier(1, 1, 1, std::make_shared<ScriptedRandom>());
        loop = retrier.Process(Attempts(times));
        Advance(1500);
    }
    Advance(5000);
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(loop.IsCompleted());
}

TEST(NullRetrierTest, NeverCallsTheProcessor) {
    NullRetrier retrier;
    int calls = 0;
    auto task = retrier.Process([&] {
        ++calls;
        return Engine::FromResult(false);
    });
    EXPECT_TRUE(task.IsCompleted());
    retrier.Stop();
    EXPECT_EQ(calls, 0);
}

}  // namespace
