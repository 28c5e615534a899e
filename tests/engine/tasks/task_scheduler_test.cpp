/*
 * Steps the scheduler by hand and checks when its posted and timed work runs. Posted items, which
 * may come from worker threads, are drained by RunPosted, while delays and NextFrame waiters are
 * fired by RunTimers against the fixture's virtual clock; work added during either drain waits for
 * the next one. PumpUntil repeats such steps while moving the clock, and Reset throws away what is
 * queued along with the frames that waited on it.
 */
#include "engine/tasks/task_scheduler.h"

#include "engine/log/log.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "tests/engine/tasks/task_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Task;
using TaskTesting::Probe;
using TaskTesting::TaskTest;
using Log = std::vector<std::string>;

Task<> Tagged(Log* log, std::string tag, Task<> awaited) {
    co_await awaited;
    log->push_back(tag);
}

Task<> CountFrames(int* frames, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Engine::NextFrame();
        ++*frames;
    }
}

TEST_F(TaskTest, PostedItemsRunInOrderAtTheNextDrainAndItemsPostedMeanwhileWaitForTheNext) {
    Log log;
    auto& scheduler = Scheduler();
    // This item posts another while the drain is running. The new one is left for the following
    // RunPosted, so an item that keeps posting itself cannot hold a drain up for ever.
    scheduler.Post([&] {
        log.push_back("a");
        scheduler.Post([&] { log.push_back("posted by a"); });
    });
    scheduler.Post([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scheduler.PendingPosts(), 2u);
    scheduler.RunPosted();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(scheduler.PendingPosts(), 1u);
    scheduler.RunPosted();
    EXPECT_EQ(log, (Log{"a", "b", "posted by a"}));
}

TEST_F(TaskTest, AThrowingPostedItemIsLoggedAndTheRestStillRun) {
    Engine::LogCapture capture;
    Log log;
    Scheduler().Post([] { throw std::runtime_error("item failed"); });
    // An int carries no message, so its log line falls back to a fixed text; the third item shows
    // that neither throw ends the drain.
    Scheduler().Post([] { throw 7; });
    Scheduler().Post([&] { log.push_back("after"); });
    Scheduler().RunPosted();
    EXPECT_EQ(log, (Log{"after"}));
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "item failed");
    EXPECT_EQ(lines[1].text, "Unknown exception");
}

