#pragma once
#include <functional>

#include "engine/tasks/task.h"

namespace Ovra::Internal {

// Repeats an asynchronous attempt until it succeeds. Main thread only.
class IRetrier {
public:
    // One attempt: true when it succeeded.
    using Processor = std::function<Engine::Task<bool>()>;

    virtual ~IRetrier() = default;
    // Runs a retry loop with the processor; completes when the loop ends (at once when a loop is
    // running already, or when this retrier never retries).
    virtual Engine::Task<> Process(Processor processor) = 0;
    // Asks the running loop to end at its next wake-up.
    virtual void Stop() = 0;
};

}  // namespace Ovra::Internal
