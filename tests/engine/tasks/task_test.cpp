/*
 * Pins down how Task coroutines run on a single thread. A coroutine starts as soon as it is called
 * and runs to its first await of an unfinished task; ending that task resumes the waiters inline,
 * in the order they registered, before the completing call returns. The small coroutines at the
 * top log their progress, count destroyed frames or pass results and exceptions along. The tests
 * drive them through a TaskCompletionSource or an already ended task, then compare the log or the
 * outcome.
 */
#include "engine/tasks/task.h"

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "tests/engine/tasks/task_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using TaskTesting::Probe;
using TaskTesting::TaskTest;
using Log = std::vector<std::string>;

Task<int> Record(Log* log, std::string name, Task<int> awaited) {
    log->push_back(name + " start");
    int value = co_await awaited;
    log->push_back(name + " got " + std::to_string(value));
    co_return value;
}

Task<> RecordVoid(Log* log, std::string name, Task<> awaited) {
    log->push_back(name + " start");
    co_await awaited;
    log->push_back(name + " end");
}

Task<int> Immediate(int* destroyed, int value) {
    Probe probe(destroyed);
    co_return value;
}

Task<int> AwaitBoth(Log* log, Task<int> first, Task<int> second) {
    log->push_back("before");
    int a = co_await first;
    log->push_back("between");
    int b = co_await second;
    log->push_back("after");
    co_return a + b;
}

