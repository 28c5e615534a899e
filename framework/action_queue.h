#pragma once
// A FIFO of actions filled from any thread and drained on the main thread. The lock is held only
// to add an action or to take the whole queue; the actions run without it, so an action may queue
// more (they wait for the next drain) and other threads never wait for an action to finish.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Ovra::Internal {

class ActionQueue {
public:
    void Push(std::function<void()> action);
    // Takes every queued action, oldest first, leaving the queue empty.
    std::vector<std::function<void()>> TakeAll();
    std::size_t Size() const;

    // Runs the actions in order. An action that throws is logged (engine log, error) and the rest
    // still run.
    static void RunAll(std::vector<std::function<void()>>& actions, const char* owner);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace Ovra::Internal
