/*
 * Answers in Unix seconds from the wall clock it is given and keeps no other state; the day forms
 * subtract the time elapsed since midnight.
 */
#include "game/services/default_time_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/completed_task.h"

namespace Ruskel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Seconds since the midnight before `seconds` (also for instants before 1970).
std::int64_t TimeOfDay(std::int64_t seconds) {
    const std::int64_t rest = seconds % kSecondsPerDay;
    // The remainder takes the sign of the dividend: -1 leaves -1, and adding a day gives 86399.
    return rest < 0 ? rest + kSecondsPerDay : rest;
}

}  // namespace

DefaultTimeManager::DefaultTimeManager() : DefaultTimeManager(std::make_shared<SystemWallClock>()) {}

DefaultTimeManager::DefaultTimeManager(std::shared_ptr<const IWallClock> clock) : clock_(std::move(clock)) {
    if (!clock_) throw std::invalid_argument("DefaultTimeManager: the clock is null");
}

std::int64_t DefaultTimeManager::Now() const { return clock_->UnixSeconds(); }

std::int64_t DefaultTimeManager::UtcNow() const { return clock_->UnixSeconds(); }

std::int64_t DefaultTimeManager::DateNow() const {
    const std::int64_t now = clock_->UnixSeconds();
    // The offset only locates local midnight; the answer stays a Unix instant. With now 82800 and
    // offset 7200, the local time of day is 3600 and the answer 79200.
    return now - TimeOfDay(now + clock_->UtcOffsetSeconds(now));
}

std::int64_t DefaultTimeManager::UtcDateNow() const {
    const std::int64_t now = clock_->UnixSeconds();
    return now - TimeOfDay(now);
}

Engine::Task<bool> DefaultTimeManager::Initialize() { return Engine::FromResult(true); }

}  // namespace Ruskel
