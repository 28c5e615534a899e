#pragma once
// Small helpers for the native side's "true"/"false" answers and for starting asynchronous work
// from synchronous places (button handlers, timers, the start-up).
#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/task_extensions.h"

namespace Ovra::Utils {

// True exactly for "true" (case-sensitive); any other text, and no text (nullptr), is false.
bool ToBool(std::string_view text);
bool ToBool(const char* text);
// "true" or "false".
std::string ToString(bool value);

namespace Detail {
template <class R>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Engine::Task<T>> : std::true_type {};

// Logs a fault thrown before any task existed, in the same two lines as a forgotten task.
void LogSynchronousFault(const std::exception_ptr& fault);
}  // namespace Detail

// Calls the function at once and forgets the task it answers (TaskExtensions::Forget logs a fault).
// The function object is kept alive until the task ends, so even a capturing lambda that is itself a
// coroutine is safe here. A function that throws instead of answering a task is logged the same way.
template <class F>
    requires std::invocable<F&> && Detail::IsTask<std::invoke_result_t<F&>>::value
void NoAwait(F function) {
    auto holder = std::make_shared<F>(std::move(function));
    std::invoke_result_t<F&> task;
    try {
        task = (*holder)();
    } catch (...) {
        Detail::LogSynchronousFault(std::current_exception());
        return;
    }
    if (!task.Valid()) return;
    TaskExtensions::Forget(task);
    task.OnCompleted([holder] {});
}

}  // namespace Ovra::Utils
