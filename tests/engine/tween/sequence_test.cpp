/*
 * Exercises sequences: timelines that hold tweens, pauses, callbacks and other sequences, and play
 * them as one tween. Each test builds a timeline, hands it to the fixture's runner and moves time
 * by hand with Step, then compares the target floats and the log of callbacks. The cases go from
 * placing items to looping, killing, nesting and restarting. A sequence can be built up only until
 * it has started, and a tween inside one is driven by its holder rather than by its own handle.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Sequences that are never given to the fixture's runner stay on the default one. Their
    // setters refer to this fixture's floats, so they must be gone before it is destroyed.
    void TearDown() override { TweenRunner::Default().DropAll(); }

    // The tween keeps references to the target, which therefore has to outlive it. The start value
    // comes from the getter when the tween begins, not when it is built. Linear easing lets the
    // tests work out values by plain proportion.
    Tween Linear(float& target, float to, float duration) {
        return Tween::To([&target] { return target; }, [&target](float v) { target = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Mark(std::string text) {
        return [this, text] { log.push_back(text); };
    }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) runner.Update(dt);
    }

    TweenRunner runner;
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 1, 1))          // a: 0 .. 1 s
                     .Join(Linear(b, 1, 0.5f))         // b: 0 .. 0.5 s
                     .Append(Linear(a, 3, 1))          // a: 1 .. 2 s, from where the first move ended
                     .Insert(0.25f, Linear(c, 1, 0.5f))  // c: 0.25 .. 0.75 s
                     .Join(Linear(d, 1, 0.25f))          // d: 0.25 .. 0.5 s
                     .SetRunner(runner);
    // Insert and the Join after it stay within the first two seconds, so they do not lengthen the
    // timeline.
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    // At 0.375 s, b is at 0.375 / 0.5 = 0.75, c at 0.125 / 0.5 = 0.25 and d at 0.125 / 0.25 = 0.5.
    Step(0.375f);
    EXPECT_FLOAT_EQ(a, 0.375f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    Step(0.625f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(d, 1);
    // 1.5 s is halfway through the second move, which runs from 1 to 3.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsAndCallbacksFireAtTheirTimes) {
    bool completed = false;
    Sequence s = Sequence::Create()
                     .AppendCallback(Mark("start"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("half"))
                     .Append(Linear(a, 1, 0.5f))
                     .AppendCallback(Mark("end"))
                     .InsertCallback(0.75f, Mark("inside"))
                     .OnComplete([&] { completed = true; })
                     .SetRunner(runner);
    // Callbacks take no time: only the interval and the tween count, 0.5 s each.
    EXPECT_FLOAT_EQ(s.FullDuration(), 1);
    // Building runs nothing, not even the callback at time zero; that waits for the first update.
    EXPECT_TRUE(log.empty());
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Time is now exactly 0.5 s, and a callback fires when its time is reached, not only once it
    // has passed.
    Step(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half"}));
    // This callback was added last but sits at 0.75 s, so it runs before "end".
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "inside"}));
    EXPECT_FALSE(completed);
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "inside", "end"}));
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, ItemsAtTheSameTimeRunInTheOrderAdded) {
    // A callback placed before a tween at the same time runs before the tween reads its start value.
    Sequence::Create()
        .AppendCallback([this] { a = 5; })
        .Append(Linear(a, 10, 1))
        .SetRunner(runner);
    // Halfway from 5 to 10 is 7.5. Reading the start before the callback ran would give 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 7.5f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverything) {
    Sequence s =
        Sequence::Create().Append(Linear(a, 1, 1)).AppendCallback(Mark("end")).PrependInterval(0.5f).SetRunner(runner);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // The tween now begins at 0.5 s, so at this moment it is still at its start value.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, ZeroLengthSequenceRunsItsCallbacksOnTheFirstUpdate) {
    bool completed = false;
    Sequence::Create()
        .AppendInterval(0)
        .AppendCallback(Mark("x"))
        .OnComplete([&] { completed = true; })
        .SetRunner(runner);
    EXPECT_TRUE(log.empty());
    // An update of zero seconds is enough to start the sequence, run its callback and complete it.
    Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, DelayAndLoopsCountInTheFullDuration) {
    // The dialog transitions: 0.1 s fade then a 0.3 s scale, as one paused sequence.
    Sequence s = Sequence::Create().Append(Linear(a, 1, 0.1f)).Append(Linear(b, 1, 0.3f)).Pause();
    EXPECT_FLOAT_EQ(s.FullDuration(), 0.4f);
    // This one stays on the default runner, which the test never advances, so it does not disturb
    // a below.
    Sequence looped =
        Sequence::Create().Append(Linear(a, 1, 0.2f).SetLoops(2, LoopType::Yoyo)).SetLoops(4).SetDelay(0.5f);
    // Duration covers one pass of the timeline, including the nested tween's own loops: 2 x 0.2 s.
    // FullDuration adds the sequence's loops and delay: 4 x 0.4 + 0.5 = 2.1 s.
    EXPECT_FLOAT_EQ(looped.Duration(), 0.4f);
    EXPECT_FLOAT_EQ(looped.FullDuration(), 2.1f);
    // Paused, it waits.
    s.SetRunner(runner);
    Step(1);
    EXPECT_FLOAT_EQ(a, 0);
    s.Play();
    Step(0.1f);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, RestartLoopsReturnNestedTweensToTheirStartValues) {
    // The tutorial pattern: a step, a move, a pause; looped for ever.
    a = 2;
    int starts = 0;
    Sequence::Create()
        .AppendCallback([&] { ++starts; })
        .Append(Linear(a, 4, 1))
        .Append(Linear(a, 0, 1))
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetRunner(runner);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 3);
    Step(1);
    EXPECT_FLOAT_EQ(a, 2);  // second move, from 4 halfway to 0
    Step(1);                // 2.5 s: the second loop begins, from the first start value again
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(a, 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 3);
    // One update spans three whole loops of 2.5 s. Each must still run its callback, taking starts
    // from 2 to 5, and a ends at the same point of the loop as before.
    Step(2.5f * 3);
    EXPECT_EQ(starts, 5);
    EXPECT_FLOAT_EQ(a, 3);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    int steps = 0;
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 1, 1))
                     .Append(Linear(b, 1, 1))
                     .SetLoops(2, LoopType::Yoyo)
                     .OnStepComplete([&] { ++steps; })
                     .SetRunner(runner);
    // The forward pass lasts 2 s, so 1.5 s is the middle of the b part. The return pass then runs
    // from 2 s to 4 s.
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1);  // 2.5 s: back over the b part
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1);  // 3.5 s: back over the a part
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    // The step callback fires at the end of each pass, the last one included.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessYoyoPulse) {
    // The idle pulse: 1 -> 1.3 -> 1 -> ... for ever.
    a = 1;
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 1.3f, 0.5f).SetEase(Ease::InOutSine))
                     .Append(Linear(a, 1, 0.5f).SetEase(Ease::InOutSine))
                     .SetLoops(-1)
                     .SetRunner(runner);
    // Steps of 0.25 s add up without rounding error in binary, so the tenth loop ends exactly on
    // the last one.
    for (int i = 0; i < 40; ++i) Step(0.25f);  // 10 s: 10 loops
    EXPECT_NEAR(a, 1, 1e-5f);
    Step(0.5f);
    EXPECT_NEAR(a, 1.3f, 1e-5f);
    // Half a loop later the pulse is at its peak, and the unfinished eleventh loop is not counted.
    EXPECT_EQ(s.CompletedLoops(), 10);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
    // The spike trap: a hit rollback inside step c kills the pop-up sequence.
    a = -0.8f;
    // Declared before it is built because the callback captures it by reference and needs the
    // finished handle when it runs.
    Sequence s;
    bool completed = false;
    s = Sequence::Create()
            .Append(Linear(a, -0.6f, 0.1f))
            .AppendInterval(0.2f)
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(Mark("after kill"))
            .Append(Linear(a, 0, 0.1f))
            .OnComplete([&] { completed = true; })
            .SetRunner(runner);
    // The step is longer than the whole 0.4 s timeline. The kill at 0.3 s therefore has to stop
    // the items that the same update would still reach, leaving a at -0.6 instead of 0.
    Step(1);
    EXPECT_FLOAT_EQ(a, -0.6f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRemainingCallbacks) {
    bool completed = false;
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 1, 1))
                     .AppendCallback(Mark("end step"))
                     .OnComplete([&] { completed = true; })
                     .SetRunner(runner);
    Step(0.25f);
    // Completing happens inside the call: the value jumps to its end, the callback still ahead
    // runs, then OnComplete, all without another update.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"end step"}));
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, KillWithoutCompleteLeavesNestedValuesWhereTheyAre) {
    Tween inner = Linear(a, 1, 1);
    Sequence s = Sequence::Create().Append(inner).AppendCallback(Mark("end")).SetRunner(runner);
    Step(0.5f);
    s.Kill();
    // Time goes on after the kill to show that neither the value nor the callback moves any more.
    Step(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheirSequence) {
    Tween inner = Linear(a, 1, 1);
    Sequence::Create().Append(inner).SetRunner(runner);
    // While nested, a tween ignores Pause and Kill on its own handle; it still reaches halfway and
    // stays active.
    inner.Pause();
    inner.Kill();
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(inner.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeNested) {
    LogCapture capture;
    Tween started = Linear(a, 1, 1).SetRunner(runner);
    // One update is enough to make this tween count as started, and a started tween can no longer
    // be nested.
    Step(0.1f);
    Tween held = Linear(b, 1, 1);
    Sequence first = Sequence::Create().Append(held);
    Sequence s = Sequence::Create();
    // Four refusals with one warning each: a tween already started, one already held by another
    // sequence, the sequence itself, and an empty handle. None of them adds any length.
    s.Append(started).Append(held).Append(s).Append(Tween{});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    // Nested sequences are fine, but a sequence cannot take its own holder.
    Sequence outer = Sequence::Create().Append(first);
    // A nested sequence may still grow before it starts, and its holder's length follows: held and
    // the new tween make 2 s.
    first.Append(Linear(a, 1, 1));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
}

TEST_F(SequenceTest, ANestedTweenPlaysOneLoopInsteadOfForever) {
    LogCapture capture;
    Tween inner = Linear(a, 1, 0.5f).SetLoops(-1);
    Sequence s = Sequence::Create().Append(inner).AppendCallback(Mark("end")).SetRunner(runner);
    // Asking again for endless loops after nesting changes nothing and leaves the count at one
    // warning. An endless item would keep "end" from ever being reached.
    inner.SetLoops(-1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_FLOAT_EQ(s.FullDuration(), 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, ASequenceCannotChangeOnceStarted) {
    LogCapture capture;
    Sequence s = Sequence::Create().Append(Linear(a, 1, 1)).SetRunner(runner);
    Step(0.1f);
    // The append is refused with a warning, so the length stays at 1 s.
    s.Append(Linear(b, 1, 1));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner = Sequence::Create().Append(Linear(a, 1, 0.5f)).AppendCallback(Mark("inner end"));
    Sequence::Create().AppendInterval(0.5f).Append(inner).Append(Linear(b, 1, 0.5f)).SetLoops(2).SetRunner(runner);
    // Each loop lasts 1.5 s: a pause up to 0.5 s, the inner sequence up to 1 s, then b. At 0.75 s
    // a is halfway.
    Step(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end"}));
    Step(0.4f);
    EXPECT_FLOAT_EQ(b, 0.8f);
    // The total is 2.5 s, 1 s into the second loop: the inner sequence has just ended again, while
    // b is back at 0 and about to start.
    Step(1.1f);  // second loop: rewound and played again
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0, 1e-6f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end", "inner end"}));
}

TEST_F(SequenceTest, RestartGoesBackToTheBeginningDelaysIncluded) {
    // The swipe hand re-enabled mid-swipe.
    a = 0;
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 5, 1).SetRelative())
                     .Append(Linear(a, -5, 0.1f).SetRelative())
                     .AppendInterval(0.5f)
                     .SetLoops(-1)
                     .SetDelay(0.2f)
                     .SetRunner(runner);
    // After the 0.2 s delay, 0.5 s of the move have played: half of 5.
    Step(0.7f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    s.Pause();
    // Restart puts the start value back and also lifts the pause, since the following steps play
    // on. The delay is waited out again before a moves.
    s.Restart();
    EXPECT_FLOAT_EQ(a, 0);
    Step(0.2f);
    EXPECT_FLOAT_EQ(a, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 2.5f);
}

TEST_F(SequenceTest, ACallbackThatStartsANewTween) {
    Sequence::Create()
        .AppendInterval(0.5f)
        .AppendCallback([&] { Linear(b, 1, 1).SetRunner(runner); })
        .SetRunner(runner);
    // The new tween joins the runner while that runner is updating. It gets none of this update's
    // time and starts counting with the next one.
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

}  // namespace
}  // namespace Engine
