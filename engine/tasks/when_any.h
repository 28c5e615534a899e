#pragma once
// WhenAny: the index of the first argument to end (with a value or a fault). Among arguments that
// have already ended when it is called the lowest index wins. The others keep running; their faults
// are dropped. The winner's fault is not thrown by WhenAny: inspect tasks[index]. An abandoned
// argument never ends; WhenAny is abandoned only if every argument is. An empty list throws
// std::invalid_argument.
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Engine {

template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    for (const Task<T>& task : tasks) {
        if (!task.Valid()) throw std::invalid_argument("WhenAny needs valid tasks");
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) return FromResult(i);
    }
    TaskCompletionSource<std::size_t> source;
    Task<std::size_t> result = source.GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].OnCompleted([source, i] { source.TrySetResult(i); });
    }
    return result;
}

}  // namespace Engine
