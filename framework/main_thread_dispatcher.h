#pragma once
// The per-frame component that runs the actions queued for the main thread. It lives on a
// persistent object made by Thread::Initialize and updates before every other component.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "framework/action_queue.h"
#include "framework/dispatcher.h"

namespace Ovra::Internal {

class MainThreadDispatcher : public Engine::Component, public IDispatcher {
public:
    // Far below the default order 0, so queued work runs before the frame's other updates.
    static constexpr int kExecutionOrder = -32000;

    MainThreadDispatcher();

    // Callable from any thread: the action runs during the next frame's drain, on the main thread,
    // in the order queued.
    void Dispatch(std::function<void()> action) override;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // The queue this component drains; it outlives the component for those who still hold it.
    const std::shared_ptr<ActionQueue>& Queue() const { return queue_; }

protected:
    // Takes the whole queue under its lock and runs it outside the lock: an action that throws is
    // logged and the rest still run; actions queued meanwhile run in the next frame.
    void Update(float dt) override;

private:
    std::shared_ptr<ActionQueue> queue_;
};

}  // namespace Ovra::Internal
