#pragma once
#include <functional>

namespace Ovra::Internal {

// Runs actions on the library (main) thread.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    // Queues the action for the next per-frame drain; callable from any thread.
    virtual void Dispatch(std::function<void()> action) = 0;
};

}  // namespace Ovra::Internal
