/*
 * Turns waits into scheduler registrations; a non-positive delay bypasses the scheduler.
 */
#include "engine/tasks/delay.h"

#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_scheduler.h"

#include <limits>

namespace Engine {

Task<> Delay(std::int64_t ms) {
    if (ms <= 0) return CompletedTask();
    TaskScheduler& scheduler = TaskScheduler::Current();
    const std::int64_t now = scheduler.NowMs();
    constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    // Avoids signed overflow: with now = 10 and ms = latest, 10 > 0 selects latest.
    return scheduler.AddTimer(now > latest - ms ? latest : now + ms);
}

Task<> NextFrame() { return TaskScheduler::Current().AddNextFrame(); }

}  // namespace Engine
