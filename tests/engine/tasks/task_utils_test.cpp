/*
 * Drives the task combinators and Forget by hand: most tests keep TaskCompletionSource objects,
 * end them in a chosen order and look at the combined task after each step. The checks follow
 * SetResult or SetException directly, so they rely on continuations running inside that call when
 * it is made on the main thread, which the TaskTest fixture sets up. Tests with delays pump the
 * scheduler on the fixture's virtual clock instead. Logging tests open a LogCapture before the
 * fault can be written.
 */
#include "engine/tasks/task_utils.h"

#include "engine/log/log.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/engine/tasks/task_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using TaskTesting::Probe;
using TaskTesting::TaskTest;

// Wraps the error without throwing it, so a test can hand a fault to SetException or FromException
// with no stack to unwind.
std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// Suspends on the gate, so the test decides when the fault happens: the throw runs inside the
// gate's SetResult. Both parameters are taken by value because the coroutine frame outlives the
// temporaries of the call.
Task<int> ThrowAfter(Task<> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

// The co_return is never reached, but it makes this function a coroutine. Without it the double
// would fly straight to the caller instead of being kept in the returned task.
Task<> ThrowNonStandard() {
    throw 3.5;
    co_return;
}

TEST_F(TaskTest, CompletedTaskHelpersHaveEndedAlready) {
    EXPECT_EQ(Engine::FromResult(std::string("x")).Result(), "x");
    EXPECT_TRUE(Engine::CompletedTask().IsCompleted());
    Task<int> faulted = Engine::FromException<int>(Error("made"));
    EXPECT_TRUE(faulted.IsFaulted());
    // Result() rethrows the stored exception with its own type.
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    EXPECT_TRUE(Engine::FromException(Error("void")).IsFaulted());
}

TEST_F(TaskTest, WhenAllYieldsTheValuesInArgumentOrderOnceAllHaveEnded) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    // The arguments end in the order 2, 3, 1, so {1, 2, 3} can only come from their positions and
    // not from the order of completion.
    Task<std::vector<int>> all = Engine::WhenAll(std::vector<Task<int>>{first.GetTask(), Engine::FromResult(2),
                                                                        second.GetTask()});
    second.SetResult(3);
    EXPECT_FALSE(all.IsCompleted());
    first.SetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

// Time and argument order are set against each other: index 2 faults first, then index 1, and
// index 0 succeeds last. The fault of index 1 must be the one reported.
TEST_F(TaskTest, WhenAllFaultsWithTheFirstFaultInArgumentOrderAfterAllHaveEnded) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> laterFault;
    TaskCompletionSource<> gate;
    Task<int> earlierFault = ThrowAfter(gate.GetTask(), "third argument");
    Task<std::vector<int>> all =
        Engine::WhenAll(std::vector<Task<int>>{slow.GetTask(), laterFault.GetTask(), earlierFault});
    gate.SetResult();
    EXPECT_FALSE(all.IsCompleted()) << "a fault does not end WhenAll early";
    laterFault.SetException(Error("second argument"));
    EXPECT_FALSE(all.IsCompleted());
    slow.SetResult(0);
    ASSERT_TRUE(all.IsFaulted());
    // Two exception_ptr values are equal when they refer to the same exception object, so this
    // also shows that the fault was passed on and not rebuilt.
    EXPECT_EQ(all.Exception(), laterFault.GetTask().Exception());
    EXPECT_EQ(all.FaultTrace(), laterFault.GetTask().FaultTrace()) << "the fault keeps its own trace";
}

TEST_F(TaskTest, WhenAllOfVoidTasks) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    Task<> all = Engine::WhenAll({a.GetTask(), b.GetTask(), Engine::CompletedTask()});
    a.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());

    TaskCompletionSource<> c;
    Task<> faulted = Engine::WhenAll({Engine::CompletedTask(), c.GetTask()});
    // c is the last argument still pending, so its fault ends the combined task at once.
    c.SetException(Error("c"));
    EXPECT_TRUE(faulted.IsFaulted());
}

TEST_F(TaskTest, WhenAllOfNothingIsCompleteAndInvalidArgumentsAreRejected) {
    EXPECT_TRUE(Engine::WhenAll(std::vector<Task<int>>{}).Result().empty());
    EXPECT_TRUE(Engine::WhenAll(std::vector<Task<>>{}).IsCompleted());
    // A default-constructed Task is refused by the call itself; the error is not stored in the
    // returned task.
    EXPECT_THROW(Engine::WhenAll(std::vector<Task<int>>{Task<int>()}), std::invalid_argument);
}

TEST_F(TaskTest, WhenAllWithAnAbandonedArgumentIsAbandonedOnceTheOthersEnd) {
    TaskCompletionSource<int> other;
    Task<std::vector<int>> all;
    {
        // Leaving this scope destroys the source before it has set a result, which abandons index
        // 0 while index 1 is still open.
        TaskCompletionSource<int> dropped;
        all = Engine::WhenAll(std::vector<Task<int>>{dropped.GetTask(), other.GetTask()});
    }
    EXPECT_FALSE(all.IsAbandoned()) << "the other argument may still end";
    other.SetResult(1);
    EXPECT_TRUE(all.IsAbandoned());
}

TEST_F(TaskTest, WhenAnyAnswersTheIndexOfTheFirstToEndAndLetsTheOthersRun) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<int> c;
    Task<std::size_t> any = Engine::WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
    EXPECT_FALSE(any.IsCompleted());
    c.SetResult(3);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 2u);
    // The answer is fixed once c has ended: neither a later fault nor a later result at a lower
    // index changes it.
    a.SetException(Error("loser"));  // dropped quietly
    b.SetResult(2);
    EXPECT_EQ(any.Result(), 2u);
}

