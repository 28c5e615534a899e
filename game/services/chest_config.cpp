/*
 * Reads the chest table into a ChestManagerConfig, checking each field as it is met, so the first
 * bad one throws. The chests come first because their rewards decide whether coinRatios must be
 * filled; the ratio list is read in either case, but its weight is checked only when needed.
 */
#include "game/services/chest_config.h"

#include <cstdint>
#include <utility>

#include "game/services/config_node.h"

namespace Ruskel {
namespace {

// A list of weights must give every draw something to land on.
void RequireWeight(const ConfigNode& list, std::int64_t total) {
    // Ratios are at least 0 by now, so the total is 0 only when each one is 0 or the list is
    // empty.
    if (total <= 0) list.Fail("must have a total ratio above 0");
}

}  // namespace

ChestManagerConfig ParseChestConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    ChestManagerConfig config;
    bool needsCoinRatios = false;

    for (const ConfigNode& node : top.Field("chests").Elements()) {
        Chest chest;
        const ConfigNode name = node.Field("name");
        chest.name = name.String();
        if (chest.name.empty()) name.Fail("must not be empty");
        chest.price = node.Field("price").Int(0);
        const ConfigNode rewards = node.Field("rewards");
        // 64 bits wide, since two ratios of 2000000000 already overflow an int.
        std::int64_t total = 0;
        for (const ConfigNode& entry : rewards.Elements()) {
            ChestReward reward;
            const ConfigNode rewardName = entry.Field("name");
            reward.name = rewardName.String();
            if (reward.name.empty()) rewardName.Fail("must not be empty");
            reward.value = entry.Field("value").Int(0);
            reward.ratio = entry.Field("ratio").Int(0);
            // Only a coin reward must give a max; elsewhere it stays 0 when absent but still has
            // to be a whole number of at least 0 when present.
            if (reward.name == kCoinReward) {
                reward.max = entry.Field("max").Int(0);
                needsCoinRatios = true;
            } else if (const auto max = entry.OptionalField("max")) {
                reward.max = max->Int(0);
            }
            total += reward.ratio;
            chest.rewards.push_back(std::move(reward));
        }
        // Tested before the weight, so an empty list is reported as empty rather than as lacking a
        // total ratio.
        if (chest.rewards.empty()) rewards.Fail("must not be empty");
        RequireWeight(rewards, total);
        config.chests.push_back(std::move(chest));
    }

    const ConfigNode ratios = top.Field("coinRatios");
    std::int64_t total = 0;
    for (const ConfigNode& entry : ratios.Elements()) {
        CoinRatio ratio{entry.Field("percent").Int(0, 100), entry.Field("ratio").Int(0)};
        total += ratio.ratio;
        config.coinRatios.push_back(ratio);
    }
    if (needsCoinRatios) {
        if (config.coinRatios.empty()) ratios.Fail("must not be empty (a chest has a \"coin\" reward)");
        RequireWeight(ratios, total);
    }

    config.freeChestDuration = top.Field("freeChestDuration").Int(0);
    return config;
}

}  // namespace Ruskel
