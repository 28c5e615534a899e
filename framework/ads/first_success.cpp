/*
 * Waits for whichever load finishes next, takes it off the list and repeats until one yields true
 * or the list is empty.
 */
#include "framework/ads/first_success.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/when_any.h"

namespace Ovra::Internal {
namespace {

// An exception_ptr can only be read by rethrowing it; whatever is not a std::exception keeps the
// text "unknown error".
void LogFault(std::string_view owner, const std::exception_ptr& fault) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Engine::Log::Warning(std::string(owner) + ": an item failed to load: " + what);
}

Engine::Task<bool> FirstSuccessOf(std::vector<Engine::Task<bool>> loads, std::string owner) {
    while (!loads.empty()) {
        const std::size_t index = co_await Engine::WhenAny(loads);
        // Copied first, because erase() invalidates the element. If load 2 of three ends with
        // false, loads 1 and 3 remain for the next round.
        Engine::Task<bool> done = loads[index];
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(index));
        if (done.IsFaulted()) {
            LogFault(owner, done.Exception());
            continue;
        }
        if (done.Result()) co_return true;
    }
    co_return false;
}

}  // namespace

// The owner's text is copied because the coroutine may outlive the characters behind the view.
Engine::Task<bool> FirstSuccess(std::vector<Engine::Task<bool>> loads, std::string_view owner) {
    return FirstSuccessOf(std::move(loads), std::string(owner));
}

}  // namespace Ovra::Internal
