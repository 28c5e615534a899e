/*
 * Takes a TaskCompletionSource to each way it can end: a result, an exception, or abandonment once
 * the last copy of an unfinished source is destroyed. Waiting coroutines and OnCompleted callbacks
 * are attached to its task, which is then ended from the main thread or from a worker. What a
 * worker causes reaches the waiters through the scheduler's post queue, so those tests join the
 * worker first and then call RunPosted or Reset on the main thread.
 */
#include "engine/tasks/task_completion_source.h"

#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks/task_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using TaskTesting::Probe;
using TaskTesting::TaskTest;

// Filled in by AwaitAndRecord once its await ends. A default thread id matches no running thread,
// so an unwritten field cannot pass for the main thread.
struct Resumption {
    bool resumed = false;
    int value = 0;
    std::thread::id thread;
};

Task<> AwaitAndRecord(Resumption* out, Task<int> awaited) {
    out->value = co_await awaited;
    out->resumed = true;
    out->thread = std::this_thread::get_id();
}

std::exception_ptr Error(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

TEST_F(TaskTest, CompletingACompletedSourceThrowsAndTryAnswersFalse) {
    using Complete = std::function<void(TaskCompletionSource<int>&)>;
    const std::vector<std::pair<const char*, Complete>> first = {
        {"result", [](TaskCompletionSource<int>& s) { s.SetResult(1); }},
        {"exception", [](TaskCompletionSource<int>& s) { s.SetException(Error("first")); }},
    };
    for (const auto& [name, complete] : first) {
        SCOPED_TRACE(name);
        TaskCompletionSource<int> source;
        complete(source);
        // Taken before the four rejected attempts, so the later comparison is with the first
        // outcome. Result is read only after SetResult(1), since on a faulted task it rethrows.
        const bool faulted = source.GetTask().IsFaulted();
        EXPECT_THROW(source.SetResult(2), std::logic_error);
        EXPECT_THROW(source.SetException(Error("second")), std::logic_error);
        EXPECT_FALSE(source.TrySetResult(3));
        EXPECT_FALSE(source.TrySetException(Error("third")));
        EXPECT_EQ(source.GetTask().IsFaulted(), faulted) << "the first outcome stays";
        if (!faulted) {
            EXPECT_EQ(source.GetTask().Result(), 1);
        }
    }
}

TEST_F(TaskTest, TrySetCompletesAPendingSource) {
    TaskCompletionSource<int> value;
    EXPECT_TRUE(value.TrySetResult(5));
    EXPECT_EQ(value.GetTask().Result(), 5);
    TaskCompletionSource<> fault;
    EXPECT_TRUE(fault.TrySetException(Error("no")));
    EXPECT_TRUE(fault.GetTask().IsFaulted());
    // A trace is recorded even though this exception was handed over as a pointer and never left a
    // coroutine.
    EXPECT_FALSE(fault.GetTask().FaultTrace().empty());
}

TEST_F(TaskTest, SetExceptionNeedsAnException) {
    TaskCompletionSource<> source;
    EXPECT_THROW(source.SetException(nullptr), std::invalid_argument);
    EXPECT_FALSE(source.GetTask().IsCompleted());
}

TEST_F(TaskTest, ASourceCompletedOnAWorkerResumesItsWaiterOnTheMainThreadAtRunPosted) {
    Resumption resumption;
    int callbackCalls = 0;
    std::thread::id callbackThread;
    TaskCompletionSource<int> source;
    Task<> waiter = AwaitAndRecord(&resumption, source.GetTask());
    // The waiter and this callback are separate registrations, and the worker's SetResult turns
    // each into its own post, which is why two posts are pending below.
    source.GetTask().OnCompleted([&] {
        ++callbackCalls;
        callbackThread = std::this_thread::get_id();
    });

    std::thread worker([source] { source.SetResult(11); });
    worker.join();
    EXPECT_TRUE(source.GetTask().IsCompleted());
    EXPECT_FALSE(resumption.resumed);
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_EQ(Scheduler().PendingPosts(), 2u);

    Scheduler().RunPosted();
    EXPECT_TRUE(resumption.resumed);
    EXPECT_EQ(resumption.value, 11);
    EXPECT_EQ(resumption.thread, std::this_thread::get_id());
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST_F(TaskTest, OnCompletedFromAWorkerOnAnEndedTaskIsPostedToo) {
    int calls = 0;
    TaskCompletionSource<> source;
    source.SetResult();
    // On the main thread OnCompleted would run the callback at once for an ended task; from a
    // worker it is queued, so calls stays 0 until RunPosted.
    std::thread worker([task = source.GetTask(), &calls] { task.OnCompleted([&calls] { ++calls; }); });
    worker.join();
    EXPECT_EQ(calls, 0);
    Scheduler().RunPosted();
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, WorkersRacingToCompleteAndTheMainThreadAwaitingAgree) {
    // Many rounds of: the main thread starts awaiting while two workers race to complete.
    for (int round = 0; round < 200; ++round) {
        Resumption resumption;
        TaskCompletionSource<int> source;
        std::atomic<int> wins{0};
        std::atomic<bool> go{false};
        auto racer = [source, &wins, &go](int value) mutable {
            while (!go.load()) std::this_thread::yield();
            if (source.TrySetResult(value)) ++wins;
        };
        std::thread a(racer, 1);
        std::thread b(racer, 2);
        go.store(true);
        // The await may find the task already ended and go straight on, or suspend and be resumed
        // by a post; RunPosted after both joins covers either case. The winner's value may be 1 or
        // 2, so it is compared with the task's own result.
        Task<> waiter = AwaitAndRecord(&resumption, source.GetTask());
        a.join();
        b.join();
        Scheduler().RunPosted();
        ASSERT_EQ(wins.load(), 1);
        ASSERT_TRUE(resumption.resumed);
        ASSERT_EQ(resumption.value, source.GetTask().Result());
        ASSERT_EQ(resumption.thread, std::this_thread::get_id());
    }
}

TEST_F(TaskTest, DestroyingEveryCopyOfAnUnfinishedSourceAbandonsItsTask) {
    int destroyed = 0;
    int callbackDestroyed = 0;
    bool callbackRan = false;
    Task<int> task;
    Task<> waiter;
    {
        TaskCompletionSource<int> source;
        task = source.GetTask();
        // The lambda takes its state as parameters because those are copied into the frame;
        // captures would live in the temporary closure, which is gone once the coroutine has
        // suspended and returned.
        waiter = [](int* counter, Task<int> awaited) -> Task<> {
            Probe probe(counter);
            co_await awaited;
            ADD_FAILURE() << "an abandoned task never resumes its waiters";
        }(&destroyed, task);
        // The scope's own pointer to this Probe goes before source does, so the callback holds the
        // last one, and a count of 1 shows that the stored callback was destroyed too.
        auto probe = std::make_shared<Probe>(&callbackDestroyed);
        task.OnCompleted([probe, &callbackRan] { callbackRan = true; });
        TaskCompletionSource<int> copy = source;
        { TaskCompletionSource<int> moved = std::move(copy); }
        EXPECT_EQ(destroyed, 0) << "another copy still lives";
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(callbackDestroyed, 1);
    EXPECT_FALSE(callbackRan);
    EXPECT_TRUE(task.IsAbandoned());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_THROW(task.Result(), Engine::BrokenPromise);
    EXPECT_TRUE(waiter.IsAbandoned()) << "the destroyed waiter's own task is abandoned in turn";
}

TEST_F(TaskTest, AwaitingAnAbandonedTaskThrowsBrokenPromise) {
    // The temporary source is the sole owner and dies at the end of this statement, so the task is
    // already abandoned when it is first awaited.
    Task<int> abandoned = TaskCompletionSource<int>().GetTask();
    Task<std::string> task = [](Task<int> awaited) -> Task<std::string> {
        try {
            co_await awaited;
        } catch (const Engine::BrokenPromise& e) {
            co_return e.what();
        }
        co_return "no error";
    }(abandoned);
    EXPECT_EQ(task.Result(), "The task was abandoned before it completed");
    EXPECT_NO_THROW(abandoned.OnCompleted([] { ADD_FAILURE() << "never runs"; }));
}

TEST_F(TaskTest, ASourceAbandonedOnAWorkerDestroysItsWaitersOnTheMainThread) {
    int destroyed = 0;
    std::thread::id destroyedOn;
    Task<> waiter;
    {
        TaskCompletionSource<int> source;
        waiter = [](int* counter, std::thread::id* where, Task<int> awaited) -> Task<> {
            struct Where {
                std::thread::id* out;
                ~Where() { *out = std::this_thread::get_id(); }
            } where_{where};
            Probe probe(counter);
            co_await awaited;
        }(&destroyed, &destroyedOn, source.GetTask());
        // Ownership passes from source to the closure and then to last, which dies on the worker;
        // the end of the enclosing block has nothing left to abandon.
        std::thread worker([moved = std::move(source)]() mutable { TaskCompletionSource<int> last = std::move(moved); });
        worker.join();
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(Scheduler().PendingPosts(), 1u);
    Scheduler().RunPosted();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
    EXPECT_TRUE(waiter.IsAbandoned());
}

TEST_F(TaskTest, ResetDropsAPostedResumptionAndDestroysTheWaiter) {
    int destroyed = 0;
    TaskCompletionSource<int> source;
    Task<> waiter = [](int* counter, Task<int> awaited) -> Task<> {
        Probe probe(counter);
        co_await awaited;
        ADD_FAILURE() << "dropped resumptions never run";
    }(&destroyed, source.GetTask());
    std::thread worker([source]() mutable { source.SetResult(1); });
    worker.join();
    // The source has completed, but the resumption is still a queued post. Reset discards it, so
    // the suspended frame is destroyed and its own task counts as abandoned although the task it
    // awaited succeeded.
    Scheduler().Reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Scheduler().PendingPosts(), 0u);
    EXPECT_TRUE(waiter.IsAbandoned());
    EXPECT_TRUE(source.GetTask().IsCompleted()) << "the source itself did complete";
}

TEST_F(TaskTest, AbandonmentCascadesUpAChainOfWaiters) {
    int destroyed = 0;
    std::vector<Task<>> chain;
    {
        TaskCompletionSource<> source;
        // This first entry is the source's own task and has no coroutine frame, so four tasks end
        // up abandoned while three frames are destroyed. The handles in chain do not keep the
        // waiting frames alive.
        chain.push_back(source.GetTask());
        for (int i = 0; i < 3; ++i) {
            chain.push_back([](int* counter, Task<> inner) -> Task<> {
                Probe probe(counter);
                co_await inner;
            }(&destroyed, chain.back()));
        }
    }
    EXPECT_EQ(destroyed, 3);
    for (const Task<>& task : chain) EXPECT_TRUE(task.IsAbandoned());
}

}  // namespace
