#pragma once
// The shared state behind Task<T> and TaskCompletionSource<T>: the outcome (value, fault or
// abandonment) and the list of waiters, guarded by a small mutex so that a worker thread may complete
// it while the main thread awaits it. Not for direct use: go through Task and TaskCompletionSource.
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Detail {

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Abandoned };

// One party waiting for a task: a suspended coroutine (which the list owns until it resumes or
// destroys it) or a callback.
struct Continuation {
    std::coroutine_handle<> coroutine;
    std::function<void()> callback;
};

// Waiters in the order they began waiting. The first one is kept inline: most tasks have one waiter.
class WaiterList {
public:
    WaiterList() = default;
    WaiterList(WaiterList&& other) noexcept
        : first_(std::move(other.first_)), rest_(std::move(other.rest_)), count_(std::exchange(other.count_, 0)) {}
    WaiterList& operator=(WaiterList&& other) noexcept {
        first_ = std::move(other.first_);
        rest_ = std::move(other.rest_);
        count_ = std::exchange(other.count_, 0);
        return *this;
    }

    void Add(Continuation continuation) {
        if (count_ == 0) {
            first_ = std::move(continuation);
        } else {
            rest_.push_back(std::move(continuation));
        }
        ++count_;
    }
    std::size_t Size() const { return count_; }
    Continuation& operator[](std::size_t index) { return index == 0 ? first_ : rest_[index - 1]; }

private:
    Continuation first_;
    std::vector<Continuation> rest_;
    std::size_t count_ = 0;
};

// Reference counted by hand (Task, TaskCompletionSource and the coroutine promise each hold one
// reference); `producers_` counts the TaskCompletionSource copies, whose last destruction abandons an
// unfinished state.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept {
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    void AddProducer() noexcept { producers_.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseProducer() noexcept {
        if (producers_.fetch_sub(1, std::memory_order_acq_rel) == 1) Abandon();
    }

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool Ended() const noexcept { return Status() != TaskStatus::Pending; }

    // Adds a waiting coroutine; false when the task has already ended (the caller goes on at once).
    bool AddWaiter(std::coroutine_handle<> coroutine);
    // Runs the callback once when the task completes (resumption rule); drops it if the task is or
    // becomes abandoned.
    void AddCallback(std::function<void()> callback);

    // Succeeded: returns. Faulted: rethrows. Abandoned: throws BrokenPromise. Pending: logic_error.
    void ThrowUnlessSucceeded() const;
    std::exception_ptr Exception() const;
    const std::string& Trace() const;

    // Completion through a TaskCompletionSource (any thread).
    bool TrySetFault(std::exception_ptr exception, std::string trace);
    // Marks an unfinished state abandoned and destroys its waiters; nothing when it already ended.
    void Abandon() noexcept;

    // Completion by a coroutine frame, its single producer: the outcome is stored while running,
    // then published from final_suspend.
    void StoreFault(std::exception_ptr exception, std::string trace) noexcept;
    WaiterList PublishStoredOutcome();

protected:
    virtual ~TaskStateBase() = default;
    // With mutex_ held: sets the final status and takes the waiters out.
    WaiterList PublishLocked(TaskStatus status);

    std::mutex mutex_;

private:
    std::atomic<std::uint32_t> refs_{1};
    std::atomic<std::uint32_t> producers_{0};
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    WaiterList waiters_;
    std::exception_ptr exception_;
    std::string trace_;
};

// Resumes (or calls) every waiter under the resumption rule (see task.h).
void ResumeWaiters(WaiterList&& waiters);
// The same from a finishing coroutine's final_suspend: answers the coroutine to transfer to (the last
// waiter) or a no-op handle. `finished` is the address of the frame that just ended.
std::coroutine_handle<> ResumeWaitersFromFinish(WaiterList&& waiters, const void* finished);
// Destroys every waiter without running it (abandonment): on the main thread at once, from other
// threads through the scheduler's queue.
void DiscardWaiters(WaiterList&& waiters);

// One waiter at a time, on the main thread (the scheduler's queue uses these too).
void RunContinuation(Continuation& continuation);
void DiscardContinuation(Continuation&& continuation);

// Posts a continuation to the scheduler: `run` resumes it at the next drain, otherwise it is only
// destroyed there. Dropped items (TaskScheduler::Reset) are destroyed. Defined in task_scheduler.cpp.
void PostContinuation(Continuation&& continuation, bool run);
bool OnMainThread();

// CurrentStackTrace() that never throws (an empty text when it cannot be taken).
std::string CaptureTrace() noexcept;
// what() of a std::exception, "Unknown exception" for anything else.
std::string ExceptionMessage(const std::exception_ptr& exception);

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetValue(T&& value) {
        WaiterList waiters;
        {
            std::lock_guard lock(mutex_);
            if (Status() != TaskStatus::Pending) return false;
            value_.emplace(std::move(value));
            waiters = PublishLocked(TaskStatus::Succeeded);
        }
        ResumeWaiters(std::move(waiters));
        return true;
    }
    void StoreValue(T&& value) { value_.emplace(std::move(value)); }
    // Only after Status() answered Succeeded.
    const T& Value() const noexcept { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetValue() {
        WaiterList waiters;
        {
            std::lock_guard lock(mutex_);
            if (Status() != TaskStatus::Pending) return false;
            waiters = PublishLocked(TaskStatus::Succeeded);
        }
        ResumeWaiters(std::move(waiters));
        return true;
    }
};

}  // namespace Engine::Detail
