/*
 * Builds one succeeded task on first use and hands out copies sharing its state.
 */
#include "engine/tasks/completed_task.h"

namespace Engine {

Task<> CompletedTask() {
    static const Task<> completed = [] {
        TaskCompletionSource<> source;
        source.SetResult();
        return source.GetTask();
    }();
    return completed;
}

}  // namespace Engine
