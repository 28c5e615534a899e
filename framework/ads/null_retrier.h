#pragma once
#include "engine/tasks/completed_task.h"
#include "framework/ads/retrier.h"

namespace Ovra::Internal {

// Never retries: Process completes at once without calling the processor.
class NullRetrier : public IRetrier {
public:
    Engine::Task<> Process(Processor) override { return Engine::CompletedTask(); }
    void Stop() override {}
};

}  // namespace Ovra::Internal
