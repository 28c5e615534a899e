/*
 * Holds callables under a mutex until a caller takes them as one batch, which RunAll then runs
 * without touching the queue.
 */
#include "framework/action_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {

void ActionQueue::Push(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::vector<std::function<void()>> ActionQueue::TakeAll() {
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(mutex_);
    // Swapping with an empty vector moves no single action, so the lock is held only briefly.
    taken.swap(actions_);
    return taken;
}

std::size_t ActionQueue::Size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void ActionQueue::RunAll(std::vector<std::function<void()>>& actions, const char* owner) {
    for (auto& action : actions) {
        // Calling an empty std::function would throw std::bad_function_call and be logged as a
        // failure.
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string(owner) + ": an action failed: " + e.what());
        } catch (...) {
            Engine::Log::Error(std::string(owner) + ": an action failed with an unknown error");
        }
    }
}

}  // namespace Ovra::Internal
