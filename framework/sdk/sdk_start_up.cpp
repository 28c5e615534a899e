/*
 * Two coroutines divide an SDK start-up: one settles the call queue from the bootstrap's result,
 * the other races a task against a timer so that its caller waits a bounded time.
 */
#include "framework/sdk/sdk_start_up.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/log/log.h"

#include "engine/tasks/delay.h"
#include "engine/tasks/when_any.h"

namespace Ovra::Internal {

Engine::Task<bool> FalseAfter(std::int64_t ms) {
    co_await Engine::Delay(ms);
    co_return false;
}

Engine::Task<bool> AnswerTrueWithin(Engine::Task<bool> inner, std::int64_t limitMs) {
    if (!inner.IsCompleted()) {
        std::vector<Engine::Task<bool>> racers;
        racers.push_back(std::move(inner));
        racers.push_back(FalseAfter(limitMs));
        co_await Engine::WhenAny(std::move(racers));
    }
    // The winner's value is not read: when the timer wins at 1000 ms with false, the answer is
    // still true.
    co_return true;
}

Engine::Task<bool> ReleaseWhenBootstrapped(std::shared_ptr<SdkCallQueue> calls, SdkBootstrap bootstrap,
                                           std::string owner) {
    bool ready = false;
    try {
        // Called inside the try, so a std::exception thrown before a task exists also ends in
        // MarkUnavailable.
        Engine::Task<bool> started = bootstrap();
        ready = co_await started;
    } catch (const std::exception& e) {
        Engine::Log::Warning(owner + ": the SDK bootstrap failed: " + e.what());
    }
    if (ready) {
        calls->MarkReady();
    } else {
        calls->MarkUnavailable();
    }
    co_return ready;
}

}  // namespace Ovra::Internal
