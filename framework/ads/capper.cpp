#include "framework/ads/capper.h"

#include "engine/tasks/task_scheduler.h"
#include "framework/ads/ad_time.h"

namespace Ovra::Internal {

Capper::Capper(float interval) : intervalMs_(SecondsToMs(interval)) {}

bool Capper::IsCapped() const {
    if (locked_) return true;
    return capped_ && Engine::TaskScheduler::Current().NowMs() < deadlineMs_;
}

void Capper::Cap() {
    if (intervalMs_ <= 0) return;
    const std::int64_t deadline = Engine::TaskScheduler::Current().NowMs() + intervalMs_;
    if (!capped_ || deadline > deadlineMs_) deadlineMs_ = deadline;
    capped_ = true;
}

}  // namespace Ovra::Internal
