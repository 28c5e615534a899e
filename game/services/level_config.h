#pragma once
// The level table, the remote value "level_config" (default: the packaged "Configs/level_config"):
// {"max_level":27,"rewards":[{"level":8,"rewards":[{"id":"coin","amount":100}]}]}
#include <string>
#include <string_view>
#include <vector>

namespace Ruskel {

struct RewardConfig {
    std::string id;  // balance id
    int amount = 0;
};

struct LevelRewardConfig {
    int level = 0;  // zero-based
    std::vector<RewardConfig> rewards;
};

struct LevelConfig {
    int max_level = 0;  // number of levels
    std::vector<LevelRewardConfig> rewards;
};

// `max_level` is required and at least 1; `rewards` may be missing. Throws ConfigError naming `source`
// and the field.
LevelConfig ParseLevelConfig(std::string_view text, std::string source);

}  // namespace Ruskel
