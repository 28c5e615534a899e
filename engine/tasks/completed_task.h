#pragma once
// Tasks that have already ended: awaiting them does not suspend.
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

#include <exception>
#include <utility>

namespace Engine {

template <typename T>
Task<T> FromResult(T value) {
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

// One shared, already completed Task<>.
Task<> CompletedTask();

// A task faulted with `exception` (not null); its FaultTrace() is the caller's stack.
template <typename T = void>
Task<T> FromException(std::exception_ptr exception) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(exception));
    return source.GetTask();
}

}  // namespace Engine
