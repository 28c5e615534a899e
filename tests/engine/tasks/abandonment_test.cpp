/*
 * Builds coroutines that wait on a task that will not complete, then checks that their frames and
 * what those frames hold are destroyed. Abandonment is triggered either by Reset on the scheduler
 * or by letting the last TaskCompletionSource go out of scope; the Task handles stay alive so the
 * tests can still ask IsAbandoned.
 */
#include "engine/tasks/delay.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/when_all.h"
#include "tests/engine/tasks/task_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using TaskTesting::Probe;
using TaskTesting::TaskTest;

Task<int> Level(int* destroyed, Task<int> inner) {
    Probe probe(destroyed);
    co_return co_await inner + 1;
}

Task<> Holder(std::shared_ptr<int> resource, Task<> inner) {
    co_await inner;
    ++*resource;
}

TEST_F(TaskTest, ResetTearsDownADeepChainWaitingOnADelayWithoutRecursion) {
    constexpr int depth = 100000;
    int destroyed = 0;
    Task<int> chain = [](Task<> delay) -> Task<int> {
        co_await delay;
        co_return 0;
    }(Engine::Delay(10));
    // Each frame holds the level before it, so 100000 frames hang off one delay; teardown that
    // nested a call per level could run out of stack.
    for (int i = 0; i < depth; ++i) chain = Level(&destroyed, chain);
    Scheduler().Reset();
    EXPECT_EQ(destroyed, depth);
    EXPECT_TRUE(chain.IsAbandoned());
}

TEST_F(TaskTest, AbandonmentReleasesWhatTheWaitingFramesHeld) {
    auto resource = std::make_shared<int>(5);
    std::weak_ptr<int> watch = resource;
    Task<> holder;
    Task<> all;
    {
        TaskCompletionSource<> source;
        // Moving the pointer leaves Holder's frame as the sole owner, so watch expires exactly
        // when that frame goes.
        holder = Holder(std::move(resource), source.GetTask());
        all = Engine::WhenAll({holder, source.GetTask()});
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(holder.IsAbandoned());
    EXPECT_TRUE(all.IsAbandoned());
}

TEST_F(TaskTest, ManyWaitersOfOneAbandonedTaskAreAllDestroyed) {
    int destroyed = 0;
    std::vector<Task<int>> waiters;
    {
        TaskCompletionSource<int> source;
        for (int i = 0; i < 1000; ++i) waiters.push_back(Level(&destroyed, source.GetTask()));
    }
    EXPECT_EQ(destroyed, 1000);
    for (const Task<int>& waiter : waiters) ASSERT_TRUE(waiter.IsAbandoned());
}

}  // namespace
