// Every level the game ships is replayed with its two recorded solutions, headlessly on real physics,
// with the packaged tuning: "finish" must reach the exit, "all_stars" must reach it with all stars, and
// both must collect exactly the stars and coins they record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/world/replay/level_solutions.h"
#include "game/world/replay/replay_driver.h"
#include "game/world/replay/shipped_levels.h"

namespace Ruskel::Replay {
namespace {

// The level's solutions; a malformed "solutions" member fails the test for that level only.
LevelSolutions SolutionsOf(const ShippedLevel& level) {
    try {
        return ReadSolutions(level.text, level.file.filename().string());
    } catch (const SolutionError& e) {
        ADD_FAILURE() << e.what();
        return {};
    }
}

void ExpectSolves(const ShippedLevel& level, const LevelSolution& solution, const char* kind) {
    SCOPED_TRACE(level.file.filename().string() + " " + kind + ": " + FormatSwipes(solution.swipes));
    const ReplayResult result = ReplayLevel(level.file.filename().string(), level.text, solution.swipes);
    ASSERT_EQ(OutcomeName(result.outcome), "completed") << result.error << "\n" << ToJson(result);
    EXPECT_EQ(result.stars, solution.stars) << ToJson(result);
    EXPECT_EQ(result.coins, solution.coins) << ToJson(result);
    for (const SwipeRecord& swipe : result.swipes)
        EXPECT_NE(swipe.result, SwipeResult::Unused) << "the level ends before " << FormatSwipe(swipe.swipe);
}

TEST(ShippedLevels, ThereAreLevels) { EXPECT_FALSE(ShippedLevels().empty()) << Engine::Resources::Root(); }

TEST(ShippedLevels, EveryLevelCarriesBothSolutions) {
    for (const ShippedLevel& level : ShippedLevels()) {
        SCOPED_TRACE(level.file.string());
        const LevelSolutions solutions = SolutionsOf(level);
        EXPECT_TRUE(solutions.finish.has_value());
        EXPECT_TRUE(solutions.allStars.has_value());
    }
}

TEST(ShippedLevels, TheFinishSolutionsReachTheExit) {
    for (const ShippedLevel& level : ShippedLevels()) {
        const LevelSolutions solutions = SolutionsOf(level);
        if (solutions.finish) ExpectSolves(level, *solutions.finish, "finish");
    }
}

TEST(ShippedLevels, TheAllStarsSolutionsCollectEveryStar) {
    for (const ShippedLevel& level : ShippedLevels()) {
        const LevelSolutions solutions = SolutionsOf(level);
        if (!solutions.allStars) continue;
        EXPECT_EQ(solutions.allStars->stars, kAllStars);
        ExpectSolves(level, *solutions.allStars, "all_stars");
    }
}

// The fastest accepted tuning still plays: at the top speed the character jumps no trigger, so the first
// level is finished with every coin and star.
TEST(ShippedLevels, TheFirstLevelIsFinishedAtTheFastestAcceptedSpeed) {
    const std::vector<ShippedLevel> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    const LevelSolutions solutions = SolutionsOf(levels.front());
    ASSERT_TRUE(solutions.allStars);
    ReplayOptions options;
    options.tuning = DefaultConfigManager::Load().GetValues();
    options.tuning->characterSpeed = DefaultConfigManager::kMaxSpeed;
    options.tuning->bounceSpeed = DefaultConfigManager::kMaxSpeed;
    const ReplayResult result = ReplayLevel("Level001.json", levels.front().text, solutions.allStars->swipes, options);
    ASSERT_EQ(OutcomeName(result.outcome), "completed") << result.error << "\n" << ToJson(result);
    EXPECT_EQ(result.stars, solutions.allStars->stars);
    EXPECT_EQ(result.coins, solutions.allStars->coins);
}

TEST(ShippedLevels, AReplayOfAShippedLevelIsDeterministic) {
    const std::vector<ShippedLevel> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    // The last level is the most involved one.
    const ShippedLevel& level = levels.back();
    const LevelSolutions solutions = SolutionsOf(level);
    ASSERT_TRUE(solutions.allStars);
    const ReplayResult first = ReplayLevel("level", level.text, solutions.allStars->swipes);
    const ReplayResult second = ReplayLevel("level", level.text, solutions.allStars->swipes);
    ASSERT_NE(first.outcome, Outcome::Error) << first.error;
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.sounds, second.sounds);
    EXPECT_EQ(first.swipes, second.swipes);
    EXPECT_EQ(ToJson(first), ToJson(second));
}

}  // namespace
}  // namespace Ruskel::Replay
