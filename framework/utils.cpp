/*
 * Converts between bools and their text form, and logs faults thrown before a task existed.
 */
#include "framework/utils.h"

#include "engine/log/log.h"
#include "engine/log/stack_trace.h"

namespace Ovra::Utils {

bool ToBool(std::string_view text) { return text == "true"; }

// The explicit string_view selects the other overload; passing the pointer on would call this one
// again without end.
bool ToBool(const char* text) { return text != nullptr && ToBool(std::string_view(text)); }

std::string ToString(bool value) { return value ? "true" : "false"; }

namespace Detail {

void LogSynchronousFault(const std::exception_ptr& fault) {
    // Stays the message when the fault is not a std::exception.
    std::string message = "Unknown exception";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    Engine::Log::Error(message);
    Engine::Log::Error(Engine::CurrentStackTrace(1));
}

}  // namespace Detail

}  // namespace Ovra::Utils
