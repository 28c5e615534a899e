/*
 * Runs retry loops as coroutines that share a State with their Retrier. The loop never touches the
 * Retrier itself, so the destructor only has to clear alive.
 */
#include "framework/ads/retrier.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"
#include "framework/ads/ad_time.h"
#include "framework/scope_guard.h"

namespace Ovra::Internal {
namespace {

// NaN needs its own test, since comparing it with 0 is false.
double Sanitize(float value) { return std::isnan(value) || value < 0.0f ? 0.0 : static_cast<double>(value); }

Engine::Task<> Pause(std::int64_t ms) {
    if (ms > 0) return Engine::Delay(ms);
    return Engine::NextFrame();
}

Engine::Task<> RunLoop(std::shared_ptr<Retrier::State> state, std::uint64_t loop, IRetrier::Processor processor,
                       Retrier::Parameters parameters, std::shared_ptr<IRandomSource> random) {
    // Whatever ends the loop (success, a stop, a fault, abandonment) leaves the retrier idle.
    ScopeGuard idle([state, loop] {
        // Only the loop that set the flag may clear it.
        if (state->loop == loop) state->processing = false;
    });
    double delay = parameters.baseDelay;
    while (true) {
        co_await Pause(SecondsToMs(delay + random->NextUnit()));
        if (!state->alive) co_return;
        if (state->stopLoop == loop) {
            // A stop left over from a loop that succeeded first is harmless, as later loops have
            // higher numbers.
            state->stopLoop = 0;
            co_return;
        }
        if (co_await processor()) co_return;
        if (!state->alive) co_return;
        // Base 1, multiplier 2 and limit 5 give 1, 2, 4, 5, 5, before the random part.
        delay = std::min(delay * parameters.multiplier, parameters.limit);
    }
}

}  // namespace

Retrier::Retrier(float baseDelay, float multiplier, float limit, std::shared_ptr<IRandomSource> random)
    : parameters_{Sanitize(baseDelay), Sanitize(multiplier), Sanitize(limit)},
      random_(random ? std::move(random) : DefaultRandomSource::Shared()),
      state_(std::make_shared<State>()) {}

Retrier::~Retrier() { state_->alive = false; }

Engine::Task<> Retrier::Process(Processor processor) {
    if (state_->processing || !processor) return Engine::CompletedTask();
    state_->processing = true;
    // Numbers start at 1, which keeps 0 free for "no stop".
    const std::uint64_t loop = ++state_->loop;
    return RunLoop(state_, loop, std::move(processor), parameters_, random_);
}

void Retrier::Stop() {
    if (state_->processing) state_->stopLoop = state_->loop;
}

}  // namespace Ovra::Internal
