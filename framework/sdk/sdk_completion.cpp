/*
 * Maps integer tokens to one-shot handlers, so that a C callback's context can be checked before
 * use. Register stores a handler and returns its token as a pointer value; Complete removes the
 * handler under the lock and then runs it unlocked.
 */
#include "framework/sdk/sdk_completion.h"

#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, SdkCompletion::Handler> handlers;
    std::uintptr_t nextToken = 1;  // never 0: a null context is never a live token
};

Registry& registry() {
    static Registry* const instance = new Registry();  // never destroyed, see the header
    return *instance;
}

}  // namespace

void* SdkCompletion::Register(Handler handler) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Tokens count up from 1 and are not reused after completion, so a late duplicate of token 1
    // cannot reach the handler of token 2.
    const std::uintptr_t token = r.nextToken++;
    r.handlers.emplace(token, std::move(handler));
    return reinterpret_cast<void*>(token);
}

void SdkCompletion::Complete(void* token, std::int32_t result) {
    Handler handler;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        const auto it = r.handlers.find(reinterpret_cast<std::uintptr_t>(token));
        if (it != r.handlers.end()) {
            // Moving and erasing under one lock lets only one of two simultaneous completions get
            // the handler. Running it after the lock is released allows it to call Register itself
            // without deadlocking.
            handler = std::move(it->second);
            r.handlers.erase(it);
        }
    }
    if (!handler) {
        Engine::Log::Warning("SDK: a completion arrived for a call that has already completed (or was never made); ignored");
        return;
    }
    // Called by the SDK's own code: nothing may escape into it.
    try {
        handler(result);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("SDK: a completion failed: ") + e.what());
    } catch (...) {
        Engine::Log::Error("SDK: a completion failed");
    }
}

std::size_t SdkCompletion::Pending() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.handlers.size();
}

}  // namespace Ovra::Internal
