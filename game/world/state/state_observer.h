#pragma once
// StateObserver: the level outcome events of the state manager. Each member is optional and called only
// when set.
#include <functional>

namespace Ruskel {

struct StateObserver {
    std::function<void()> Completed;  // the exit was reached
    std::function<void()> Failed;     // a hit ended the attempt (its rollback waits for a revive)
    std::function<void()> Revived;    // a revive ran the kept rollback
};

}  // namespace Ruskel
