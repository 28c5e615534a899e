/*
 * Reads the number of levels and the nested reward lists, one list of rewards per level entry.
 */
#include "game/services/level_config.h"

#include "game/services/config_node.h"

namespace Ruskel {

LevelConfig ParseLevelConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    LevelConfig config;
    // This is a count, so it starts at 1, while the level of a reward entry below is an index and
    // starts at 0.
    config.max_level = top.Field("max_level").Int(1);
    // Without this field the list stays empty.
    if (const auto rewards = top.OptionalField("rewards")) {
        for (const ConfigNode& entry : rewards->Elements()) {
            LevelRewardConfig level;
            level.level = entry.Field("level").Int(0);
            for (const ConfigNode& reward : entry.Field("rewards").Elements()) {
                level.rewards.push_back({reward.Field("id").String(), reward.Field("amount").Int()});
            }
            config.rewards.push_back(std::move(level));
        }
    }
    return config;
}

}  // namespace Ruskel
