/*
 * Logs a forgotten task's fault as two errors, message before trace.
 */
#include "engine/tasks/forget.h"

#include "engine/log/log.h"

namespace Engine::Detail {

void LogTaskFault(const std::exception_ptr& exception, const std::string& trace) {
    Log::Error(ExceptionMessage(exception));
    Log::Error(trace);
}

}  // namespace Engine::Detail
