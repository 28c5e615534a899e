#pragma once
// Fire-and-forget: lets a task run on with nobody awaiting it. When it ends faulted, two error lines
// go to the engine log: the fault's message (what(), or "Unknown exception" for anything that is not
// a std::exception; an empty message writes an empty line), then its FaultTrace(). Success and
// abandonment write nothing.
#include "engine/tasks/task.h"

#include <exception>
#include <string>
#include <utility>

namespace Engine {

namespace Detail {
void LogTaskFault(const std::exception_ptr& exception, const std::string& trace);
}  // namespace Detail

template <typename T>
void Forget(Task<T> task) {
    if (!task.Valid()) return;
    task.OnCompleted([task] {
        if (task.IsFaulted()) Detail::LogTaskFault(task.Exception(), task.FaultTrace());
    });
}

}  // namespace Engine
