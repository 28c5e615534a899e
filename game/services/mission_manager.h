#pragma once
// The day's mission: three tasks advanced by the game-event log, and the player's claims. Granting the
// rewards is the caller's.
#include <cstddef>
#include <string_view>

#include "framework/service.h"
#include "game/services/mission.h"

namespace Ruskel {

struct IMissionManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IMissionManager";

    // The live record.
    virtual const Mission& GetCurrentMission() const = 0;
    // Marks the task at `taskIndex` of the current mission claimed and sets its progress to its target.
    // Throws std::out_of_range for an index outside the mission's tasks.
    virtual void ClaimMissionTaskReward(std::size_t taskIndex) = 0;
    // Marks the whole mission claimed; the caller checks that every task is done.
    virtual void ClaimCurrentMissionReward() = 0;
};

}  // namespace Ruskel
