#pragma once
// TaskCompletionSource<T>: the producer side of a Task<T> completed by hand, from any thread.
// A cheap copyable handle; every copy completes the same task. When the last copy of an unfinished
// source is destroyed the task is abandoned (see task.h). Waiters resume under the resumption rule
// of task.h: inline when completed on the main thread, posted to the scheduler otherwise.
// Completing is a const operation on the handle (like calling through a shared pointer), so a
// lambda holding a copy can complete it without being mutable.
// A moved-from source may only be assigned to or destroyed.
#include "engine/tasks/task.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

namespace Detail {

template <typename T>
class SourceBase;

// Completes with a fault that keeps the trace of the place it was first caught (combinators passing
// on another task's fault).
template <typename T>
bool TrySetFaultWithTrace(const SourceBase<T>& source, std::exception_ptr exception, std::string trace);

template <typename T>
class SourceBase {
public:
    SourceBase() : state_(new TaskState<T>()) { state_->AddProducer(); }
    SourceBase(const SourceBase& other) noexcept : state_(other.state_) { Acquire(); }
    SourceBase(SourceBase&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    SourceBase& operator=(const SourceBase& other) noexcept {
        SourceBase copy(other);
        std::swap(state_, copy.state_);
        return *this;
    }
    SourceBase& operator=(SourceBase&& other) noexcept {
        SourceBase moved(std::move(other));
        std::swap(state_, moved.state_);
        return *this;
    }
    ~SourceBase() {
        if (state_ == nullptr) return;
        TaskState<T>* state = state_;
        state->ReleaseProducer();
        state->Release();
    }

    Task<T> GetTask() const { return Task<T>(Checked()); }

    void SetException(std::exception_ptr exception) const {
        if (!TrySetException(std::move(exception))) throw AlreadyCompleted();
    }
    // False when the task already ended. The stack trace of the calling thread is kept as the
    // task's FaultTrace().
    bool TrySetException(std::exception_ptr exception) const {
        if (!exception) throw std::invalid_argument("SetException needs an exception");
        TaskState<T>* state = Checked();
        if (state->Ended()) return false;
        return state->TrySetFault(std::move(exception), CaptureTrace());
    }

protected:
    TaskState<T>* Checked() const {
        if (state_ == nullptr) throw std::logic_error("The task completion source was moved from");
        return state_;
    }
    static std::logic_error AlreadyCompleted() {
        return std::logic_error("The task completion source is already completed");
    }

private:
    template <typename U>
    friend bool TrySetFaultWithTrace(const SourceBase<U>& source, std::exception_ptr exception, std::string trace);

    void Acquire() noexcept {
        if (state_ == nullptr) return;
        state_->AddRef();
        state_->AddProducer();
    }

    TaskState<T>* state_;
};

template <typename T>
bool TrySetFaultWithTrace(const SourceBase<T>& source, std::exception_ptr exception, std::string trace) {
    return source.Checked()->TrySetFault(std::move(exception), std::move(trace));
}

}  // namespace Detail

template <typename T = void>
class TaskCompletionSource : public Detail::SourceBase<T> {
public:
    // Completes the task; throws std::logic_error when it already ended.
    void SetResult(T value) const {
        if (!TrySetResult(std::move(value))) throw this->AlreadyCompleted();
    }
    // False (the value dropped) when the task already ended.
    bool TrySetResult(T value) const { return this->Checked()->TrySetValue(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public Detail::SourceBase<void> {
public:
    void SetResult() const {
        if (!TrySetResult()) throw this->AlreadyCompleted();
    }
    bool TrySetResult() const { return this->Checked()->TrySetValue(); }
};

}  // namespace Engine
