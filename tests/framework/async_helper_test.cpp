/*
 * Checks a helper that turns a start call and a later callback into an awaitable task shared by
 * its callers. Process opens an operation and runs the processor, or joins the operation already
 * open; Resolve then makes the helper idle, runs the finalizer and resumes the waiting callers, in
 * that order. An exception from the processor or the finalizer ends up in the task, and the helper
 * can be used again afterwards.
 */
#include "framework/async_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace {

using Ovra::AsyncHelper;

// Awaits the task and records what the caller saw when it resumed.
template <class T>
Engine::Task<> Join(Engine::Task<T> task, std::vector<std::string>& log, std::string name) {
    // The coroutine can outlive the call that started it, so the task and the name are taken by
    // value; the log is a reference and has to live until the coroutine ends.
    try {
        T value = co_await task;
        log.push_back(name + " got " + std::to_string(value));
    } catch (const std::exception& e) {
        log.push_back(name + " failed " + e.what());
    }
}

TEST(AsyncHelper, StartsIdle) {
    AsyncHelper<bool> helper;
    EXPECT_FALSE(helper.IsProcessing());
}

TEST(AsyncHelper, SecondProcessJoinsTheFirstOperation) {
    AsyncHelper<int> helper;
    std::vector<std::string> log;
    const auto first = helper.Process([&] { log.push_back("processor 1"); },
                                      [&](const int& v) { log.push_back("finalizer 1 " + std::to_string(v)); });
    EXPECT_TRUE(helper.IsProcessing());
    const auto second = helper.Process([&] { log.push_back("processor 2"); },
                                       [&](const int& v) { log.push_back("finalizer 2 " + std::to_string(v)); });
    // Both callers suspend here because the operation is still open. Resolve(5) runs the first
    // finalizer and then resumes them in the order they began to wait. The callbacks of the
    // joining call are never run.
    Join(first, log, "a");
    Join(second, log, "b");
    helper.Resolve(5);
    EXPECT_EQ(log, (std::vector<std::string>{"processor 1", "finalizer 1 5", "a got 5", "b got 5"}));
    EXPECT_EQ(first.Result(), 5);
    EXPECT_EQ(second.Result(), 5);
    EXPECT_FALSE(helper.IsProcessing());
}

TEST(AsyncHelper, ProcessorThatResolvesAtOnce) {
    AsyncHelper<bool> helper;
    int finalized = 0;
    // Resolve arrives while Process is still running, so the operation must be open before the
    // processor is called. Otherwise the result would be ignored as one that came while idle, and
    // the task would never complete.
    const auto task = helper.Process([&] { helper.Resolve(true); }, [&](const bool&) { ++finalized; });
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(helper.IsProcessing());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());

    bool ranAgain = false;
    const auto next = helper.Process([&] { ranAgain = true; }, {});
    EXPECT_TRUE(ranAgain);
    EXPECT_TRUE(helper.IsProcessing());
    EXPECT_FALSE(next.IsCompleted());
}

// A caller whose continuation starts the next operation at once.
Engine::Task<> LoadTwice(AsyncHelper<bool>& helper, std::vector<std::string>& log) {
    const bool first = co_await helper.Process([&] { log.push_back("send 1"); }, [&](const bool&) { log.push_back("final 1"); });
    // If the helper still counted as busy here, the next Process would join the finished operation
    // and "send 2" would never be logged.
    log.push_back(std::string("resumed, processing=") + (helper.IsProcessing() ? "yes" : "no") +
                  ", first=" + (first ? "true" : "false"));
    const bool second = co_await helper.Process([&] { log.push_back("send 2"); }, [&](const bool&) { log.push_back("final 2"); });
    log.push_back(std::string("second=") + (second ? "true" : "false"));
}

TEST(AsyncHelper, IdleBeforeCallersResume) {
    AsyncHelper<bool> helper;
    std::vector<std::string> log;
    // The coroutine runs at once up to its first co_await, so the operation is open by the time
    // Resolve is called.
    const auto caller = LoadTwice(helper, log);
    helper.Resolve(true);
    // The continuation saw the helper idle and its second Process started a new operation.
    EXPECT_EQ(log, (std::vector<std::string>{"send 1", "final 1", "resumed, processing=no, first=true", "send 2"}));
    EXPECT_TRUE(helper.IsProcessing());
    helper.Resolve(false);
    EXPECT_EQ(log.back(), "second=false");
    EXPECT_TRUE(caller.IsCompleted());
}

TEST(AsyncHelper, FinalizerSeesTheHelperIdle) {
    AsyncHelper<int> helper;
    // Starts as true so that the test also fails when the finalizer never runs.
    bool processingDuringFinalizer = true;
    helper.Process({}, [&](const int&) { processingDuringFinalizer = helper.IsProcessing(); });
    helper.Resolve(1);
    EXPECT_FALSE(processingDuringFinalizer);
}

TEST(AsyncHelper, ProcessorThatThrowsFailsEveryJoiner) {
    AsyncHelper<int> helper;
    std::vector<std::string> log;
    Engine::Task<int> joined;
    int finalized = 0;
    // The exception does not leave Process. It is stored for both callers, the finalizer is
    // skipped and the helper becomes idle, so a later Process runs its processor again.
    const auto task = helper.Process(
        [&] {
            joined = helper.Process({}, {});  // joins the operation being started
            throw std::runtime_error("native call failed");
        },
        [&](const int&) { ++finalized; });
    Join(task, log, "a");
    Join(joined, log, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"a failed native call failed", "b failed native call failed"}));
    EXPECT_FALSE(helper.IsProcessing());
    EXPECT_EQ(finalized, 0);

    helper.Resolve(3);  // idle: ignored
    bool ranAgain = false;
    helper.Process([&] { ranAgain = true; }, {});
    EXPECT_TRUE(ranAgain);
}

TEST(AsyncHelper, FinalizerThatThrowsFailsTheOperation) {
    AsyncHelper<int> helper;
    const auto task = helper.Process({}, [](const int&) { throw std::runtime_error("finalizer failed"); });
    // The exception from the finalizer goes into the task; the caller of Resolve does not see it.
    helper.Resolve(1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(helper.IsProcessing());
}

TEST(AsyncHelper, ResolveWhileIdleDoesNothing) {
    AsyncHelper<int> helper;
    helper.Resolve(1);
    EXPECT_FALSE(helper.IsProcessing());
    int finalized = 0;
    // The earlier Resolve(1) was not kept for this operation, which ends with 2. The repeated
    // callback with 3 neither runs the finalizer again nor changes the result.
    const auto task = helper.Process({}, [&](const int& v) { finalized = v; });
    helper.Resolve(2);
    helper.Resolve(3);  // late duplicate callback
    EXPECT_EQ(finalized, 2);
    EXPECT_EQ(task.Result(), 2);
}

TEST(AsyncHelper, ReferenceLikeResults) {
    AsyncHelper<std::string> helper;
    // With both callbacks empty the operation still opens and waits for its result.
    const auto task = helper.Process({}, {});
    helper.Resolve("loaded");
    EXPECT_EQ(task.Result(), "loaded");
}

}  // namespace