Task<int> Throwing(Task<> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

Task<int> PassOn(Task<int> inner) { co_return co_await inner; }

Task<std::string> CatchMessage(Task<int> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

Task<int> AddOne(Task<int> inner) { co_return co_await inner + 1; }
Task<> Then(Task<> inner) { co_await inner; }

Task<> ThrowInt() {
    throw 42;
    // Never reached, but it makes the function a coroutine; without it the int would escape to the
    // caller instead of being stored in the task.
    co_return;
}

Task<std::string> AwaitInvalid() {
    try {
        co_await Task<int>();
    } catch (const std::logic_error&) {
        co_return "logic_error";
    }
    co_return "no error";
}

TEST_F(TaskTest, HotStartRunsUntilTheFirstRealSuspension) {
    Log log;
    TaskCompletionSource<int> source;
    Task<int> task = Record(&log, "a", source.GetTask());
    EXPECT_EQ(log, (Log{"a start"}));
    EXPECT_FALSE(task.IsCompleted());
    // The waiter is resumed inside this call, so the second log line is there without any
    // scheduler step.
    source.SetResult(4);
    EXPECT_EQ(log, (Log{"a start", "a got 4"}));
    EXPECT_EQ(task.Result(), 4);
}

TEST_F(TaskTest, ACoroutineThatNeverSuspendsHasEndedAndFreedItsFrameOnReturn) {
    int destroyed = 0;
    Task<int> task = Immediate(&destroyed, 9);
    EXPECT_TRUE(task.IsCompleted());
    // The Probe is a local of the coroutine, so a count of 1 while task is still held shows that
    // the frame does not wait for the handle to go.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(task.Result(), 9);
}

TEST_F(TaskTest, AwaitingEndedTasksDoesNotSuspend) {
    Log log;
    int destroyed = 0;
    // Both arguments have ended before AwaitBoth starts, so neither await suspends and the call
    // returns a finished task holding 2 + 3 = 5.
    Task<int> task = AwaitBoth(&log, Engine::FromResult(2), Immediate(&destroyed, 3));
    EXPECT_EQ(log, (Log{"before", "between", "after"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, TheFrameIsFreedWhenTheCoroutineFinishesWhileTheTaskLivesOn) {
    int destroyed = 0;
    TaskCompletionSource<> gate;
    Task<int> task = [](int* counter, Task<> g) -> Task<int> {
        Probe probe(counter);
        co_await g;
        co_return 1;
    }(&destroyed, gate.GetTask());
    EXPECT_EQ(destroyed, 0);
    gate.SetResult();
    EXPECT_EQ(destroyed, 1);
    // The frame is gone by now, so the result has to live in state that the task's copies can
    // still reach.
    Task<int> copy = task;
    EXPECT_EQ(copy.Result(), 1);
}

TEST_F(TaskTest, ManyWaitersResumeInTheOrderTheyBeganWaitingBeforeSetResultReturns) {
    Log log;
    TaskCompletionSource<int> source;
    std::vector<Task<int>> waiters;
    for (int i = 0; i < 3; ++i) waiters.push_back(Record(&log, "w" + std::to_string(i), source.GetTask()));
    // Callbacks and coroutines share one order of waiting: registered after w2 and before w3, this
    // one runs between them.
    source.GetTask().OnCompleted([&log] { log.push_back("callback"); });
    waiters.push_back(Record(&log, "w3", source.GetTask()));
    log.clear();
    source.SetResult(8);
    log.push_back("SetResult returned");
    EXPECT_EQ(log, (Log{"w0 got 8", "w1 got 8", "w2 got 8", "callback", "w3 got 8", "SetResult returned"}));
}

TEST_F(TaskTest, WaitersSeeWhatTheCompleterDidBeforeCompletingAndNothingAfter) {
    // The order a single-flight helper relies on: bring your own state to rest, then complete.
    Log log;
    bool idle = false;
    bool afterwards = false;
    TaskCompletionSource<> source;
    Task<> waiter = [](Log* l, bool* i, bool* a, Task<> awaited) -> Task<> {
        co_await awaited;
        l->push_back(std::string("idle=") + (*i ? "yes" : "no") + " afterwards=" + (*a ? "yes" : "no"));
    }(&log, &idle, &afterwards, source.GetTask());
    // The waiter registered through the original handle, and completing through the moved one
    // reaches it just the same. It runs inside SetResult, after idle is set and before afterwards
    // is.
    TaskCompletionSource<> completing = std::move(source);
    idle = true;
    completing.SetResult();
    afterwards = true;
    EXPECT_EQ(log, (Log{"idle=yes afterwards=no"}));
}

TEST_F(TaskTest, ACompletionInsideAResumedWaiterResumesItsOwnWaitersInline) {
    Log log;
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    Task<> inner = RecordVoid(&log, "inner", second.GetTask());
    Task<> outer = [](Log* l, Task<> awaited, TaskCompletionSource<> next) -> Task<> {
        co_await awaited;
        l->push_back("outer resumed");
        // inner waits on this source, so it finishes inside the call, between the two lines that
        // outer logs.
        next.SetResult();
        l->push_back("outer after SetResult");
    }(&log, first.GetTask(), second);
    log.clear();
    first.SetResult();
    EXPECT_EQ(log, (Log{"outer resumed", "inner end", "outer after SetResult"}));
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(inner.IsCompleted());
}

TEST_F(TaskTest, AFinishingCoroutineResumesItsWaitersInOrder) {
    Log log;
    TaskCompletionSource<int> source;
    // source resumes middle, and middle's own end then resumes a and b, so one SetResult runs
    // through two levels of waiting.
    Task<int> middle = PassOn(source.GetTask());
    Task<int> a = Record(&log, "a", middle);
    Task<int> b = Record(&log, "b", middle);
    log.clear();
    source.SetResult(1);
    EXPECT_EQ(log, (Log{"a got 1", "b got 1"}));
}

TEST_F(TaskTest, ExceptionsPropagateThroughChainsOfAwaits) {
    TaskCompletionSource<> gate;
    Task<int> leaf = Throwing(gate.GetTask(), "boom");
    Task<int> middle = PassOn(leaf);
    Task<int> top = PassOn(middle);
    // middle has two waiters, top and handled; the catch in handled does not use up the exception,
    // which top still receives.
    Task<std::string> handled = CatchMessage(middle);
    gate.SetResult();
    for (const Task<int>* task : {&leaf, &middle, &top}) {
        ASSERT_TRUE(task->IsFaulted());
        EXPECT_EQ(task->Exception(), leaf.Exception()) << "the same exception object travels up";
        EXPECT_THROW(task->Result(), std::runtime_error);
    }
    EXPECT_EQ(handled.Result(), "caught boom");
}

TEST_F(TaskTest, AccessorsAnswerForEveryState) {
    // This source must stay alive while the table is used; destroying it would abandon the task
    // and break the pending row.
    TaskCompletionSource<int> pending;
    TaskCompletionSource<> gate;
    Task<int> faulted = Throwing(gate.GetTask(), "bad");
    gate.SetResult();
    Task<int> succeeded = Engine::FromResult(6);

    struct Case {
        const char* name;
        Task<int> task;
        bool valid, completed, faulted;
    };
    const std::vector<Case> cases = {
        {"invalid", Task<int>(), false, false, false},
        {"pending", pending.GetTask(), true, false, false},
        {"succeeded", succeeded, true, true, false},
        {"faulted", faulted, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Valid(), c.valid);
        EXPECT_EQ(c.task.IsCompleted(), c.completed);
        EXPECT_EQ(c.task.IsFaulted(), c.faulted);
        EXPECT_FALSE(c.task.IsAbandoned());
        EXPECT_EQ(c.task.Exception() != nullptr, c.faulted);
        EXPECT_EQ(c.task.FaultTrace().empty(), !c.faulted);
        // Invalid and pending tasks both answer with logic_error, which is unrelated to the
        // runtime_error stored in the faulted one, so the two kinds of failure cannot be confused.
        if (!c.completed) {
            EXPECT_THROW(c.task.Result(), std::logic_error);
        } else if (c.faulted) {
            EXPECT_THROW(c.task.Result(), std::runtime_error);
        } else {
            EXPECT_EQ(c.task.Result(), 6);
        }
    }
}

TEST_F(TaskTest, VoidTasksRethrowTheirFaultFromResult) {
    TaskCompletionSource<> source;
    Task<> task = source.GetTask();
    EXPECT_THROW(task.Result(), std::logic_error);
    // out_of_range is itself a logic_error, the type a pending task throws. Expecting the derived
    // type below therefore shows that the stored fault came through, not the complaint about an
    // unfinished task.
    source.SetException(std::make_exception_ptr(std::out_of_range("range")));
    EXPECT_THROW(task.Result(), std::out_of_range);
    EXPECT_NO_THROW(Engine::CompletedTask().Result());
}

TEST_F(TaskTest, NonStandardExceptionsAreStoredToo) {
    Task<> task = ThrowInt();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), int);
    EXPECT_FALSE(task.FaultTrace().empty());
}

TEST_F(TaskTest, UsingAnInvalidTaskIsALogicError) {
    Task<int> invalid;
    EXPECT_THROW(invalid.OnCompleted([] {}), std::logic_error);
    EXPECT_EQ(AwaitInvalid().Result(), "logic_error");
}

TEST_F(TaskTest, OnCompletedRunsAtOnceWhenTheTaskHasEnded) {
    int calls = 0;
    // With nothing left to wait for, the callback runs within the OnCompleted call itself, before
    // the temporary task is gone.
    Engine::FromResult(1).OnCompleted([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, AThrowingContinuationIsLoggedAndTheOtherWaitersStillRun) {
    Engine::LogCapture capture;
    Log log;
    TaskCompletionSource<int> source;
    // Registered first, so its throw happens before w is resumed; SetResult must neither let it
    // out nor stop there.
    source.GetTask().OnCompleted([] { throw std::runtime_error("continuation failed"); });
    Task<int> waiter = Record(&log, "w", source.GetTask());
    source.SetResult(2);
    EXPECT_EQ(waiter.Result(), 2);
    EXPECT_TRUE(capture.Contains("continuation failed"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(TaskTest, ADeepChainOfNestedAwaitsCompletesInlineInConstantStack) {
    // Each coroutine awaits the one before it; completing the innermost finishes all of them, one
    // handing over to the next. Far deeper than the stack could hold if each level nested.
    constexpr int depth = 100000;
    TaskCompletionSource<int> source;
    // The innermost task ends with 0 and each of the 100000 levels adds 1, so the result equals
    // depth only if every level ran. The chain of void tasks repeats the check for coroutines that
    // return no value.
    Task<int> chain = source.GetTask();
    for (int i = 0; i < depth; ++i) chain = AddOne(chain);
    TaskCompletionSource<> voidSource;
    Task<> voidChain = voidSource.GetTask();
    for (int i = 0; i < depth; ++i) voidChain = Then(voidChain);

    source.SetResult(0);
    voidSource.SetResult();
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.Result(), depth);
    EXPECT_TRUE(voidChain.IsCompleted());
}

TEST_F(TaskTest, ADeepChainOfAlreadyCompletedAwaitsRunsSynchronously) {
    Task<int> chain = Engine::FromResult(0);
    // Each AddOne finds its input already ended and finishes before the next one is created, so no
    // chain of waiting frames builds up.
    for (int i = 0; i < 10000; ++i) chain = AddOne(chain);
    EXPECT_EQ(chain.Result(), 10000);
}

}  // namespace
