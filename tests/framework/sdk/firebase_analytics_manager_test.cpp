/*
 * Runs the analytics manager against a recording back end, a virtual clock and a bootstrap task
 * that each test completes by hand. Calls made before the bootstrap answers are held in a queue,
 * and the recorded text lines show what was replayed, in which order, and what was dropped.
 * Start-up and SDK readiness are separate: the first can end on a time limit while the second
 * still waits for the bootstrap.
 */
#include "framework/sdk/firebase_analytics_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"

namespace {

using namespace Ovra;
using Ovra::Internal::FirebaseAnalyticsManager;

class RecordingImpl : public Internal::IFirebaseAnalyticsImpl {
public:
    void SetCurrentScreen(const std::optional<std::string>& name, const std::optional<std::string>&) override {
        calls.push_back("screen " + name.value_or("<none>"));
    }
    // The prefixes "name" and "event" tell the two overloads apart, so a test can see which one
    // the manager chose.
    void LogEvent(const std::string& name) override { calls.push_back("name " + name); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // Throws before anything is recorded: a refused event leaves no line in calls.
        if (name == failingEvent) throw std::runtime_error("sdk refused " + name);
        std::string line = "event " + name;
        for (const auto& [key, value] : parameters) line += " " + key + "=" + AnalyticsValueToText(value);
        calls.push_back(line);
    }
    std::vector<std::string> calls;
    // Matches no event logged by these tests, so nothing fails unless a test sets another name.
    std::string failingEvent = "-";
};

struct ScoreEvent : DynamicAnalyticsEvent {
    int score = 0;
    std::string EventName() const override { return "track_score"; }
    void WriteParameters(AnalyticsParameters& out) const override { out.Set("score", score); }
};

class FirebaseAnalyticsManagerTest : public ::testing::Test {
protected:
    FirebaseAnalyticsManagerTest() : runtime(Engine::RuntimeOptions{.clock = &clock}) {}

    FirebaseAnalyticsManager Make() {
        // The callback reaches the fixture's bootstrap, so a test may complete it before or after
        // the manager is made.
        return FirebaseAnalyticsManager(impl, [this] { return bootstrap.GetTask(); });
    }
    void Advance(std::int64_t ms) {
        // One frame per 10 ms step. A span that is no multiple of ten is rounded up: Advance(25)
        // takes three steps and moves the clock 30 ms.
        for (std::int64_t t = 0; t < ms; t += 10) {
            clock.AdvanceMs(10);
            runtime.RunFrame(0.01f);
        }
    }

    // Declared before runtime, which keeps its address: members are built in this order and
    // destroyed in reverse, so the clock outlives the runtime.
    Engine::VirtualClock clock;
    Engine::Runtime runtime;
    std::shared_ptr<RecordingImpl> impl = std::make_shared<RecordingImpl>();
    Engine::TaskCompletionSource<bool> bootstrap;
};

TEST_F(FirebaseAnalyticsManagerTest, StartUpAnswersTrueAfterOneSecondAndCallsWaitForTheSdk) {
    auto manager = Make();
    const auto ready = manager.Initialize();
    EXPECT_EQ(manager.Initialize().IsCompleted(), ready.IsCompleted());
    // 99 frames bring the clock to 990 ms with the task still open; the next one reaches 1000 ms
    // and completes it.
    Advance(990);
    EXPECT_FALSE(ready.IsCompleted());
    Advance(10);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());

    manager.PushScreen("a");
    manager.LogEvent(AnalyticsEventImpl("b", {}));
    // Start-up has already answered true, yet the bootstrap is still pending, so both calls must
    // stay queued.
    EXPECT_TRUE(impl->calls.empty());
    bootstrap.SetResult(true);
    EXPECT_TRUE(manager.IsReady());
    // No frame runs in between: SetResult replays the queue before it returns, in the order of the
    // calls.
    EXPECT_EQ(impl->calls, (std::vector<std::string>{"screen a", "event b"}));
    manager.LogEvent(std::string("c"));
    EXPECT_EQ(impl->calls.back(), "name c");
}

TEST_F(FirebaseAnalyticsManagerTest, AQueuedEventIsTheCopyTakenWhenLogged) {
    auto manager = Make();
    manager.Initialize();
    ScoreEvent event;
    event.score = 1;
    manager.LogEvent(event);
    // The caller's object changes while the event is queued; the replay must still report the
    // score of 1.
    event.score = 99;
    bootstrap.SetResult(true);
    EXPECT_EQ(impl->calls, (std::vector<std::string>{"event track_score score=1"}));
}

TEST_F(FirebaseAnalyticsManagerTest, AFailingReplayedCallDoesNotStrandTheRest) {
    impl->failingEvent = "bad";
    auto manager = Make();
    manager.Initialize();
    manager.LogEvent(AnalyticsEventImpl("first", {}));
    manager.LogEvent(AnalyticsEventImpl("bad", {}));
    manager.LogEvent(AnalyticsEventImpl("last", {}));
    Engine::LogCapture log;
    bootstrap.SetResult(true);
    EXPECT_EQ(impl->calls, (std::vector<std::string>{"event first", "event last"}));
    EXPECT_TRUE(log.Contains("sdk refused bad"));
}

TEST_F(FirebaseAnalyticsManagerTest, WhenTheSdkWillNeverBeReadyCallsAreDropped) {
    for (const bool fault : {false, true}) {
        impl->calls.clear();
        Engine::TaskCompletionSource<bool> source;
        // The lambda holds its own copy of source, which works only because copies share one task:
        // completing the local source below reaches the manager.
        FirebaseAnalyticsManager manager(impl, [source] { return source.GetTask(); });
        const auto ready = manager.Initialize();
        manager.PushScreen("a");
        Engine::LogCapture log;
        if (fault) {
            source.SetException(std::make_exception_ptr(std::invalid_argument("no SDK")));
        } else {
            source.SetResult(false);
        }
        ASSERT_TRUE(ready.IsCompleted());  // at once, not after the second
        EXPECT_TRUE(ready.Result());
        EXPECT_TRUE(log.Contains("1 queued calls are dropped"));
        manager.PushScreen("b");
        manager.LogEvent(std::string("c"));
        EXPECT_TRUE(impl->calls.empty());
        EXPECT_FALSE(manager.IsReady());
    }
}

TEST_F(FirebaseAnalyticsManagerTest, ScreenStack) {
    bootstrap.SetResult(true);
    auto manager = Make();
    ASSERT_TRUE(manager.Initialize().IsCompleted());
    manager.PopScreen();  // empty: nothing reported
    EXPECT_TRUE(impl->calls.empty());
    manager.PushScreen("a");
    manager.PushScreen("b");
    manager.PopScreen();
    manager.PopScreen();
    manager.PushScreen("c");
    manager.PopAllScreens();
    // Popping b reports a again, popping a leaves the stack empty and reports no name.
    // PopAllScreens then reports the empty stack once.
    EXPECT_EQ(impl->calls, (std::vector<std::string>{"screen a", "screen b", "screen a", "screen <none>", "screen c",
                                                     "screen <none>"}));
    EXPECT_TRUE(manager.Screens().empty());
}

TEST_F(FirebaseAnalyticsManagerTest, AServiceThatIsGoneReplaysNothing) {
    {
        // The manager dies at the end of this block with a call still queued. The bootstrap and
        // impl live on in the fixture, so a replay after its death would show up in calls.
        auto manager = Make();
        manager.Initialize();
        manager.PushScreen("a");
    }
    bootstrap.SetResult(true);
    EXPECT_TRUE(impl->calls.empty());
}

}  // namespace
