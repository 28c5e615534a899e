/*
 * Turns the end of a tween into a task by queueing a waiter on its core.
 */
#include "engine/tween/await_tween.h"

#include "engine/tasks/task_completion_source.h"
#include "engine/tween/tween_core.h"

namespace Engine {

Task<> AwaitCompletion(const TweenHandle& tween) {
    TaskCompletionSource<> source;
    Task<> task = source.GetTask();
    auto core = TweenCoreOf(tween);
    // A completed tween inside a sequence is not over, since a loop may rewind it, so it still
    // gets a waiter.
    if (!core || core->killed || (core->completed && !core->parent)) {
        source.SetResult();
        return task;
    }
    core->finishWaiters.push_back([source]() mutable { source.TrySetResult(); });
    return task;
}

}  // namespace Engine
