#pragma once
#include <cstdint>
#include <memory>

#include "game/services/time_manager.h"
#include "game/services/wall_clock.h"

namespace Ruskel {

// Every answer comes from one reading of the wall clock, so a day form never mixes two instants
// (a reading just before midnight and a time of day just after it).
class DefaultTimeManager final : public ITimeManager {
public:
    // Over the system clock.
    DefaultTimeManager();
    explicit DefaultTimeManager(std::shared_ptr<const IWallClock> clock);

    std::int64_t Now() const override;
    std::int64_t UtcNow() const override;
    std::int64_t DateNow() const override;
    std::int64_t UtcDateNow() const override;

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    std::shared_ptr<const IWallClock> clock_;
};

}  // namespace Ruskel
