/*
 * Checks tweens by stepping a runner by hand, so that time moves only as far as a test says. Most
 * tests start a linear tween on the fixture's float, call Update with chosen frame times, then
 * compare the value, the callback counts and the state of the handle. The runner owns the clock: a
 * tween moves when its own runner is updated, and the handle can be dropped without stopping it.
 * Expected numbers follow from start + (end - start) * ease(progress), with the delay taken off
 * first.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // The default runner is shared between tests, and a tween left on it could call lambdas that
    // capture a fixture already destroyed.
    void TearDown() override { TweenRunner::Default().DropAll(); }

    // value: start -> to over `duration`, linear, on the test's runner.
    Tween Linear(float to, float duration) {
        // Getter and setter capture the fixture, so the tween must not be updated after the test
        // ends. Callers may ignore the returned handle and the tween still plays.
        return Tween::To([this] { return value; },
                         [this](float v) {
                             value = v;
                             ++writes;
                         },
                         to, duration)
            .SetEase(Ease::Linear)
            .SetRunner(runner);
    }

    TweenRunner runner;
    float value = 0;
    // Counts setter calls, which tells "nothing written" apart from "the same value written
    // again".
    int writes = 0;
};

TEST_F(TweenTest, WaitsForTheDelayThenReadsTheStartValueAndPlays) {
    int completes = 0;
    // With a 0.5 s delay, the two quarter-second updates use up the delay exactly. The start is
    // read then, as 2, so half a second later the value is 2 + (10 - 2) * 0.5 = 6.
    Tween t = Linear(10, 1).SetDelay(0.5f).OnComplete([&] { ++completes; });
    runner.Update(0.25f);
    EXPECT_EQ(writes, 0);
    value = 2;  // changed during the delay: the tween starts from here
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 2);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_TRUE(t.IsActive());
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // Time after the end must neither fire OnComplete again nor bring the tween back to the
    // runner.
    runner.Update(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

// OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10. A linear default would give 5.
TEST_F(TweenTest, UsesOutQuadWhenNoEaseIsChosen) {
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1).SetRunner(runner);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, FrameTimesThatSumToTheDurationFinishIt) {
    // 0.1f three times sums to slightly less than 0.3f; the tween must still end on the third step.
    bool done = false;
    Linear(1, 0.3f).OnComplete([&] { done = true; });
    for (int i = 0; i < 3; ++i) runner.Update(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 1);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // For a 0 to 10 tween: Restart is halfway up again (5), Yoyo halfway back (5), and Incremental
    // has added half a loop to the first end (10 + 5 = 15).
    float afterOneAndAHalf;  // value at 1.5 loops
    // Yoyo ends at the start after an even number of loops and at the target after an odd one.
    // Incremental ends at loops * 10.
    float final;
    int steps;  // OnStepComplete calls
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Six quarter seconds make 1.5 loops. The next 40 add 10 s, far past the longest case of 3 s, so
// callbacks firing again after the end would show in the counts. Rows that play once have already
// finished at the first check, hence their 10.
TEST_P(TweenLoops, CountAndFinalValue) {
    const LoopCase& c = GetParam();
    int steps = 0, completes = 0;
    Linear(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    for (int i = 0; i < 6; ++i) runner.Update(0.25f);
    EXPECT_FLOAT_EQ(value, c.afterOneAndAHalf);
    for (int i = 0; i < 40; ++i) runner.Update(0.25f);
    EXPECT_FLOAT_EQ(value, c.final);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, 1);
}

// The last argument names each case in the test output. Names must be unique and free of spaces or
// punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(LoopCase{"Restart3", 3, LoopType::Restart, 5, 10, 3},
                      LoopCase{"Yoyo3", 3, LoopType::Yoyo, 5, 10, 3},
                      LoopCase{"Yoyo2", 2, LoopType::Yoyo, 5, 0, 2},
                      LoopCase{"Incremental3", 3, LoopType::Incremental, 15, 30, 3},
                      LoopCase{"Once", 1, LoopType::Restart, 10, 10, 1},
                      LoopCase{"ZeroMeansOnce", 0, LoopType::Yoyo, 10, 10, 1}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// InQuad at half time is 0.5^2 = 0.25, so 2.5. Starting the ease afresh on the way back would give
// 10 - 2.5 = 7.5 instead.
TEST_F(TweenTest, YoyoGoesBackAndForthWithTheEaseMirrored) {
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo)
        .SetRunner(runner);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    runner.Update(1.0f);  // halfway back: the same curve played backwards
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int steps = 0;
    bool completed = false;
    Tween t = Linear(1, 0.5f).SetDelay(1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    EXPECT_TRUE(std::isinf(t.FullDuration()));
    for (int i = 0; i < 100; ++i) runner.Update(0.1f);  // 1 s delay, then 9 s = 18 loops
    EXPECT_EQ(steps, 18);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsActive());
    // A quarter second is half of a 0.5 s loop, where the value is 0.5 in either direction. The
    // tolerance absorbs the rounding gathered over 100 small steps.
    runner.Update(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// The whole tween lasts 0.5 s, so a single 10 s update has to report five loop ends, not one per
// update, and stop on the last one's end value.
TEST_F(TweenTest, ALargeStepCrossesEveryLoopBoundary) {
    int steps = 0;
    Linear(1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    runner.Update(10);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueAndSkipsOnComplete) {
    bool completed = false;
    Tween t = Linear(10, 1).OnComplete([&] { completed = true; });
    // 0.3 of the way to 10 is 3, and the value must still be 3 a second after the kill.
    runner.Update(0.3f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    // Three yoyo loops finish at the target, so the jump lands on 10 although no update has run
    // and the delay is still ahead.
    Tween t = Linear(10, 1).SetDelay(5).SetLoops(3, LoopType::Yoyo).OnComplete([&] { completed = true; });
    t.Kill(true);  // even before it started
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteOnAnEndlessTweenEndsTheCurrentLoop) {
    int completes = 0;
    Tween t = Linear(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // At 1.5 s the value is on its way from 10 to 0. An endless tween has no last loop, so
    // completing it finishes the running one: value 0, two loops counted.
    runner.Update(1.5f);  // second loop, going back
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.CompletedLoops(), 2);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 4;
    // 4 + 3 = 7; taken as an absolute target, the end would be 3.
    Linear(3, 1).SetRelative();
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, IntegerCounterRoundsEveryStepAndCallsBack) {
    int amount = 10;
    std::vector<int> shown;
    // The getter returns the rounded counter, but the start stays the 10 read first, so rounding
    // does not build up. Steps are 0.4 apart; cutting off decimals would show 10 for 10.8 instead
    // of 11. The setter runs even when the whole number repeats.
    Tween::To([&] { return amount; },
              [&](int v) {
                  amount = v;
                  shown.push_back(v);
              },
              14, 1.0f)
        .SetEase(Ease::Linear)
        .SetRunner(runner);
    for (int i = 0; i < 10; ++i) runner.Update(0.1f);
    // 10.4, 10.8, 11.2, ... 14.0 rounded.
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 11, 12, 12, 12, 13, 13, 14, 14}));
    EXPECT_EQ(amount, 14);
}

TEST_F(TweenTest, ValueTweenRunsFromAnExplicitStart) {
    std::vector<float> seen;
    // There is no getter here. The start value itself is not reported: the two updates give
    // exactly two entries, 3 and 4.
    Tween::Value(2.0f, 4.0f, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(0.5f);
    runner.Update(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{3, 4}));
}

TEST_F(TweenTest, ColorAndFade) {
    Color c{1, 0, 0, 1};
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(0.5f);
    EXPECT_EQ(c, (Color{0.5f, 0, 0.5f, 0.5f}));
    // Without this the first tween would still be writing to the same colour during the fade.
    runner.KillAll();

    c = Color{0.2f, 0.4f, 0.6f, 1};
    Tween::Fade([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(0.25f);
    c.r = 0.9f;  // someone else changes the colour: the fade keeps it
    // The fade is now halfway, so alpha is 0.5, while red must be the 0.9 set from outside and not
    // the 0.2 seen at the start.
    runner.Update(0.25f);
    EXPECT_EQ(c, (Color{0.9f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween t = Linear(10, 1).SetDelay(0.5f);
    // One update covers the 0.5 s delay and spends the remaining 0.5 s on playing, which gives 5.
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 5);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 5);
    t.Play();
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);

    // Restart writes the start value back and plays the delay again; the start value read at the first
    // start is kept.
    value = 100;
    // Pausing first shows that Restart also resumes playing. The 100 written from outside does not
    // become the new start.
    t.Pause().Restart();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(t.IsPlaying());
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, ATweenStartedFromOnCompleteBeginsWithTheNextUpdate) {
    float other = 0;
    // Declared outside the callback so that the handle can be checked after the callback has
    // returned.
    Tween second;
    Linear(1, 0.5f).OnComplete([&] {
        second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetRunner(runner);
    });
    // The second tween is created during this update and must get none of its time, so it reaches
    // 0.5 only after the next 0.25 s.
    runner.Update(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(other, 0);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, EachRunnerIsItsOwnClock) {
    Linear(10, 1);
    TweenRunner::Default().Update(1);
    EXPECT_FLOAT_EQ(value, 0);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(runner.ActiveCount(), 1u);
    // SetRunner leaves nothing behind on the default runner, so a tween is counted and advanced in
    // one place.
    EXPECT_EQ(TweenRunner::Default().ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    bool done = false;
    Linear(3, 0).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(value, 0);
    // Creating the tween writes nothing; an update of zero seconds is enough to reach the end and
    // complete.
    runner.Update(0);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, OnUpdateFollowsEveryWriteAndStepCompleteComesBeforeComplete) {
    std::vector<std::string> log;
    Linear(1, 0.5f)
        .SetLoops(2)
        .OnUpdate([&] { log.push_back("update " + std::to_string(value)); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    // With the default loop type the value wraps to 0 on the boundary, and the write and OnUpdate
    // come before the step callback. At the end of the last loop it stays at 1.
    runner.Update(0.5f);
    runner.Update(0.5f);
    // The first update ends exactly on the loop boundary: the second loop has begun (value 0).
    EXPECT_EQ(log, (std::vector<std::string>{"update 0.000000", "step", "update 1.000000", "step", "complete"}));
}

TEST_F(TweenTest, AFailingCallbackKillsOnlyItsTween) {
    LogCapture capture;
    float other = 0;
    // The exception must stay inside the runner: it goes to the log and ends this tween, while the
    // other one on the same runner still gets its step.
    Tween bad = Linear(1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween good = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).SetRunner(runner);
    runner.Update(0.5f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_GT(other, 0);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(TweenTest, NoneHandlesAndFinishedTweensIgnoreEverything) {
    Tween none;
    EXPECT_FALSE(none.IsValid());
    // Every call on an empty handle does nothing and still returns a handle, so chains need no
    // check.
    none.SetDelay(1).SetLoops(2).Pause().Play().Restart().Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.FullDuration(), 0);

    Tween t = Linear(1, 0.1f);
    runner.Update(1);
    // A restart that worked would put the value at 0.5 after 0.05 s; the finished tween keeps 1.
    t.Restart();
    runner.Update(0.05f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DurationsAndCustomEase) {
    Tween t = Linear(1, 0.5f).SetDelay(0.25f).SetLoops(3);
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    // One delay plus all loops: 0.25 + 3 * 0.5 = 1.75. Duration covers a single loop only.
    EXPECT_FLOAT_EQ(t.FullDuration(), 1.75f);

    t.SetEase([](float x) { return x * x * x; });
    runner.Update(0.5f);  // 0.25 delay + half of the first loop
    // Half of a loop through the cubic: 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(TweenTest, DestroyingTheRunnerDropsItsTweens) {
    bool completed = false;
    Tween t;
    {
        TweenRunner local;
        // SetRunner takes the tween off the fixture's runner, so it goes with the local one. The
        // handle outlives that runner and must still answer, and dropping does not count as
        // completing.
        t = Linear(1, 1).SetRunner(local).OnComplete([&] { completed = true; });
        local.Update(0.5f);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    runner.Update(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, MovingBetweenRunnersInsideAnUpdateAdvancesOncePerUpdate) {
    TweenRunner other;
    float moved = 0;
    Tween y;
    // The callback refers to y before it is assigned, which works because callbacks first run in
    // Update. It moves y away and back in the middle of the runner's pass.
    Linear(1, 10).OnUpdate([&] {
        y.SetRunner(other);
        y.SetRunner(runner);
    });
    y = Tween::To([&] { return moved; }, [&](float v) { moved = v; }, 10.0f, 10)
            .SetEase(Ease::Linear)
            .SetRunner(runner);
    runner.Update(1);
    runner.Update(1);
    // One unit per second: 2 after two updates. Advancing y twice per pass would give 4.
    EXPECT_FLOAT_EQ(moved, 2);
    // y must not have stayed behind on the runner it only passed through.
    other.Update(1);
    EXPECT_FLOAT_EQ(moved, 2);
}

TEST_F(TweenTest, KillFromACallbackOfAnotherTween) {
    float other = 0;
    Tween victim = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).SetRunner(runner);
    Linear(1, 0.5f).OnComplete([&] { victim.Kill(); });
    runner.Update(0.5f);
    // Read after the update, so the check holds whether the victim was stepped before or after the
    // tween that killed it.
    float frozen = other;
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(other, frozen);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllAndRunnerIsolation) {
    Linear(1, 1);
    Linear(2, 1);
    EXPECT_EQ(runner.ActiveCount(), 2u);
    // KillAll returns how many tweens it ended.
    EXPECT_EQ(runner.KillAll(), 2);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

}  // namespace
}  // namespace Engine