TEST_F(TaskTest, WorkersPostToTheMainThread) {
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            // Four threads post at once, but ranOn needs no lock, since push_back runs only inside
            // RunPosted on the main thread: 4 * 50 = 200 entries.
            for (int j = 0; j < 50; ++j) Scheduler().Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    }
    for (auto& worker : workers) worker.join();
    Scheduler().RunPosted();
    ASSERT_EQ(ranOn.size(), 200u);
    for (const auto& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(TaskTest, AWaitEndsWhenAnotherThreadPostsAndNotForTheMainThreadsOwnPosts) {
    using std::chrono::steady_clock;
    int ran = 0;
    Scheduler().Post([&] { ++ran; });
    // A post from the main thread itself is pending here and must not satisfy the wait; the
    // deadline is already reached, so the call returns false without a long block.
    EXPECT_FALSE(Scheduler().WaitForOtherThreads(steady_clock::now()));

    // The worker posts while the main thread waits; the wait ends long before its ten seconds.
    std::thread worker([&] { Scheduler().Post([&] { ++ran; }); });
    EXPECT_TRUE(Scheduler().WaitForOtherThreads(steady_clock::now() + std::chrono::seconds(10)));
    worker.join();
    Scheduler().RunPosted();
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(Scheduler().WaitForOtherThreads(steady_clock::now()));  // nothing is waiting any more
}

TEST_F(TaskTest, TheMainThreadIsTheOneRecorded) {
    EXPECT_TRUE(Scheduler().IsMainThread());
    bool onWorker = true;
    std::thread worker([&] { onWorker = Scheduler().IsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST_F(TaskTest, ADelayFiresAtTheFirstRunTimersAtOrAfterItsDeadline) {
    clock.SetMs(1000);
    Task<> delay = Engine::Delay(100);
    EXPECT_EQ(Scheduler().PendingTimers(), 1u);
    // The deadline is 1000 + 100 = 1100: at 1099 RunTimers leaves the delay pending, and one more
    // millisecond makes it due.
    clock.AdvanceMs(99);
    Scheduler().RunTimers();
    EXPECT_FALSE(delay.IsCompleted());
    clock.AdvanceMs(1);
    EXPECT_FALSE(delay.IsCompleted()) << "only RunTimers fires timers";
    Scheduler().RunTimers();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(Scheduler().PendingTimers(), 0u);
}

TEST_F(TaskTest, DueDelaysFireEarliestDeadlineFirstAndInCreationOrderForEqualDeadlines) {
    Log log;
    std::vector<Task<>> waiters;
    // Two pairs share a deadline and the list is out of deadline order, so both rules show: at 50
    // ms the 10 fires first, then the 30s and the 50s, each pair in creation order, and f60 stays
    // pending.
    for (const auto& [tag, ms] : std::vector<std::pair<std::string, int>>{
             {"a50", 50}, {"b30", 30}, {"c50", 50}, {"d30", 30}, {"e10", 10}, {"f60", 60}}) {
        waiters.push_back(Tagged(&log, tag, Engine::Delay(ms)));
    }
    clock.AdvanceMs(50);
    Scheduler().RunTimers();
    EXPECT_EQ(log, (Log{"e10", "b30", "d30", "a50", "c50"}));
    EXPECT_EQ(Scheduler().PendingTimers(), 1u);
}

TEST_F(TaskTest, DelayOfZeroOrLessIsAlreadyComplete) {
    for (int ms : {0, -5}) {
        Task<> delay = Engine::Delay(ms);
        EXPECT_TRUE(delay.IsCompleted()) << ms;
    }
    EXPECT_EQ(Scheduler().PendingTimers(), 0u);
}

TEST_F(TaskTest, TimersAddedWhileTimersRunWaitForTheNextCall) {
    Log log;
    Task<> chained = [](Log* l, Engine::VirtualClock* c) -> Task<> {
        co_await Engine::Delay(10);
        l->push_back("first");
        // Made at 10 with a deadline of 20; the jump to 110 makes it overdue while RunTimers is
        // still on the stack.
        Task<> again = Engine::Delay(10);
        c->AdvanceMs(100);  // due at once, yet timers made during this call wait for the next one
        co_await again;
        l->push_back("second");
    }(&log, &clock);
    clock.AdvanceMs(10);
    Scheduler().RunTimers();
    EXPECT_EQ(log, (Log{"first"}));
    Scheduler().RunTimers();
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(TaskTest, NextFrameCompletesAtTheNextRunTimersOnly) {
    int frames = 0;
    Task<> counting = CountFrames(&frames, 3);
    // Draining posts does not count as a frame, so the counter must still be 0 afterwards.
    Scheduler().RunPosted();
    EXPECT_EQ(frames, 0);
    for (int expected = 1; expected <= 3; ++expected) {
        Scheduler().RunTimers();
        EXPECT_EQ(frames, expected) << "a NextFrame awaited during RunTimers waits for the next one";
    }
    EXPECT_TRUE(counting.IsCompleted());
    EXPECT_EQ(Scheduler().PendingTimers(), 0u);
}

TEST_F(TaskTest, PumpUntilStopsAsSoonAsDoneAndEndsExactlyAtTheLimitOtherwise) {
    Task<> delay = Engine::Delay(3000);
    // The pump tests done again after its last step, so a delay that falls due exactly at the
    // limit still counts as success.
    EXPECT_TRUE(Scheduler().PumpUntil([&] { return delay.IsCompleted(); }, 3000, clock));
    EXPECT_EQ(clock.NowMs(), 3000) << "the last step is cut short to land on the limit";

    Task<> never = Engine::Delay(10000);
    int calls = 0;
    const auto done = [&] {
        ++calls;
        return never.IsCompleted();
    };
    // The limit is relative to the clock's present 3000. With steps of 30 the last one shrinks to
    // 10, ending at 3100.
    EXPECT_FALSE(Scheduler().PumpUntil(done, 100, clock, 30));
    EXPECT_EQ(clock.NowMs(), 3100);
    EXPECT_EQ(calls, 5) << "at 0, 30, 60, 90 and 100";
}

TEST_F(TaskTest, PumpUntilRunsPostedWorkToo) {
    bool ran = false;
    Scheduler().Post([&] { ran = true; });
    // Even a limit of 0 lets posted work run before the pump gives up, and the clock does not
    // move.
    EXPECT_TRUE(Scheduler().PumpUntil([&] { return ran; }, 0, clock));
    EXPECT_EQ(clock.NowMs(), 0);
    // A step of 0 would never bring the clock to the limit, so it is refused with a throw.
    EXPECT_THROW(Scheduler().PumpUntil([] { return false; }, 10, clock, 0), std::invalid_argument);
}

TEST_F(TaskTest, ResetAbandonsTimersAndNextFrameWaitersAndDropsPostsAndTheClock) {
    int destroyed = 0;
    bool posted = false;
    Task<> waitingDelay = [](int* counter) -> Task<> {
        Probe probe(counter);
        co_await Engine::Delay(50);
        ADD_FAILURE() << "never resumed";
    }(&destroyed);
    Task<> waitingFrame = [](int* counter) -> Task<> {
        Probe probe(counter);
        co_await Engine::NextFrame();
        ADD_FAILURE() << "never resumed";
    }(&destroyed);
    Scheduler().Post([&] { posted = true; });
    // A NextFrame waiter counts as a pending timer just as a delay does.
    EXPECT_EQ(Scheduler().PendingTimers(), 2u);

    Scheduler().Reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(waitingDelay.IsAbandoned());
    EXPECT_TRUE(waitingFrame.IsAbandoned());
    EXPECT_EQ(Scheduler().PendingTimers(), 0u);
    EXPECT_EQ(Scheduler().PendingPosts(), 0u);
    Scheduler().RunOnce();
    EXPECT_FALSE(posted);
    EXPECT_NE(&Scheduler().GetClock(), &clock);
}

TEST_F(TaskTest, ResetAlsoDropsWhatTheDestroyedFramesQueue) {
    int destroyed = 0;
    // The destructor runs while Reset is destroying the waiting frame, and adds a post and a
    // forgotten coroutine with a timer of its own. Reset has to go on until such late arrivals are
    // gone as well. destroyed ends at 1 because only the forgotten coroutine holds a Probe.
    struct QueueOnDestruction {
        int* destroyed;
        ~QueueOnDestruction() {
            // A local whose destructor starts more work while the frame is torn down.
            Engine::TaskScheduler::Current().Post([] { ADD_FAILURE() << "dropped by the same Reset"; });
            Engine::Forget([](int* counter) -> Task<> {
                Probe probe(counter);
                co_await Engine::Delay(5);
            }(destroyed));
        }
    };
    Task<> waiting = [](int* counter) -> Task<> {
        QueueOnDestruction queue{counter};
        co_await Engine::Delay(50);
    }(&destroyed);
    Scheduler().Reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Scheduler().PendingTimers(), 0u);
    EXPECT_EQ(Scheduler().PendingPosts(), 0u);
}

TEST_F(TaskTest, SetClockNullSelectsTheBuiltInSteadyClock) {
    EXPECT_EQ(&Scheduler().GetClock(), &clock);
    clock.SetMs(42);
    EXPECT_EQ(Scheduler().NowMs(), 42);
    // Null does not leave the scheduler without a clock; it switches to one the scheduler
    // supplies.
    Scheduler().SetClock(nullptr);
    EXPECT_NE(&Scheduler().GetClock(), &clock);
    EXPECT_NE(dynamic_cast<Engine::SteadyClock*>(&Scheduler().GetClock()), nullptr);
}

}  // namespace
