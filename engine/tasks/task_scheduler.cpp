/*
 * Carries work from other threads to the main thread and completes timed tasks there. Posted
 * items, the timer heap and the next-frame sources share one mutex. Each drain moves its entries
 * out under that lock and runs or destroys them after releasing it, because the code they trigger
 * may call back into the scheduler. RunOnce handles posts before timers, so a next-frame wait
 * registered by a posted item completes in the same pass.
 */
#include "engine/tasks/task_scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest timer there. Equal deadlines fall back to the sequence: (50, 3) is later than (50, 2),
// so the timer registered first fires first.
bool LaterTimer(std::int64_t deadlineA, std::uint64_t sequenceA, std::int64_t deadlineB, std::uint64_t sequenceB) {
    return deadlineA != deadlineB ? deadlineA > deadlineB : sequenceA > sequenceB;
}

// Static initialisation runs on the process's main thread: touching the scheduler here makes that
// thread the default main thread, whichever thread uses the scheduler first later on.
[[maybe_unused]] const bool g_mainThreadRecorded = (TaskScheduler::Current(), true);

}  // namespace

namespace Detail {

void PostContinuation(Continuation&& continuation, bool run) {
    TaskScheduler::Current().Enqueue({std::move(continuation), run});
}

}  // namespace Detail

TaskScheduler& TaskScheduler::Current() {
    // Never destroyed: frames and callbacks still queued at exit must not run their destructors
    // after the log and other statics are gone.
    static TaskScheduler* const instance = new TaskScheduler();
    return *instance;
}

TaskScheduler::TaskScheduler() : clock_(&steadyClock_), mainThread_(std::this_thread::get_id()) {}

void TaskScheduler::SetMainThread() { mainThread_.store(std::this_thread::get_id(), std::memory_order_relaxed); }

bool TaskScheduler::IsMainThread() const {
    return mainThread_.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void TaskScheduler::Post(std::function<void()> action) {
    if (!action) throw std::invalid_argument("Post needs an action");
    Enqueue({Detail::Continuation{{}, std::move(action)}, true});
}

void TaskScheduler::Enqueue(PostedItem item) {
    const bool elsewhere = !IsMainThread();
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(item));
        // Set under the mutex the waiter checks it with, so a post cannot slip in between that
        // check and the sleep. A main-thread post leaves an earlier true in place.
        otherThreadPosted_ = otherThreadPosted_ || elsewhere;
    }
    if (elsewhere) postedElsewhere_.notify_one();
}

bool TaskScheduler::WaitForOtherThreads(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    // The predicate absorbs spurious wakeups and returns at once when a post came before the wait.
    // The flag stays set until RunPosted clears it.
    return postedElsewhere_.wait_until(lock, until, [this] { return otherThreadPosted_; });
}

void TaskScheduler::RunPosted() {
    std::vector<PostedItem> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves posted_ empty, so whatever the batch posts waits for the next call.
        batch.swap(posted_);
        otherThreadPosted_ = false;
    }
    for (PostedItem& item : batch) {
        if (item.run) {
            Detail::RunContinuation(item.continuation);
        } else {
            // Such items come from tasks abandoned off the main thread; their waiting frames are
            // destroyed here, in queue order with the resumptions.
            Detail::DiscardContinuation(std::move(item.continuation));
        }
    }
}

void TaskScheduler::RunTimers() {
    const std::int64_t now = NowMs();
    std::vector<TaskCompletionSource<>> due;
    std::vector<TaskCompletionSource<>> frame;
    {
        std::lock_guard lock(mutex_);
        const auto later = [](const Timer& a, const Timer& b) {
            return LaterTimer(a.deadline, a.sequence, b.deadline, b.sequence);
        };
        while (!timers_.empty() && timers_.front().deadline <= now) {
            // pop_heap moves the earliest timer to the back, where its source can be taken before
            // the slot is removed.
            std::pop_heap(timers_.begin(), timers_.end(), later);
            due.push_back(std::move(timers_.back().source));
            timers_.pop_back();
        }
        frame.swap(nextFrame_);
    }
    for (TaskCompletionSource<>& source : due) source.TrySetResult();
    for (TaskCompletionSource<>& source : frame) source.TrySetResult();
}

void TaskScheduler::RunOnce() {
    RunPosted();
    RunTimers();
}

void TaskScheduler::SetClock(Clock* clock) { clock_.store(clock != nullptr ? clock : &steadyClock_); }

Clock& TaskScheduler::GetClock() const { return *clock_.load(); }

std::int64_t TaskScheduler::NowMs() const { return clock_.load()->NowMs(); }

std::size_t TaskScheduler::PendingTimers() const {
    std::lock_guard lock(mutex_);
    return timers_.size() + nextFrame_.size();
}

std::size_t TaskScheduler::PendingPosts() const {
    std::lock_guard lock(mutex_);
    return posted_.size();
}

void TaskScheduler::Reset() {
    // Destroying what was queued runs destructors that may queue more (a frame's locals finishing
    // other work): repeat until nothing is left.
    for (;;) {
        std::vector<PostedItem> posted;
        std::vector<Timer> timers;
        std::vector<TaskCompletionSource<>> frame;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty() && timers_.empty() && nextFrame_.empty()) break;
            posted.swap(posted_);
            timers.swap(timers_);
            frame.swap(nextFrame_);
        }
        for (PostedItem& item : posted) Detail::DiscardContinuation(std::move(item.continuation));
        // AddTimer and AddNextFrame moved their only source into these lists, so clearing them
        // abandons the tasks.
        timers.clear();
        frame.clear();
    }
    SetClock(nullptr);
}

bool TaskScheduler::PumpUntil(const std::function<bool()>& done, std::int64_t maxVirtualMs, VirtualClock& clock,
                              std::int64_t stepMs) {
    if (stepMs <= 0) throw std::invalid_argument("PumpUntil needs a positive step");
    std::int64_t elapsed = 0;
    for (;;) {
        RunOnce();
        if (done()) return true;
        if (elapsed >= maxVirtualMs) return false;
        // With a step of 16 and a limit of 40 the clock advances by 16, 16 and 8, and done() is
        // checked at 0, 16, 32 and 40.
        const std::int64_t step = std::min(stepMs, maxVirtualMs - elapsed);
        clock.AdvanceMs(step);
        elapsed += step;
    }
}

Task<> TaskScheduler::AddTimer(std::int64_t deadline) {
    TaskCompletionSource<> source;
    // Taken before the source is moved into the heap, since GetTask throws on a moved-from source.
    Task<> task = source.GetTask();
    std::lock_guard lock(mutex_);
    timers_.push_back(Timer{deadline, nextSequence_++, std::move(source)});
    std::push_heap(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return LaterTimer(a.deadline, a.sequence, b.deadline, b.sequence);
    });
    return task;
}

Task<> TaskScheduler::AddNextFrame() {
    TaskCompletionSource<> source;
    Task<> task = source.GetTask();
    std::lock_guard lock(mutex_);
    nextFrame_.push_back(std::move(source));
    return task;
}

}  // namespace Engine
