#pragma once
// WhenAll: one task for a list of tasks. It completes once every argument has ended; when any of
// them faulted it faults, after all have ended, with the first fault in argument order (keeping that
// fault's trace), else it yields the values in argument order. An empty list is complete at once.
// An argument that is abandoned never ends, so neither does WhenAll: it is abandoned in turn once
// every other argument has ended.
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// Shared by the continuations attached to the arguments; the last one to run completes the result.
template <typename T>
struct JoinAll {
    using Values = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

    explicit JoinAll(std::vector<Task<T>> arguments) : tasks(std::move(arguments)), remaining(tasks.size()) {}

    void OneEnded() {
        if (--remaining != 0) return;
        for (const Task<T>& task : tasks) {
            if (task.IsFaulted()) {
                TrySetFaultWithTrace(source, task.Exception(), task.FaultTrace());
                return;
            }
        }
        if constexpr (std::is_void_v<T>) {
            source.TrySetResult();
        } else {
            std::vector<T> values;
            values.reserve(tasks.size());
            for (const Task<T>& task : tasks) values.push_back(task.Result());
            source.TrySetResult(std::move(values));
        }
    }

    std::vector<Task<T>> tasks;
    std::size_t remaining;
    TaskCompletionSource<Values> source;
};

template <typename T>
Task<typename JoinAll<T>::Values> StartJoinAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) {
        if (!task.Valid()) throw std::invalid_argument("WhenAll needs valid tasks");
    }
    auto join = std::make_shared<JoinAll<T>>(std::move(tasks));
    auto result = join->source.GetTask();
    if (join->tasks.empty()) {
        if constexpr (std::is_void_v<T>) {
            join->source.SetResult();
        } else {
            join->source.SetResult({});
        }
        return result;
    }
    for (const Task<T>& task : join->tasks) task.OnCompleted([join] { join->OneEnded(); });
    return result;
}

}  // namespace Detail

template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return Detail::StartJoinAll<T>(std::move(tasks));
}

inline Task<> WhenAll(std::vector<Task<>> tasks) { return Detail::StartJoinAll<void>(std::move(tasks)); }

}  // namespace Engine