// Index 0 is pending while 1 and 2 have ended, so the answer is 1. A fault counts as ending just
// as a result does.
TEST_F(TaskTest, WhenAnyPicksTheLowestIndexAmongArgumentsThatAlreadyEnded) {
    TaskCompletionSource<int> pending;
    Task<std::size_t> any = Engine::WhenAny(
        std::vector<Task<int>>{pending.GetTask(), Engine::FromException<int>(Error("ended")), Engine::FromResult(5)});
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
}

TEST_F(TaskTest, WhenAnyDoesNotThrowTheWinnersFault) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    // The list is kept so that the index can lead back to the winner; its fault is read there, as
    // the WhenAny task itself succeeds.
    std::vector<Task<>> tasks{a.GetTask(), b.GetTask()};
    Task<std::size_t> any = Engine::WhenAny(tasks);
    b.SetException(Error("winner failed"));
    ASSERT_FALSE(any.IsFaulted());
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_TRUE(tasks[any.Result()].IsFaulted());
}

TEST_F(TaskTest, WhenAnyRacesADelay) {
    // The second argument has ended beforehand, so the result can be read without pumping. The
    // race below needs the pump, and the next frame comes before the delay is over.
    Task<std::size_t> any = Engine::WhenAny(std::vector<Task<>>{Engine::Delay(1000), Engine::CompletedTask()});
    EXPECT_EQ(any.Result(), 1u);
    Task<std::size_t> timed = Engine::WhenAny(std::vector<Task<>>{Engine::Delay(1000), Engine::NextFrame()});
    EXPECT_TRUE(Scheduler().PumpUntil([&] { return timed.IsCompleted(); }, 5000, clock));
    EXPECT_EQ(timed.Result(), 1u);
}

TEST_F(TaskTest, WhenAnyRejectsAnEmptyListAndIsAbandonedOnlyWhenEveryArgumentIs) {
    EXPECT_THROW(Engine::WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
    Task<std::size_t> any;
    {
        TaskCompletionSource<> a;
        TaskCompletionSource<> b;
        any = Engine::WhenAny(std::vector<Task<>>{a.GetTask(), b.GetTask()});
        { TaskCompletionSource<> drop = std::move(a); }
        // Moving a into the inner block destroyed it there, so one argument is abandoned here. b
        // may still end until the outer scope closes.
        EXPECT_FALSE(any.IsAbandoned());
    }
    EXPECT_TRUE(any.IsAbandoned());
}

TEST_F(TaskTest, ForgetWritesTheMessageAndTheStackTraceOfAFault) {
    struct Case {
        const char* name;
        std::exception_ptr fault;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"message", Error("it broke"), "it broke"},
        {"empty message", Error(""), ""},
        {"not a std::exception", std::make_exception_ptr(17), "Unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of two lines doesn't include those of the case
        // before.
        Engine::LogCapture capture;
        TaskCompletionSource<> source;
        Engine::Forget(source.GetTask());
        EXPECT_TRUE(capture.Lines().empty());
        source.SetException(c.fault);
        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, c.message);
        EXPECT_EQ(lines[1].level, Engine::LogLevel::Error);
        EXPECT_EQ(lines[1].text, source.GetTask().FaultTrace());
        EXPECT_FALSE(lines[1].text.empty());
    }
}

TEST_F(TaskTest, ForgetOfACoroutineThatThrowsLogsItsTrace) {
    Engine::LogCapture capture;
    Task<> task = ThrowNonStandard();
    // Nothing is pumped here: both lines are written by the time Forget returns.
    Engine::Forget(task);
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Unknown exception");
    EXPECT_EQ(lines[1].text, task.FaultTrace());
}

// Covers success before and after Forget, a source that dies as a temporary without a result, and
// a Task with no state, which Forget accepts although WhenAll rejects it.
TEST_F(TaskTest, ForgetWritesNothingForSuccessOrAbandonment) {
    Engine::LogCapture capture;
    Engine::Forget(Engine::FromResult(1));
    TaskCompletionSource<int> later;
    Engine::Forget(later.GetTask());
    later.SetResult(2);
    { Engine::Forget(TaskCompletionSource<>().GetTask()); }
    Engine::Forget(Task<>());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(TaskTest, ForgetOfAFaultFromAWorkerLogsAtTheNextDrain) {
    Engine::LogCapture capture;
    TaskCompletionSource<> source;
    Engine::Forget(source.GetTask());
    // The lambda holds its own copy of the source and is mutable because SetException changes it.
    // The join makes sure the fault is set before the capture is checked, so the empty log shows
    // that writing waits for RunPosted on the main thread.
    std::thread worker([source]() mutable { source.SetException(Error("worker fault")); });
    worker.join();
    EXPECT_TRUE(capture.Lines().empty());
    Scheduler().RunPosted();
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "worker fault");
}

TEST_F(TaskTest, AForgottenCoroutineRunsToItsEndAndFreesEverything) {
    int destroyed = 0;
    bool finished = false;
    // The pointers are parameters and not captures: the closure is a temporary that is gone when
    // this statement ends, while the coroutine is still suspended. Parameters are copied into the
    // frame.
    Engine::Forget([](int* counter, bool* done) -> Task<> {
        Probe probe(counter);
        co_await Engine::Delay(100);
        co_await Engine::NextFrame();
        *done = true;
    }(&destroyed, &finished));
    EXPECT_TRUE(Scheduler().PumpUntil([&] { return finished; }, 1000, clock));
    // The flag is set in the last statement of the body, so the probe dies in the same resumption
    // that ends the pumping.
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
