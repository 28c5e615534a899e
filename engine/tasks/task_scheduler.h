#pragma once
// TaskScheduler: the main thread's queue for tasks. Other threads post work to it; the main thread
// drains it (RunPosted) and fires timers (RunTimers) at its own places in the frame. One process-wide
// instance (Current()), which lives until the process ends.
#include "engine/tasks/clock.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_state.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class TaskScheduler {
public:
    static TaskScheduler& Current();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Records the calling thread as the main thread. Default: the thread that first called
    // Current(), which is the thread running static initialisation (the process's main thread).
    void SetMainThread();
    bool IsMainThread() const;

    // Any thread: `action` runs on the main thread at the next RunPosted().
    void Post(std::function<void()> action);
    // Main thread: runs the items posted so far, in FIFO order. Items posted meanwhile run at the
    // next call. An item that throws is logged (its message, as an error) and the rest still run.
    void RunPosted();
    // Main thread: completes every Delay whose deadline is at or before the clock's now (earliest
    // deadline first, FIFO among equal deadlines), then every NextFrame waiter registered before this
    // call. The clock is read once, at the start; timers added meanwhile wait for the next call.
    void RunTimers();
    // RunPosted() then RunTimers().
    void RunOnce();
    // Main thread: waits until `until` or until another thread posts an item, whichever comes first, and
    // answers whether items posted by other threads are waiting. A frame loop that would otherwise sleep
    // runs them at once (RunPosted) instead of at its next frame. Posts of the main thread do not wake it.
    bool WaitForOtherThreads(std::chrono::steady_clock::time_point until);

    // The clock of Delay(); nullptr selects the built-in SteadyClock. Not owned. Deadlines are
    // absolute readings of the clock current when the Delay was made.
    void SetClock(Clock* clock);
    Clock& GetClock() const;
    std::int64_t NowMs() const;

    // Delays and NextFrame waiters not fired yet.
    std::size_t PendingTimers() const;
    // Posted items (actions and resumptions) not run yet.
    std::size_t PendingPosts() const;

    // Main thread: drops every posted item, timer and NextFrame waiter (abandoning their tasks: the
    // frames waiting on them are destroyed, and whatever those frames' destruction adds is dropped
    // too), then goes back to the built-in clock.
    void Reset();

    // Test and headless helper: loops { RunOnce(); if done() answer true; advance `clock` by stepMs }
    // until maxVirtualMs of virtual time have passed (the last step is shortened so it ends exactly
    // there, and is followed by a last RunOnce()); answers whether done() became true. `clock` should
    // be the scheduler's clock (SetClock).
    bool PumpUntil(const std::function<bool()>& done, std::int64_t maxVirtualMs, VirtualClock& clock,
                   std::int64_t stepMs = 16);

private:
    friend void Detail::PostContinuation(Detail::Continuation&& continuation, bool run);
    friend Task<> Delay(std::int64_t ms);
    friend Task<> NextFrame();

    struct PostedItem {
        Detail::Continuation continuation;
        bool run;
    };
    struct Timer {
        std::int64_t deadline;
        std::uint64_t sequence;
        TaskCompletionSource<> source;
    };

    TaskScheduler();
    ~TaskScheduler() = default;

    void Enqueue(PostedItem item);
    Task<> AddTimer(std::int64_t deadline);
    Task<> AddNextFrame();

    mutable std::mutex mutex_;
    std::condition_variable postedElsewhere_;
    bool otherThreadPosted_ = false;  // an item posted by another thread waits in posted_
    std::vector<PostedItem> posted_;
    std::vector<Timer> timers_;  // a min-heap on (deadline, sequence)
    std::vector<TaskCompletionSource<>> nextFrame_;
    std::uint64_t nextSequence_ = 0;

    SteadyClock steadyClock_;
    std::atomic<Clock*> clock_;
    std::atomic<std::thread::id> mainThread_;
};

}  // namespace Engine
