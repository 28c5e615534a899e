/*
 * Collects actions in a shared queue that Update empties once a frame.
 */
#include "framework/main_thread_dispatcher.h"

#include <utility>

namespace Ovra::Internal {

MainThreadDispatcher::MainThreadDispatcher() : queue_(std::make_shared<ActionQueue>()) {}

void MainThreadDispatcher::Dispatch(std::function<void()> action) { queue_->Push(std::move(action)); }

void MainThreadDispatcher::Update(float /*dt*/) {
    // Emptied before running, so an action that dispatches again cannot prolong this drain.
    auto actions = queue_->TakeAll();
    ActionQueue::RunAll(actions, "MainThreadDispatcher");
}

}  // namespace Ovra::Internal
