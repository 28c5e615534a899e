/*
 * Reads the pool of mission tasks and the reward for finishing a whole mission. Each task is
 * checked as it is read, and the size of the pool once all are in. Problems are reported through
 * the node concerned, which is why some nodes are kept in variables.
 */
#include "game/services/mission_config.h"

#include <algorithm>
#include <utility>

#include "game/services/config_node.h"
#include "game/services/mission_action.h"

namespace Ruskel {
namespace {

constexpr std::size_t kTasksPerMission = 3;

std::string NonEmpty(const ConfigNode& node) {
    std::string text = node.String();
    if (text.empty()) node.Fail("must not be empty");
    return text;
}

std::vector<RewardItem> ParseRewards(const ConfigNode& list) {
    std::vector<RewardItem> rewards;
    for (const ConfigNode& node : list.Elements()) {
        // A count of 0 is refused, but an empty list passes here and gives no rewards.
        rewards.push_back(RewardItem{NonEmpty(node.Field("name")), node.Field("count").Int(1)});
    }
    return rewards;
}

}  // namespace

MissionManagerConfig ParseMissionConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    MissionManagerConfig config;
    const ConfigNode tasks = top.Field("missionTasks");
    for (const ConfigNode& node : tasks.Elements()) {
        MissionTaskInfo task;
        task.name = NonEmpty(node.Field("name"));
        const ConfigNode action = node.Field("action");
        task.action = action.String();
        // A task whose action matches no countable event could never advance, so a misspelt name
        // is refused at load.
        if (std::find(MissionAction::kAll.begin(), MissionAction::kAll.end(), task.action) == MissionAction::kAll.end()) {
            action.Fail("\"" + task.action + "\" is not a mission action");
        }
        task.value = node.Field("value").Int(1);
        task.rewards = ParseRewards(node.Field("rewards"));
        config.missionTasks.push_back(std::move(task));
    }
    // With two tasks the message ends "must hold at least 3 tasks, not 2".
    if (config.missionTasks.size() < kTasksPerMission) {
        tasks.Fail("must hold at least " + std::to_string(kTasksPerMission) + " tasks, not " +
                   std::to_string(config.missionTasks.size()));
    }
    config.allCompletedRewards = ParseRewards(top.Field("allCompletedRewards"));
    return config;
}

}  // namespace Ruskel
