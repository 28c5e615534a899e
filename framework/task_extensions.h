#pragma once
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"

namespace Ovra::TaskExtensions {

// Lets the task run on unawaited. When it ends faulted, two error lines go to the engine log: the
// fault's message, then the stack trace taken where the fault was caught. Completion and
// abandonment write nothing.
template <class T>
void Forget(Engine::Task<T> task) {
    Engine::Forget(std::move(task));
}

}  // namespace Ovra::TaskExtensions
