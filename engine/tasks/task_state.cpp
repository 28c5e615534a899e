#include "engine/tasks/task_state.h"

#include "engine/log/log.h"
#include "engine/log/stack_trace.h"
#include "engine/tasks/broken_promise.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/util/scope_exit.h"

#include <deque>
#include <stdexcept>

namespace Engine::Detail {
namespace {

// Resumption trampoline. Every resumption the task library starts goes through ResumeCoroutine,
// which records the frame it is running. When that frame finishes and hands over to its last waiter,
// the final awaiter leaves the waiter in `t_handOver` and returns, and the loop resumes it: a chain of
// N coroutines finishing one after another then takes constant stack even where the compiler does not
// turn symmetric transfer into a tail call (unoptimised and sanitizer builds).
thread_local const void* t_running = nullptr;
thread_local std::coroutine_handle<> t_handOver;

void ResumeCoroutine(std::coroutine_handle<> coroutine) {
    Engine::ScopeExit restore([saved = t_running] { t_running = saved; });
    while (coroutine) {
        t_running = coroutine.address();
        coroutine.resume();
        coroutine = std::exchange(t_handOver, {});
    }
}

// Destroying an abandoned waiter can abandon what it produces, whose waiters are destroyed in turn.
// The graveyard turns that cascade into a loop so a long chain of waiters does not deepen the stack.
struct Graveyard {
    std::deque<Continuation> items;
    bool draining = false;
};
thread_local Graveyard t_graveyard;

void CallCallback(std::function<void()>& callback) {
    std::function<void()> call = std::move(callback);
    try {
        call();
    } catch (...) {
        Log::Error(ExceptionMessage(std::current_exception()));
    }
}

}  // namespace

bool OnMainThread() { return TaskScheduler::Current().IsMainThread(); }

std::string CaptureTrace() noexcept {
    try {
        return CurrentStackTrace(1);
    } catch (...) {
        return {};
    }
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void RunContinuation(Continuation& continuation) {
    if (continuation.coroutine) {
        ResumeCoroutine(std::exchange(continuation.coroutine, {}));
    } else if (continuation.callback) {
        CallCallback(continuation.callback);
    }
}

void DiscardContinuation(Continuation&& continuation) {
    Graveyard& graveyard = t_graveyard;
    graveyard.items.push_back(std::move(continuation));
    if (graveyard.draining) return;
    graveyard.draining = true;
    while (!graveyard.items.empty()) {
        Continuation next = std::move(graveyard.items.front());
        graveyard.items.pop_front();
        if (next.coroutine) std::exchange(next.coroutine, {}).destroy();
        next.callback = nullptr;
    }
    graveyard.draining = false;
}

void ResumeWaiters(WaiterList&& waiters) {
    const std::size_t count = waiters.Size();
    if (count == 0) return;
    if (!OnMainThread()) {
        for (std::size_t i = 0; i < count; ++i) PostContinuation(std::move(waiters[i]), true);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) RunContinuation(waiters[i]);
}

std::coroutine_handle<> ResumeWaitersFromFinish(WaiterList&& waiters, const void* finished) {
    const std::size_t count = waiters.Size();
    if (count == 0) return std::noop_coroutine();
    if (!OnMainThread()) {
        for (std::size_t i = 0; i < count; ++i) PostContinuation(std::move(waiters[i]), true);
        return std::noop_coroutine();
    }
    for (std::size_t i = 0; i + 1 < count; ++i) RunContinuation(waiters[i]);
    Continuation& last = waiters[count - 1];
    if (!last.coroutine) {
        RunContinuation(last);
        return std::noop_coroutine();
    }
    std::coroutine_handle<> next = std::exchange(last.coroutine, {});
    if (t_running == finished) {
        // The trampoline below us resumed the frame that just ended: let it resume the waiter.
        t_handOver = next;
        return std::noop_coroutine();
    }
    // Resumed by someone else (a foreign awaitable): plain symmetric transfer.
    return next;
}

void DiscardWaiters(WaiterList&& waiters) {
    const std::size_t count = waiters.Size();
    if (count == 0) return;
    if (!OnMainThread()) {
        for (std::size_t i = 0; i < count; ++i) PostContinuation(std::move(waiters[i]), false);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) DiscardContinuation(std::move(waiters[i]));
}

bool TaskStateBase::AddWaiter(std::coroutine_handle<> coroutine) {
    std::lock_guard lock(mutex_);
    if (Status() != TaskStatus::Pending) return false;
    waiters_.Add(Continuation{coroutine, {}});
    return true;
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    TaskStatus status;
    {
        std::lock_guard lock(mutex_);
        status = Status();
        if (status == TaskStatus::Pending) {
            waiters_.Add(Continuation{{}, std::move(callback)});
            return;
        }
    }
    Continuation continuation{{}, std::move(callback)};
    if (status == TaskStatus::Abandoned) {
        if (OnMainThread()) {
            DiscardContinuation(std::move(continuation));
        } else {
            PostContinuation(std::move(continuation), false);
        }
    } else if (OnMainThread()) {
        RunContinuation(continuation);
    } else {
        PostContinuation(std::move(continuation), true);
    }
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    switch (Status()) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Faulted: std::rethrow_exception(exception_);
        case TaskStatus::Abandoned: throw BrokenPromise();
        case TaskStatus::Pending: break;
    }
    throw std::logic_error("The task has not completed yet");
}

std::exception_ptr TaskStateBase::Exception() const {
    return Status() == TaskStatus::Faulted ? exception_ : std::exception_ptr();
}

const std::string& TaskStateBase::Trace() const {
    static const std::string none;
    return Status() == TaskStatus::Faulted ? trace_ : none;
}

bool TaskStateBase::TrySetFault(std::exception_ptr exception, std::string trace) {
    WaiterList waiters;
    {
        std::lock_guard lock(mutex_);
        if (Status() != TaskStatus::Pending) return false;
        exception_ = std::move(exception);
        trace_ = std::move(trace);
        waiters = PublishLocked(TaskStatus::Faulted);
    }
    ResumeWaiters(std::move(waiters));
    return true;
}

void TaskStateBase::Abandon() noexcept {
    WaiterList waiters;
    {
        std::lock_guard lock(mutex_);
        if (Status() != TaskStatus::Pending) return;
        waiters = PublishLocked(TaskStatus::Abandoned);
    }
    DiscardWaiters(std::move(waiters));
}

void TaskStateBase::StoreFault(std::exception_ptr exception, std::string trace) noexcept {
    exception_ = std::move(exception);
    trace_ = std::move(trace);
}

WaiterList TaskStateBase::PublishStoredOutcome() {
    std::lock_guard lock(mutex_);
    return PublishLocked(exception_ ? TaskStatus::Faulted : TaskStatus::Succeeded);
}

WaiterList TaskStateBase::PublishLocked(TaskStatus status) {
    status_.store(status, std::memory_order_release);
    return std::move(waiters_);
}

}  // namespace Engine::Detail
