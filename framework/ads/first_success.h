#pragma once
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"

namespace Ovra::Internal {

// True as soon as one of the loads yields true; false once all have yielded false (at once for none).
// A load that fails with an error counts as false (logged with the owner's name). The loads still
// running when the answer is given go on unobserved.
Engine::Task<bool> FirstSuccess(std::vector<Engine::Task<bool>> loads, std::string_view owner);

// The item's Load(), with an error thrown before any task existed made into a faulted task.
template <class Item>
Engine::Task<bool> StartLoad(Item& item);

}  // namespace Ovra::Internal

#include "engine/tasks/completed_task.h"

namespace Ovra::Internal {

template <class Item>
Engine::Task<bool> StartLoad(Item& item) {
    try {
        return item.Load();
    } catch (...) {
        return Engine::FromException<bool>(std::current_exception());
    }
}

}  // namespace Ovra::Internal
