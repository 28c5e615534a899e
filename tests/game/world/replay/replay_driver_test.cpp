/*
 * Plays small hand-drawn levels through ReplayLevel and checks the outcome, events, steps and
 * cells it reports. Each test draws rows of characters, LevelText wraps them as level JSON,
 * ParseSwipes turns a short string into swipes, and the ReplayResult is compared with values
 * worked out by hand. Those values hold only for the fixed tuning in TestOptions and for 60 steps
 * to the second. The later tests cover the JSON report and check that equal input and seed give
 * equal logs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <memory>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/service_locator.h"
#include "game/world/replay/replay_driver.h"
#include "game/world/replay/replay_services.h"
#include "tests/game/world/test_tuning.h"

namespace Ruskel::Replay {

// Readable failure messages.
void PrintTo(Outcome outcome, std::ostream* os) { *os << OutcomeName(outcome); }
// gtest finds PrintTo by argument-dependent lookup, so these overloads stand in the namespace of
// their types and not in the unnamed one below.
void PrintTo(SwipeResult result, std::ostream* os) { *os << SwipeResultName(result); }
// Same [column, row] order as in the JSON report.
void PrintTo(const FileCell& cell, std::ostream* os) { *os << "[" << cell.column << ", " << cell.row << "]"; }

namespace {

// Builds the smallest level the tests need: one layer with its rows. Cells within a row are
// separated by spaces, so column n of a row is the character at index 2(n - 1).
std::string LevelText(const std::vector<std::string>& rows) {
    nlohmann::json level;
    level["layers"] = nlohmann::json::array({{{"tileset", "tileset"}, {"rows", rows}}});
    return level.dump();
}

// Tuning that does not move with the packaged asset.
ReplayOptions TestOptions() {
    // Tests that need other limits start from these options and change single fields, so the
    // tuning stays the same throughout.
    ReplayOptions options;
    options.tuning = WorldTesting::FixedTuning(20);
    return options;
}

// The file name "Test.json" is only a label here, since the text is passed in directly; it comes
// back as "level" in the report.
ReplayResult Play(const std::vector<std::string>& rows, std::string_view swipes, ReplayOptions options = TestOptions()) {
    return ReplayLevel("Test.json", LevelText(rows), ParseSwipes(swipes), options);
}

// Drops the steps, so that a test can compare the order of events without fixing when each
// happens.
std::vector<std::string> EventNames(const ReplayResult& result) {
    std::vector<std::string> names;
    for (const auto& e : result.events) names.push_back(e.event);
    return names;
}

// A corridor: start on the left, the exit at the right end, pickups on the way.
const std::vector<std::string> kCorridor = {
    "# # # # # # # #",
    "# S c * o . E #",
    "# # # # # # # #",
};

// The single swipe carries the character over the coin, the star and the dot to the exit, so the
// order of the events is the order of the pickups in the row.
TEST(ReplayDriver, ASwipeWaitsForTheReadyCharacterAndTheRunEndsWithTheReport) {
    const ReplayResult result = Play(kCorridor, "R");
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.coins, 1);
    EXPECT_EQ(result.stars, 1);
    EXPECT_EQ(result.dots, 1);
    EXPECT_EQ(result.totalDots, 1);
    // An ASSERT, because the lines after it index into the list.
    ASSERT_EQ(result.swipes.size(), 1u);
    EXPECT_EQ(result.swipes[0].result, SwipeResult::Accepted);
    // Made once the controller's cooldown of 0.1 s had passed (the sixth step).
    EXPECT_EQ(result.swipes[0].step, 6);
    // Last seen on the exit: column 7, row 2 of the file.
    EXPECT_EQ(result.swipes[0].cell, (FileCell{7, 2}));
    EXPECT_EQ(EventNames(result),
              (std::vector<std::string>{"CoinCollected", "StarCollected", "DotCollected", "LevelCompleting", "LevelCompleted"}));
    // LevelCompleted follows LevelCompleting by the end delay (1.5 s = 90 steps), and ends the run.
    EXPECT_EQ(result.events[4].step - result.events[3].step, 90);
    EXPECT_EQ(result.steps, result.events[4].step);
}

// A run provides its own services while it lasts. Afterwards the skin manager set here must be
// back, and services that had no earlier provider must be gone, which shows as Resolve throwing.
TEST(ReplayDriver, TheRunRemovesItsServicesAndPutsBackTheEarlierOnes) {
    // The locator is shared by the whole process; resetting it first makes sure that no audio or
    // booster manager is left from another test.
    Ovra::ServiceLocator::Reset();
    auto skins = std::make_shared<FixedSkinManager>(Skin::Frog);
    Ovra::ServiceLocator::Provide<ISkinManager>(skins);
    EXPECT_EQ(Play(kCorridor, "R").outcome, Outcome::Completed);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ISkinManager>(), skins);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>(), std::runtime_error);
    EXPECT_THROW(Ovra::ServiceLocator::Resolve<IBoosterManager>(), std::runtime_error);
    Ovra::ServiceLocator::Reset();
}

// Columns and rows count from 1 at the top left, walls included, so S is at (3, 3). R slides to
// (5, 3), U to (5, 2), L to (2, 2) and D to (2, 4). The space in the swipe string makes no
// difference.
TEST(ReplayDriver, CellsAreTheRestingPlacesInFileColumnsAndRows) {
    const std::vector<std::string> room = {
        "# # # # # #",
        "# . . . . #",
        "# . S . . #",
        "# . . . . #",
        "# # # # # #",
    };
    const ReplayResult result = Play(room, "RUL D");
    ASSERT_EQ(result.swipes.size(), 4u);
    EXPECT_EQ(result.swipes[0].cell, (FileCell{5, 3}));
    EXPECT_EQ(result.swipes[1].cell, (FileCell{5, 2}));
    EXPECT_EQ(result.swipes[2].cell, (FileCell{2, 2}));
    EXPECT_EQ(result.swipes[3].cell, (FileCell{2, 4}));
    // The room has no exit, so the run can only end by the character resting.
    EXPECT_EQ(result.outcome, Outcome::Unfinished);
}

// The first R ends against the right wall with the character facing it, so the second R is
// refused. L leads away from the wall and slides back to the start at (2, 2).
TEST(ReplayDriver, ASwipeTheWayTheCharacterFacesAfterAContactIsRefused) {
    const ReplayResult result = Play({"# # # # #", "# S . . #", "# # # # #"}, "R R L");
    ASSERT_EQ(result.swipes.size(), 3u);
    EXPECT_EQ(result.swipes[0].result, SwipeResult::Accepted);
    EXPECT_EQ(result.swipes[1].result, SwipeResult::Refused);
    // A refused swipe moves nothing and so has no resting cell, which is why cell is optional.
    EXPECT_FALSE(result.swipes[1].cell.has_value());
    EXPECT_EQ(result.swipes[2].result, SwipeResult::Accepted);
    EXPECT_EQ(result.swipes[2].cell, (FileCell{2, 2}));
    EXPECT_EQ(result.outcome, Outcome::Unfinished);
}

TEST(ReplayDriver, TimedSwipesAreMadeWhenDueWhetherOrNotTheyCanBeTaken) {
    const std::vector<std::string> hall = {
        "# # # # # # # # # # # # #",
        "# . . . . . . . . . . . #",
        "# S . . . . . . . . . . #",
        "# # # # # # # # # # # # #",
    };
    // U@0.05 is due before the first R has finished its cooldown: missed. U@0.3 meets a moving
    // character: refused. U@1 finds it at rest at the far end: accepted.
    const ReplayResult result = Play(hall, "R U@0.05 U@0.3 U@1");
    ASSERT_EQ(result.swipes.size(), 4u);
    EXPECT_EQ(result.swipes[0].result, SwipeResult::Accepted);
    EXPECT_EQ(result.swipes[1].result, SwipeResult::Missed);
    // 0.05 s would be step 3, but swipes are made in the order given: this one waits for the R at
    // step 6 and comes up on the next step.
    EXPECT_EQ(result.swipes[1].step, result.swipes[0].step + 1);
    EXPECT_EQ(result.swipes[2].result, SwipeResult::Refused);
    EXPECT_EQ(result.swipes[2].step, 18);  // the first step at or after 0.3 s
    EXPECT_EQ(result.swipes[3].result, SwipeResult::Accepted);
    EXPECT_EQ(result.swipes[3].step, 60);
    // R ran along row 3 to column 12, the last one before the wall, and U then rose one cell to
    // row 2.
    EXPECT_EQ(result.swipes[3].cell, (FileCell{12, 2}));
}

// The spike ends the level while L is still waiting, so L is never tried.
TEST(ReplayDriver, AHitEndsTheRunAsFailedAndLeavesTheRestUnused) {
    const ReplayResult result = Play({"# # # # # #", "# S . . ^ #", "# # # # # #"}, "R L");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(EventNames(result), (std::vector<std::string>{"LevelFailing", "LevelFailed"}));
    ASSERT_EQ(result.swipes.size(), 2u);
    EXPECT_EQ(result.swipes[1].result, SwipeResult::Unused);
    // An unused swipe keeps step 0, so its result and not its step tells that it was not made.
    EXPECT_EQ(result.swipes[1].step, 0);
}

// With nothing to play, the idle time runs from the start: 0.5 s at 60 steps a second is 30 steps.
TEST(ReplayDriver, WithoutSwipesTheRunIsUnfinishedOnceTheCharacterHasRested) {
    ReplayOptions options = TestOptions();
    options.idleSeconds = 0.5;
    const ReplayResult result = Play(kCorridor, "", options);
    EXPECT_EQ(result.outcome, Outcome::Unfinished);
    EXPECT_EQ(result.steps, 30);
}

TEST(ReplayDriver, ARunStopsAtItsTimeLimit) {
    ReplayOptions options = TestOptions();
    options.maxSeconds = 1;
    // Longer than maxSeconds, so that resting cannot end the run first as Unfinished; the limit of
    // 1 s is reached at step 60.
    options.idleSeconds = 5;
    const ReplayResult result = Play(kCorridor, "", options);
    EXPECT_EQ(result.outcome, Outcome::Timeout);
    EXPECT_EQ(result.steps, 60);
}

// Both a broken text and a file that does not exist come back as a result with Outcome::Error, not
// as an exception. The swipes are still listed, as unused.
TEST(ReplayDriver, AnUnreadableLevelIsAnErrorNamingTheFile) {
    const ReplayResult bad = ReplayLevel("Broken.json", "{\"layers\": [", ParseSwipes("R"), TestOptions());
    EXPECT_EQ(bad.outcome, Outcome::Error);
    EXPECT_NE(bad.error.find("Broken.json"), std::string::npos) << bad.error;
    ASSERT_EQ(bad.swipes.size(), 1u);
    EXPECT_EQ(bad.swipes[0].result, SwipeResult::Unused);

    const ReplayResult missing = ReplayLevelFile("/nonexistent/Level999.json", ParseSwipes("R"), TestOptions());
    EXPECT_EQ(missing.outcome, Outcome::Error);
    EXPECT_NE(missing.error.find("Level999.json"), std::string::npos) << missing.error;
}

// The second swipe is due at 9 s, long after the run has ended, so the report holds an accepted
// and an unused swipe side by side.
TEST(ReplayDriver, TheJsonReportIsOneLineInTheDocumentedShape) {
    const ReplayResult result = Play(kCorridor, "R R@9");
    const std::string line = ToJson(result);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["level"], "Test.json");
    EXPECT_EQ(json["outcome"], "completed");
    // The key is present only when the run failed with an error, as the last lines of this test
    // show.
    EXPECT_FALSE(json.contains("error"));
    EXPECT_EQ(json["coins"], 1);
    EXPECT_EQ(json["stars"], 1);
    EXPECT_EQ(json["dots"], 1);
    EXPECT_EQ(json["total_dots"], 1);
    // The report rounds the time to milliseconds, so the expected value is rounded in the same
    // way.
    EXPECT_DOUBLE_EQ(json["time"].get<double>(), std::round(result.Seconds() * 1000) / 1000);
    ASSERT_EQ(json["swipes"].size(), 2u);
    EXPECT_EQ(json["swipes"][0]["swipe"], "R");
    EXPECT_EQ(json["swipes"][0]["result"], "accepted");
    EXPECT_EQ(json["swipes"][0]["step"], 6);
    // Step 6 at 60 steps a second.
    EXPECT_DOUBLE_EQ(json["swipes"][0]["time"].get<double>(), 0.1);
    EXPECT_EQ(json["swipes"][0]["cell"], nlohmann::json::array({7, 2}));
    EXPECT_EQ(json["swipes"][1]["swipe"], "R@9");
    EXPECT_EQ(json["swipes"][1]["result"], "unused");
    // The key stays in the report with null as its value, so each swipe has the same shape.
    EXPECT_TRUE(json["swipes"][1]["cell"].is_null());
    ASSERT_EQ(json["events"].size(), 5u);
    EXPECT_EQ(json["events"][0]["event"], "CoinCollected");
    EXPECT_EQ(json["events"][0]["step"], result.events[0].step);

    // "[]" is valid JSON but no level object, so this error comes after parsing and not from it.
    const nlohmann::json error = nlohmann::json::parse(ToJson(ReplayLevel("Bad.json", "[]", {}, TestOptions())));
    EXPECT_EQ(error["outcome"], "error");
    EXPECT_TRUE(error["error"].is_string());
}

// A level that keeps moving on its own: guns, a monster, a rotator, a platform and dots that may turn
// into coins, so that a replay has plenty to diverge on.
const std::vector<std::string> kBusyLevel = {
    "# # # # # # # # # # #",
    "# . . . . . . . . . #",
    "# . G . o . o . M . #",
    "# . . . . . . . . . #",
    "# o # ) # . P P . o #",
    "# . . . . . . . . . #",
    "# S . o . . o . . E #",
    "# # # # # # # # # # #",
};

// Random coins, moving pieces and a mix of waiting and timed swipes all take part, and both runs
// must still agree in every record, down to the report text.
TEST(ReplayDriver, TheSameRunGivesTheSameLog) {
    ReplayOptions options = TestOptions();
    options.coinAddicted = 0.5;
    options.seed = 7;
    const auto swipes = ParseSwipes("U R@2.5 D R U L D R");
    const ReplayResult first = ReplayLevel("Busy.json", LevelText(kBusyLevel), swipes, options);
    const ReplayResult second = ReplayLevel("Busy.json", LevelText(kBusyLevel), swipes, options);
    ASSERT_NE(first.outcome, Outcome::Error) << first.error;
    // Makes sure that enough happened in the run for the comparisons below to mean something; two
    // empty logs would also be equal.
    EXPECT_GT(first.sounds.size(), 10u);
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.swipes, second.swipes);
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.sounds, second.sounds);
    EXPECT_EQ(ToJson(first), ToJson(second));
}

// Runs eight seeds without swipes and looks only at the number of dots, which changes as dots
// become coins.
TEST(ReplayDriver, TheSeedDecidesWhichDotsBecomeCoins) {
    ReplayOptions options = TestOptions();
    options.coinAddicted = 0.5;
    // No swipes are played, so a short idle time ends these runs early; the dots are already
    // decided by then.
    options.idleSeconds = 0.1;
    std::set<int> totals;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        options.seed = seed;
        const ReplayResult result = ReplayLevel("Busy.json", LevelText(kBusyLevel), {}, options);
        ASSERT_NE(result.outcome, Outcome::Error) << result.error;
        totals.insert(result.totalDots);
        // The same seed must give the same number again, so differences between totals come from
        // the seed alone.
        EXPECT_EQ(result.totalDots, ReplayLevel("Busy.json", LevelText(kBusyLevel), {}, options).totalDots);
    }
    // Two seeds may well agree by chance, so the test asks only for more than one distinct total
    // among the eight.
    EXPECT_GT(totals.size(), 1u);
}

}  // namespace
}  // namespace Ruskel::Replay
