// The energy, chest, mission and notification tables the game ships load and validate.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/services/chest_config.h"
#include "game/services/config_source.h"
#include "game/services/energy_config.h"
#include "game/services/mission_config.h"
#include "game/services/notification_config.h"
#include "game/services/notify_type.h"

namespace Ruskel {
namespace {

// The unnamed namespace gives this helper internal linkage, so another test file can define its
// own `Load` without a clash at link time.
template <class Parse>
auto Load(const std::string& path, Parse parse) {
    return parse(LoadPackagedConfig(path), path);
}

TEST(ShippedConfigs, Energy) {
    const EnergyManagerConfig config = Load("Configs/energy_manager", ParseEnergyConfig);
    EXPECT_EQ(config.maxEnergy, 1);
    // A requirement above the maximum could never be met, however long the player waits.
    EXPECT_LE(config.requiredEnergy, config.maxEnergy);
    EXPECT_GE(config.duration, 60);
    EXPECT_GT(config.priceFullEnergy, 0);
}

TEST(ShippedConfigs, Chests) {
    const ChestManagerConfig config = Load("Configs/chest_manager", ParseChestConfig);
    // Fatal, because `front()` on an empty vector is undefined.
    ASSERT_FALSE(config.chests.empty());
    EXPECT_EQ(config.chests.front().price, 0);  // the free chest
    // Prices must rise strictly in table order. Starting from 0, this also means that no second
    // chest is free.
    for (std::size_t i = 1; i < config.chests.size(); ++i) {
        EXPECT_GT(config.chests[i].price, config.chests[i - 1].price) << config.chests[i].name;
    }
    for (const Chest& chest : config.chests) {
        for (const ChestReward& reward : chest.rewards) {
            if (reward.name == kCoinReward) {
                // A coin reward has to span a real range, so `max` equal to `value` fails. Rewards
                // with other names are not held to this.
                EXPECT_GT(reward.max, reward.value) << chest.name;
            }
        }
    }
    EXPECT_GT(config.freeChestDuration, 0);
}

TEST(ShippedConfigs, MissionsOfferDistinctKnownTasks) {
    const MissionManagerConfig config = Load("Configs/mission_manager", ParseMissionConfig);
    EXPECT_GE(config.missionTasks.size(), 3u);
    std::set<std::string> names;
    for (const MissionTaskInfo& task : config.missionTasks) {
        // `insert` returns false in `second` when the name is already in the set, so a repeated
        // task name fails and is printed.
        EXPECT_TRUE(names.insert(task.name).second) << task.name;
        EXPECT_FALSE(task.rewards.empty()) << task.name;
    }
    EXPECT_FALSE(config.allCompletedRewards.empty());
}

TEST(ShippedConfigs, EveryNotificationKindHasTexts) {
    const NotificationManagerConfig config = Load("Configs/notification_manager", ParseNotificationConfig);
    // Going through the list of kinds, rather than through the table, makes a kind without an
    // entry show up here.
    for (const NotifyType type : kAllNotifyTypes) {
        const NotificationInfo& info = config.Info(type);
        EXPECT_FALSE(info.title.empty());
        EXPECT_FALSE(info.texts.empty());
    }
    // The reward is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(config.chest.reward);
    EXPECT_EQ(config.chest.reward->name, "coin");
}

}  // namespace
}  // namespace Ruskel
