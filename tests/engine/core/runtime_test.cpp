/*
 * Steps a Runtime through frames, mostly on a virtual clock, and checks stage order, frame times,
 * pumping, teardown and the main loop. Many tests append to one journal from hooks, components and
 * tasks, so its order is the order of the frame. RunFrame, PumpFrames and PumpUntil return by
 * themselves; Run returns after Quit, so tests that call it arrange for a hook or posted job to
 * quit. Only one Runtime may exist at a time, which is why some tests reset the fixture's before
 * building another.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

class RuntimeFrameTest : public RuntimeTest {
};

class Named : public Component {
public:
    Named(Journal& j, std::string tag) : journal_(j), tag_(std::move(tag)) {}

protected:
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update(float) override { journal_.push_back(tag_ + ".Update"); }

private:
    Journal& journal_;
    std::string tag_;
};

// Suspends at once, then is resumed by the frame's timer step, which falls between the Late and
// Render stages.
Task<> AfterNextFrame(Journal& journal) {
    co_await NextFrame();
    journal.push_back("timers");
}

TEST_F(RuntimeFrameTest, StagesRunInOrder) {
    // Registered in the reverse of stage order, so the journal cannot pass by following
    // registration order.
    runtime->AddFrameHook(FrameStage::Render, [&](float) { journal.push_back("render"); });
    runtime->AddFrameHook(FrameStage::Late, [&](float) { journal.push_back("late"); });
    runtime->AddFrameHook(FrameStage::Input, [&](float) {
        journal.push_back("input");
        // Posted work runs right after the input stage.
        TaskScheduler::Current().Post([&] { journal.push_back("posted"); });
    });
    Object* o = Object::Create("o");
    o->AddComponent<Named>(journal, "c");
    Task<> timer = AfterNextFrame(journal);
    Object* doomed = Object::Create("doomed");
    doomed->AddComponent<Probe>(journal, "d");
    Object::Destroy(doomed);
    // Drops what the probe wrote while being added, leaving just the entries of the frame under
    // test.
    journal.clear();

    runtime->RunFrame(1.0f / 60);
    // Destroy is deferred to the end of the frame, after rendering, and the doomed object gets no
    // Start or Update in the meantime.
    EXPECT_THAT(journal, ElementsAre("input", "posted", "c.Start", "c.Update", "late", "timers", "render",
                                     "d.OnDisable", "d.OnDestroy"));
    EXPECT_TRUE(timer.IsCompleted());
}

TEST_F(RuntimeFrameTest, DeltaTimeIsClampedAndSummed) {
    std::vector<float> seen;
    runtime->AddFrameHook(FrameStage::Late, [&](float dt) { seen.push_back(dt); });
    runtime->RunFrame(0.05f);
    runtime->RunFrame(120.0f);  // a stall: one long frame does not simulate minutes
    runtime->RunFrame(-1.0f);
    // 0.05 passes through, 120 is cut to 0.1 and -1 is raised to 0, so the total is 0.15; the
    // zero-length frame still counts as a frame.
    EXPECT_THAT(seen, ElementsAre(0.05f, 0.1f, 0.0f));
    EXPECT_FLOAT_EQ(runtime->DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(runtime->Time(), 0.15f);
    EXPECT_EQ(runtime->FrameCount(), 3u);
}

TEST_F(RuntimeFrameTest, RemovedHooksStopAndNewHooksWaitForTheNextFrame) {
    // Declared before the hook because the lambda reads it by reference, after AddFrameHook has
    // assigned it.
    int id = 0;
    id = runtime->AddFrameHook(FrameStage::Input, [&](float) {
        journal.push_back("once");
        runtime->RemoveFrameHook(id);
        runtime->AddFrameHook(FrameStage::Late, [&](float) { journal.push_back("added"); });
    });
    runtime->PumpFrames(2);
    // The Late hook added during Input skips the first frame although its stage is still to come;
    // otherwise "added" would appear twice.
    EXPECT_THAT(journal, ElementsAre("once", "added"));
}

TEST_F(RuntimeFrameTest, PumpUntilAdvancesTheVirtualClock) {
    Task<> wait = Delay(100);
    std::int64_t start = clock.NowMs();
    EXPECT_TRUE(runtime->PumpUntil([&] { return wait.IsCompleted(); }, 1000, 10));
    // A 100 ms delay at 10 ms a frame takes exactly 10 frames.
    EXPECT_EQ(clock.NowMs() - start, 100);
    EXPECT_EQ(runtime->FrameCount(), 10u);
    Task<> never = Delay(5000);
    EXPECT_FALSE(runtime->PumpUntil([&] { return never.IsCompleted(); }, 160));
    EXPECT_EQ(runtime->FrameCount(), 20u);
}

TEST_F(RuntimeFrameTest, PumpFramesKeepsTheVirtualClockInStep) {
    runtime->PumpFrames(60);
    // A frame is 16.67 ms, so the fraction has to be carried over: whole steps of 16 ms would end
    // at 960, and of 17 ms at 1020.
    EXPECT_EQ(clock.NowMs(), 1000);
    EXPECT_NEAR(runtime->Time(), 1.0f, 1e-4f);
}

TEST_F(RuntimeFrameTest, OnlyOneRuntimeAtATime) {
    EXPECT_EQ(&Runtime::Current(), runtime.get());
    EXPECT_THROW(Runtime{}, std::logic_error);
    runtime.reset();
    try {
        Runtime::Current();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No engine runtime");
    }
    Runtime again;  // a real clock this time
    // Pumping needs a virtual clock, so this throws even though the condition already holds.
    EXPECT_THROW(again.PumpUntil([] { return true; }, 10), std::logic_error);
}

TEST_F(RuntimeFrameTest, TeardownResetsTheScheduler) {
    Task<> pending = Delay(1000);
    runtime.reset();
    // The scheduler outlives the runtime, so a waiting task is abandoned and its timer dropped
    // instead of lingering into the next test.
    EXPECT_TRUE(pending.IsAbandoned());
    EXPECT_EQ(TaskScheduler::Current().PendingTimers(), 0u);
}

TEST_F(RuntimeFrameTest, RunLoopsUntilQuit) {
    runtime->SetTargetFrameRate(0);  // uncapped, no waiting
    int frames = 0;
    runtime->AddFrameHook(FrameStage::Late, [&](float) {
        if (++frames == 3) runtime->Quit();
    });
    runtime->Run();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(RuntimeFrameTest, RunHoldsItsFramesWhileTheGateIsShutAndCountsNoneOfThatTime) {
    // Needed before the assignment below, since make_unique builds the new runtime before the old
    // one would be released, and two cannot coexist.
    runtime.reset();
    runtime = std::make_unique<Runtime>(RuntimeOptions{true, &clock, 10.0f, 20});  // 50 ms a frame, barely clamped
    std::vector<std::uint64_t> framesSeenByGate;
    runtime->SetFrameGate([&] {
        framesSeenByGate.push_back(runtime->FrameCount());
        return framesSeenByGate.size() > 3;  // shut for the first three asks, 150 ms
    });
    std::vector<float> frameTimes;
    runtime->AddFrameHook(FrameStage::Late, [&](float dt) {
        frameTimes.push_back(dt);
        if (frameTimes.size() == 2) runtime->Quit();
    });
    runtime->Run();
    // The gate is asked before each frame: three refusals and the opening ask all see frame count
    // 0, and the ask for the second frame sees 1.
    EXPECT_THAT(framesSeenByGate, ElementsAre(0u, 0u, 0u, 0u, 1u));
    ASSERT_EQ(frameTimes.size(), 2u);
    EXPECT_LT(frameTimes[0], 0.1f) << "the time held went into the first frame";
}

TEST_F(RuntimeFrameTest, AGateThatThrowsLetsTheFrameRun) {
    runtime->SetTargetFrameRate(0);
    runtime->SetFrameGate([]() -> bool { throw std::runtime_error("no window"); });
    int frames = 0;
    runtime->AddFrameHook(FrameStage::Late, [&](float) {
        if (++frames == 2) runtime->Quit();
    });
    runtime->Run();
    // The gate throws on each ask, yet both frames run, so a failing gate counts as open and
    // cannot stall the loop.
    EXPECT_EQ(frames, 2);
    runtime->SetFrameGate(nullptr);
    EXPECT_TRUE(runtime->FrameGateOpen());
}

TEST_F(RuntimeFrameTest, WorkHandedOverByAnotherThreadRunsBeforeTheNextFrame) {
    runtime->SetTargetFrameRate(1);  // a second between frames
    int frames = 0;
    std::uint64_t ranAfterFrame = 0;
    std::thread worker;
    runtime->AddFrameHook(FrameStage::Late, [&](float) {
        if (++frames > 1) {
            runtime->Quit();  // only reached when the handed-over work waited for a frame
            // Leaves before the thread is assigned again; assigning over a joinable std::thread
            // would terminate the program.
            return;
        }
        worker = std::thread([&] {
            TaskScheduler::Current().Post([&] {
                ranAfterFrame = runtime->FrameCount();
                runtime->Quit();
            });
        });
    });
    runtime->Run();
    worker.join();
    // The job ran after frame 1 and quit the loop, so posting from another thread cut short the
    // one-second wait.
    EXPECT_EQ(ranAfterFrame, 1u);
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace Engine::Testing
