#pragma once
// The day's mission: three tasks drawn from the configuration, their progress and the claims.
//
// Stored under "current_mission" as a JSON text held in a JSON string (quoted and escaped), e.g.
// "{\"tasks\":[{\"name\":\"Complete 3 levels\",\"action\":\"complete_level\",\"value\":3,\"progress\":1,
// \"rewards\":[{\"name\":\"coin\",\"count\":100}],\"claimed\":false},...],\"rewards\":[...],\"claimed\":false}"
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "game/services/reward_item.h"

namespace Ruskel {

struct MissionTask {
    std::string name;
    // The game-event name that advances the task.
    std::string action;
    // The target count.
    int value = 0;
    // The sum of the amounts of matching game events; no cap.
    int progress = 0;
    std::vector<RewardItem> rewards;
    bool claimed = false;
};

struct Mission {
    static constexpr std::string_view Key = "current_mission";

    // In the order they were drawn.
    std::vector<MissionTask> tasks;
    // The whole mission's reward.
    std::vector<RewardItem> rewards;
    bool claimed = false;
};

void to_json(Engine::Json& json, const MissionTask& task);
void from_json(const Engine::Json& json, MissionTask& task);
void to_json(Engine::Json& json, const Mission& mission);
// A field that is missing or of the wrong type keeps its default; unreadable tasks or rewards are dropped.
void from_json(const Engine::Json& json, Mission& mission);

}  // namespace Ruskel
