// Every configuration text the game ships loads and validates.
#include <gtest/gtest.h>

#include <string>

#include "game/services/booster_config.h"
#include "game/services/config_source.h"
#include "game/services/game_manager_config.h"
#include "game/services/level_config.h"
#include "game/services/skin_config.h"
#include "game/services/tutorial_config.h"

namespace Ruskel {
namespace {

// Reads the packaged text and hands the path to the parser a second time, as the name that its
// error messages start with.
template <class Parse>
auto Load(const std::string& path, Parse parse) {
    return parse(LoadPackagedConfig(path), path);
}

TEST(ShippedConfigs, GameRules) {
    const GameManagerConfig config = Load("Configs/game_manager", ParseGameManagerConfig);
    EXPECT_FALSE(config.continueDialog.prices.empty());
    EXPECT_FALSE(config.rateDialog.levels.empty());
}

TEST(ShippedConfigs, LevelsMatchTheShippedLevels) {
    const LevelConfig config = Load("Configs/level_config", ParseLevelConfig);
    EXPECT_EQ(config.max_level, 27);
    // Level numbers start at 0, so with a maximum of 27 the last level a reward may name is 26.
    for (const LevelRewardConfig& reward : config.rewards) EXPECT_LT(reward.level, config.max_level);
}

TEST(ShippedConfigs, Tutorials) {
    const TutorialConfig config = Load("Configs/tutorial_config", ParseTutorialConfig);
    EXPECT_FALSE(config.levels.empty());
    for (const auto& [key, steps] : config.levels) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: "level_3" gives 0, while "my_level_3" gives npos.
        EXPECT_EQ(key.rfind("level_", 0), 0u) << key;
        EXPECT_FALSE(steps.empty()) << key;
    }
}

TEST(ShippedConfigs, BoostersGrowWithTheirLevels) {
    const BoosterManagerConfig config = Load("Configs/booster_config", ParseBoosterConfig);
    for (const Booster booster : kAllBoosters) {
        const BoosterConfig* entry = config.Find(booster);
        // A fatal check, because the lines below dereference the entry.
        ASSERT_NE(entry, nullptr);
        // With two levels or more the loop below compares at least one pair; a single level would
        // pass it without any check.
        ASSERT_GE(entry->levels.size(), 2u) << entry->id;
        // The first entry is the level a new player already has, so it costs nothing.
        EXPECT_EQ(entry->levels.front().cost, 0) << entry->id;
        for (std::size_t i = 1; i < entry->levels.size(); ++i) {
            // Both comparisons are strict: an upgrade that repeats the previous price or value
            // fails.
            EXPECT_GT(entry->levels[i].cost, entry->levels[i - 1].cost) << entry->id << " level " << i;
            EXPECT_GT(entry->levels[i].value, entry->levels[i - 1].value) << entry->id << " level " << i;
        }
    }
}

TEST(ShippedConfigs, SkinsHavePricesAndTheFirstIsFree) {
    const SkinManagerConfig config = Load("Configs/skin_config", ParseSkinConfig);
    for (const Skin skin : kAllSkins) {
        const SkinConfig* entry = config.Find(skin);
        ASSERT_NE(entry, nullptr);
        // Rabbit is what a new player wears before buying anything, hence the price of 0; the
        // other skins must cost something.
        if (skin == Skin::Rabbit) {
            EXPECT_EQ(entry->cost, 0);
        } else {
            EXPECT_GT(entry->cost, 0) << entry->id;
        }
    }
}

}  // namespace
}  // namespace Ruskel
