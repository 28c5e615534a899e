#pragma once
// Waiting on the scheduler: timers on its clock and the next frame. Both fire in
// TaskScheduler::RunTimers() and are abandoned by TaskScheduler::Reset().
#include "engine/tasks/task.h"

#include <cstdint>

namespace Engine {

// Completes at the first RunTimers() at which the scheduler's clock reads at least now + ms.
// Delay(0) and negative delays are already complete.
Task<> Delay(std::int64_t ms);

// Completes at the next RunTimers().
Task<> NextFrame();

}  // namespace Engine
