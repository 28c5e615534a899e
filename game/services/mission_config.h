#pragma once
// The task kinds of "Configs/mission_manager" and the reward of a whole mission.
#include <string>
#include <string_view>
#include <vector>

#include "game/services/reward_item.h"

namespace Ruskel {

struct MissionTaskInfo {
    std::string name;
    // A MissionAction name.
    std::string action;
    // The target count; at least 1.
    int value = 1;
    std::vector<RewardItem> rewards;
};

struct MissionManagerConfig {
    // At least three, so a mission can draw three distinct tasks.
    std::vector<MissionTaskInfo> missionTasks;
    std::vector<RewardItem> allCompletedRewards;
};

// Every member is required. A task needs a non-empty name, an action that is one of the MissionAction
// names and a value of at least 1; a reward needs a non-empty name and a count of at least 1. Throws
// ConfigError naming `source` and the field.
MissionManagerConfig ParseMissionConfig(std::string_view text, std::string source);

}  // namespace Ruskel
