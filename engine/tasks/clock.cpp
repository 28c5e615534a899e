/*
 * Reads steady time from an unspecified epoch, so only differences between readings carry meaning.
 */
#include "engine/tasks/clock.h"

#include <chrono>

namespace Engine {

Clock::~Clock() = default;

std::int64_t SteadyClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
