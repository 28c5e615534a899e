#pragma once
// Task<T>: the return type of the engine's coroutines and a cheap copyable handle to one shared state
// (a value or a fault, and the list of waiters).
//
// - Hot: calling a coroutine that returns Task runs it at once, up to its first real suspension.
// - `co_await task` yields a copy of the value (nothing for Task<>) or rethrows the stored fault.
//   Awaiting an ended task does not suspend. Any number of coroutines may await the same task.
// - The frame owns itself: it is freed as soon as the coroutine finishes, whether anyone still holds
//   the Task or not.
// - A fault escaping the coroutine is stored with the stack trace taken where it was caught
//   (FaultTrace()).
//
// RESUMPTION RULE
//   Completion on the main thread (TaskScheduler::IsMainThread) resumes the waiters inline, in the
//   order they began waiting, before the completing call returns (TaskCompletionSource::SetResult,
//   SetException, or the co_return of the producing coroutine). Completion on any other thread posts
//   one resumption per waiter to the scheduler's queue (TaskScheduler::Post), in the same order, so
//   waiters always resume on the main thread, at the next RunPosted(). OnCompleted continuations
//   follow the same rule, also when attached to a task that already ended (run at once on the main
//   thread, posted from other threads).
//   Consequence for code that completes a task while holding state of its own: waiters run before
//   SetResult returns, so bring your own state to rest first (e.g. move the source into a local,
//   mark yourself idle) and complete the task last.
//   Stack depth: a chain of coroutines each awaiting the next ends in constant stack (the library
//   trampolines the hand-over from a finishing coroutine to its waiter). Inline resumption does nest
//   when a resumed waiter itself calls SetResult on another source which has a waiter that does the
//   same, and so on: each such level adds a few stack frames.
//
// ABANDONMENT
//   When the producer of an unfinished task goes away (every TaskCompletionSource copy destroyed, or
//   the coroutine frame destroyed before it finished) the task is abandoned: the coroutines waiting
//   on it are destroyed, never resumed (their locals' destructors run, which in turn abandons the tasks
//   they produce), OnCompleted continuations are dropped without running, IsCompleted() stays false
//   and a later `co_await` or Result() throws BrokenPromise. This is how unfinished work is torn down
//   without leaks (TaskScheduler::Reset drops its timers, for example). Waiters are destroyed on the
//   main thread (posted when the abandonment happens elsewhere).
//
// Rules for coroutine code: never make a capturing lambda a coroutine (the captures die with the
// lambda object, not with the frame); take coroutine parameters by value. Only self-owning coroutines
// (Task coroutines) should await a Task: an abandoned task destroys the frames waiting on it.
#include "engine/tasks/broken_promise.h"
#include "engine/tasks/task_state.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
class SourceBase;

// Publishes the outcome when the coroutine ends, frees the frame, then resumes the waiters.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        TaskStateBase* state = frame.promise().DetachState();
        const void* address = frame.address();
        frame.destroy();
        WaiterList waiters = state->PublishStoredOutcome();
        std::coroutine_handle<> next = ResumeWaitersFromFinish(std::move(waiters), address);
        state->Release();
        return next;
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(new TaskState<T>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        // Only a frame destroyed before it finished still holds its state here.
        if (state_ != nullptr) {
            state_->Abandon();
            state_->Release();
        }
    }

    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { state_->StoreFault(std::current_exception(), CaptureTrace()); }

    TaskState<T>* DetachState() noexcept { return std::exchange(state_, nullptr); }

protected:
    TaskState<T>* state_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->state_->StoreValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() const noexcept {}
};

template <typename T>
struct ResultReference {
    using Type = const T&;
};
template <>
struct ResultReference<void> {
    using Type = void;
};

template <typename T>
struct TaskAwaiter {
    TaskState<T>* state;

    bool await_ready() const noexcept { return state == nullptr || state->Ended(); }
    bool await_suspend(std::coroutine_handle<> waiter) { return state->AddWaiter(waiter); }
    T await_resume() const {
        if (state == nullptr) throw std::logic_error("Awaited an invalid task");
        state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return state->Value();
    }
};

}  // namespace Detail

template <typename T>
class Task {
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported; use a pointer or a copy");

public:
    using promise_type = Detail::TaskPromise<T>;
    using ResultType = T;
    using ResultReference = typename Detail::ResultReference<T>::Type;

    // An invalid task: Valid() is false, awaiting it or asking its Result() throws std::logic_error.
    Task() noexcept = default;
    Task(const Task& other) noexcept : state_(other.state_) {
        if (state_ != nullptr) state_->AddRef();
    }
    Task(Task&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Task& operator=(const Task& other) noexcept {
        Task copy(other);
        std::swap(state_, copy.state_);
        return *this;
    }
    Task& operator=(Task&& other) noexcept {
        Task moved(std::move(other));
        std::swap(state_, moved.state_);
        return *this;
    }
    ~Task() {
        if (state_ != nullptr) state_->Release();
    }

    bool Valid() const noexcept { return state_ != nullptr; }
    // Ended with a value or a fault (an abandoned task is not completed).
    bool IsCompleted() const noexcept {
        if (state_ == nullptr) return false;
        const Detail::TaskStatus status = state_->Status();
        return status == Detail::TaskStatus::Succeeded || status == Detail::TaskStatus::Faulted;
    }
    bool IsFaulted() const noexcept { return state_ != nullptr && state_->Status() == Detail::TaskStatus::Faulted; }
    bool IsAbandoned() const noexcept {
        return state_ != nullptr && state_->Status() == Detail::TaskStatus::Abandoned;
    }

    // The value (nothing for Task<>). Rethrows the fault; throws BrokenPromise when abandoned and
    // std::logic_error when not completed yet (or invalid). The reference lives as long as the state,
    // i.e. as long as any Task copy.
    ResultReference Result() const {
        if (state_ == nullptr) throw std::logic_error("The task is not valid");
        state_->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return state_->Value();
    }
    // The stored fault; null unless faulted.
    std::exception_ptr Exception() const { return state_ != nullptr ? state_->Exception() : nullptr; }
    // The stack trace taken where the fault was caught; empty unless faulted.
    const std::string& FaultTrace() const {
        static const std::string none;
        return state_ != nullptr ? state_->Trace() : none;
    }
    // Runs the continuation once when the task completes, under the resumption rule (at once when it
    // already has). Dropped unrun if the task is abandoned. A continuation that throws is logged.
    void OnCompleted(std::function<void()> continuation) const {
        if (state_ == nullptr) throw std::logic_error("The task is not valid");
        if (!continuation) throw std::invalid_argument("OnCompleted needs a continuation");
        state_->AddCallback(std::move(continuation));
    }

    Detail::TaskAwaiter<T> operator co_await() const noexcept { return Detail::TaskAwaiter<T>{state_}; }

private:
    friend class Detail::TaskPromiseBase<T>;
    friend class Detail::SourceBase<T>;

    // Takes a new reference to the state.
    explicit Task(Detail::TaskState<T>* state) noexcept : state_(state) { state_->AddRef(); }

    Detail::TaskState<T>* state_ = nullptr;
};

template <typename T>
Task<T> Detail::TaskPromiseBase<T>::get_return_object() noexcept {
    return Task<T>(state_);
}

}  // namespace Engine
