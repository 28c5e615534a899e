/*
 * Answers simulated loads with a coroutine that holds its own reference to the random source, then
 * draws 0 or 1, where 0 means loaded.
 */
#include "framework/ads/null_ad.h"

#include <utility>

#include "engine/tasks/delay.h"

namespace Ovra {
namespace {

Engine::Task<bool> SimulateLoad(std::shared_ptr<IRandomSource> random) {
    co_await Engine::Delay(NullAd::kDelayMs);
    co_return random->NextInt(0, 2) == 0;
}

}  // namespace

NullAd::NullAd(std::shared_ptr<IRandomSource> random)
    : random_(random ? std::move(random) : DefaultRandomSource::Shared()) {}

Engine::Task<bool> NullAd::Load() { return SimulateLoad(random_); }

}  // namespace Ovra
