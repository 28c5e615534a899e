// The task library's hot paths: awaiting a task that has already ended, and resuming a waiter through
// a TaskCompletionSource on the main thread.
#include "engine/tasks/task_utils.h"
#include "engine/tasks/task_scheduler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;

// The benchmark loop itself runs inside the coroutine; it never suspends, so each iteration is one
// await of an ended task.
Task<> AwaitInLoop(benchmark::State* state, Task<int> done) {
    std::int64_t sum = 0;
    for (auto _ : *state) {
        sum += co_await done;
        benchmark::DoNotOptimize(sum);
    }
}

void AwaitCompletedTask(benchmark::State& state) {
    Task<> run = AwaitInLoop(&state, Engine::FromResult(1));
    if (!run.IsCompleted()) state.SkipWithError("the loop suspended");
}
BENCHMARK(AwaitCompletedTask);

Task<int> AwaitOnce(Task<int> awaited) { co_return co_await awaited; }

// Calling a coroutine that awaits an ended task: frame and state allocation included.
void CallCoroutineAwaitingCompletedTask(benchmark::State& state) {
    Task<int> done = Engine::FromResult(1);
    for (auto _ : state) {
        Task<int> task = AwaitOnce(done);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(CallCoroutineAwaitingCompletedTask);

// A new source and a new coroutine waiting on it each time, then SetResult resumes it inline.
void ResumeNewWaiterThroughSource(benchmark::State& state) {
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        Task<int> waiter = AwaitOnce(source.GetTask());
        source.SetResult(1);
        benchmark::DoNotOptimize(waiter.Result());
    }
}
BENCHMARK(ResumeNewWaiterThroughSource);

struct Channel {
    TaskCompletionSource<int> next;
};

Task<> Consume(Channel* channel, std::int64_t* sum) {
    for (;;) *sum += co_await channel->next.GetTask();
}

// One long-lived coroutine resumed again and again: a source per resumption, no new frame.
void ResumeWaitingCoroutineThroughSource(benchmark::State& state) {
    std::int64_t sum = 0;
    Channel channel;
    Task<> consumer = Consume(&channel, &sum);
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        std::swap(source, channel.next);
        source.SetResult(1);
    }
    benchmark::DoNotOptimize(sum);
    channel.next = TaskCompletionSource<int>();  // abandons the consumer, destroying its frame
}
BENCHMARK(ResumeWaitingCoroutineThroughSource);

// A delay made, fired by RunTimers and resumed, on a virtual clock.
void DelayThroughRunTimers(benchmark::State& state) {
    auto& scheduler = Engine::TaskScheduler::Current();
    Engine::VirtualClock clock;
    scheduler.SetClock(&clock);
    for (auto _ : state) {
        Task<> delay = Engine::Delay(1);
        clock.AdvanceMs(1);
        scheduler.RunTimers();
        benchmark::DoNotOptimize(delay.IsCompleted());
    }
    scheduler.Reset();
}
BENCHMARK(DelayThroughRunTimers);

}  // namespace

BENCHMARK_MAIN();
