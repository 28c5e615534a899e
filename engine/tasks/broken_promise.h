#pragma once
// Thrown by `co_await` (and Task::Result()) on a task whose producer went away before completing it:
// every TaskCompletionSource copy was destroyed, or the coroutine frame was destroyed unfinished.
#include <stdexcept>

namespace Engine {

class BrokenPromise : public std::runtime_error {
public:
    BrokenPromise() : std::runtime_error("The task was abandoned before it completed") {}
};

}  // namespace Engine
