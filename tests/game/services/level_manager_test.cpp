/*
 * Plays levels through DefaultLevelManager over a fake data service and a fake remote config, both
 * owned by the LevelTest fixture. Progress is stored under "level_data" as a list with one entry
 * per opened level, and max_level from "level_config" limits how many of them count. Calling Start
 * again within a test acts as a restart, since the new manager reads what the earlier one stored.
 * Broken tables are tried both through the manager, which falls back to the packaged table, and
 * directly on ParseLevelConfig, which throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/services/config_node.h"
#include "game/services/default_level_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FakeDataManager;
using Testing::FakeRemoteConfigManager;
using Testing::Ready;

std::string Levels(int maxLevel) { return R"({"max_level":)" + std::to_string(maxLevel) + R"(,"rewards":[]})"; }

// "{stars}" entries as stored.
std::string Stored(const std::vector<int>& stars) {
    // Stored({2, 0}) gives {"levels":[{"stars":2,"rewarded":false},{"stars":0,"rewarded":false}]}.
    // The tests compare whole texts, so field order and spacing matter. Entries are always
    // unrewarded here; a rewarded one has to be spelled out.
    std::string text = R"({"levels":[)";
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (i > 0) text += ",";
        text += R"({"stars":)" + std::to_string(stars[i]) + R"(,"rewarded":false})";
    }
    return text + "]}";
}

class LevelTest : public ::testing::Test {
protected:
    // The table is set before Initialize because that is when the manager takes it. The data
    // service is shared between calls, so stored progress carries over while max_level may change.
    std::shared_ptr<DefaultLevelManager> Start(int maxLevel) {
        remote->values["level_config"] = Levels(maxLevel);
        auto levels = std::make_shared<DefaultLevelManager>(data, remote);
        EXPECT_TRUE(Ready(levels->Initialize()));
        return levels;
    }

    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    std::shared_ptr<FakeRemoteConfigManager> remote = std::make_shared<FakeRemoteConfigManager>();
};

TEST_F(LevelTest, NewPlayerHasLevelZeroOpen) {
    auto levels = Start(30);
    EXPECT_EQ(levels->MaxLevel(), 30);
    // This is a count, not an index: 1 means that only level 0 is open.
    EXPECT_EQ(levels->UnlockedLevels(), 1);
    const auto first = levels->GetLevelInfo(0);
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_EQ(first->Level(), 0);
    EXPECT_EQ(first->Stars(), 0);
    const auto second = levels->GetLevelInfo(1);
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_EQ(second->Level(), 1);
    EXPECT_EQ(second->Stars(), 0);
    // A locked level and even a negative one yield a view that can be asked, not a null pointer.
    EXPECT_FALSE(levels->GetLevelInfo(-1)->IsUnlocked());
    EXPECT_TRUE(levels->GetLevelRewards(0).empty());
    // Starting alone stores nothing; the open level 0 of a new player exists only in memory.
    EXPECT_EQ(data->WritesTo("level_data"), 0u);
}

// The steps run in order on one manager, so each expected text builds on the steps before it.
struct LevelStep {
    std::string what;
    int level;
    int stars;
    std::string stored;  // after the step
    std::size_t writes;  // writes the step made
    int unlocked;        // UnlockedLevels() after the step
};

TEST_F(LevelTest, StoredTextAfterEachCompletion) {
    auto levels = Start(3);
    // Winning the last open level appends an entry with 0 stars for the next one: {2} becomes {2,
    // 0}. Stars only go up, and a completion that changes nothing makes no write. After the last
    // step the list has four entries, but max_level is 3, so the count is min(4, 3) = 3.
    const std::vector<LevelStep> steps = {
        {"first win unlocks level 1", 0, 2, Stored({2, 0}), 1, 2},
        {"fewer stars change nothing", 0, 1, Stored({2, 0}), 0, 2},
        {"more stars on an old level", 0, 3, Stored({3, 0}), 1, 2},
        {"locked level changes nothing", 2, 3, Stored({3, 0}), 0, 2},
        {"negative level changes nothing", -1, 3, Stored({3, 0}), 0, 2},
        {"zero stars still unlock", 1, 0, Stored({3, 0, 0}), 1, 3},
        // The last level stores an entry for the next one, which does not count while max_level is 3.
        {"last level", 2, 1, Stored({3, 0, 1, 0}), 1, 3},
        {"last level again", 2, 1, Stored({3, 0, 1, 0}), 0, 3},
    };
    for (const LevelStep& step : steps) {
        // Writes are counted as a difference, because the counter runs on across the steps.
        const std::size_t before = data->WritesTo("level_data");
        levels->CompleteLevel(step.level, step.stars);
        EXPECT_EQ(data->Text("level_data"), step.stored) << step.what;
        EXPECT_EQ(data->WritesTo("level_data") - before, step.writes) << step.what;
        EXPECT_EQ(levels->UnlockedLevels(), step.unlocked) << step.what;
    }
}

TEST_F(LevelTest, UnlockedLevelsFollowStoredEntriesUpToMaxLevel) {
    data->texts["level_data"] = Stored({3, 2, 1, 0, 0, 0});
    {
        auto levels = Start(30);
        EXPECT_EQ(levels->UnlockedLevels(), 6);
        levels->CompleteLevel(3, 2);  // not the last unlocked: stars only
        EXPECT_EQ(data->Text("level_data"), Stored({3, 2, 1, 2, 0, 0}));
    }
    // Six stored entries under a table of 4 give min(6, 4) = 4 open levels. Level 3 already has 2
    // stars, so completing it with 1 changes nothing, and the two entries beyond the table must
    // survive for a later, larger one.
    auto levels = Start(4);  // a smaller table
    EXPECT_EQ(levels->UnlockedLevels(), 4);
    EXPECT_FALSE(levels->GetLevelInfo(4)->IsUnlocked());
    levels->CompleteLevel(3, 1);
    EXPECT_EQ(data->Text("level_data"), Stored({3, 2, 1, 2, 0, 0})) << "entries past max_level are kept";
}

// With max_level 2, winning level 1 already stores a third entry, which does not count yet: min(3,
// 2) = 2. Under a table of 5 the same three entries all count, so level 2 is open without
// replaying anything.
TEST_F(LevelTest, PlayerWhoFinishedEveryLevelFindsNewOnesOpen) {
    {
        auto levels = Start(2);
        levels->CompleteLevel(0, 3);
        levels->CompleteLevel(1, 3);
        EXPECT_EQ(levels->UnlockedLevels(), 2);
    }
    auto levels = Start(5);
    EXPECT_EQ(levels->UnlockedLevels(), 3);
    EXPECT_TRUE(levels->GetLevelInfo(2)->IsUnlocked());
}

TEST_F(LevelTest, ViewsShareTheEntryAndSaveOnlyChanges) {
    auto levels = Start(10);
    levels->CompleteLevel(0, 1);
    // The cast reaches the concrete view, whose setters the test calls; it gives null if the
    // manager returned some other type, hence the ASSERT below.
    auto first = std::dynamic_pointer_cast<DefaultLevelManager::LevelInfo>(levels->GetLevelInfo(0));
    auto second = levels->GetLevelInfo(0);
    ASSERT_NE(first, nullptr);
    const std::size_t before = data->WritesTo("level_data");
    first->SetStars(1);
    // Setting the value that is already there must not cost a write.
    EXPECT_EQ(data->WritesTo("level_data"), before);
    first->SetStars(3);
    first->SetRewarded(true);
    // The second view was taken before the change and still sees it, so views read the shared
    // entry and not a snapshot.
    EXPECT_EQ(second->Stars(), 3);
    EXPECT_TRUE(second->IsRewarded());
    EXPECT_EQ(data->Text("level_data"), R"({"levels":[{"stars":3,"rewarded":true},{"stars":0,"rewarded":false}]})");
    // A view made before more levels were unlocked still reads its own level.
    levels->CompleteLevel(1, 2);
    // Together with the line above this grows the list from two entries to ten. A view holding an
    // address inside a growing vector would be left dangling, so the old view is read once more
    // afterwards.
    for (int i = 2; i < 9; ++i) levels->CompleteLevel(i, 1);
    EXPECT_EQ(first->Stars(), 3);
}

struct StoredLevelsCase {
    std::string what;
    std::string stored;
    std::vector<int> stars;  // per entry after loading
};

// LevelTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class StoredLevels : public LevelTest, public ::testing::WithParamInterface<StoredLevelsCase> {};

TEST_P(StoredLevels, AlwaysKeepAtLeastOneEntryAndTheirPositions) {
    data->texts["level_data"] = GetParam().stored;
    auto levels = Start(30);
    // The count equals the number of entries only while it stays below max_level, which is why the
    // table is set to 30.
    ASSERT_EQ(levels->UnlockedLevels(), static_cast<int>(GetParam().stars.size()));
    for (std::size_t i = 0; i < GetParam().stars.size(); ++i) {
        EXPECT_EQ(levels->GetLevelInfo(static_cast<int>(i))->Stars(), GetParam().stars[i]) << i;
    }
}

// A list that is empty, absent or unreadable turns into one entry with 0 stars, so level 0 stays
// open. A bad entry inside a good list becomes 0 stars in place: dropping the 7 and the "x" would
// move the 2 stars of level 3 down to level 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredLevels,
    ::testing::Values(StoredLevelsCase{"empty list", R"({"levels":[]})", {0}},
                      StoredLevelsCase{"no list", R"({})", {0}},
                      StoredLevelsCase{"list of the wrong type", R"({"levels":{"0":1}})", {0}},
                      StoredLevelsCase{"bad entry keeps its place",
                                       R"({"levels":[{"stars":3},7,{"stars":"x"},{"stars":2,"rewarded":false}]})",
                                       {3, 0, 0, 2}},
                      StoredLevelsCase{"not json", R"({"levels":[)", {0}}),
    [](const ::testing::TestParamInfo<StoredLevelsCase>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "not json" becomes
        // "not_json". The cast is needed because isalnum is undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(LevelTest, BrokenRemoteTableFallsBackToThePackagedOne) {
    // Has to exist before Initialize, which logs the refusal.
    Engine::LogCapture log;
    remote->values["level_config"] = R"({"max_level":0})";
    // Start is not used here, as it would overwrite the broken table with a good one.
    auto levels = std::make_shared<DefaultLevelManager>(data, remote);
    ASSERT_TRUE(Ready(levels->Initialize()));
    EXPECT_EQ(levels->MaxLevel(), 27);
    EXPECT_TRUE(log.Contains(R"(remote config "level_config": max_level must be a whole number from 1, not 0)"));
    EXPECT_TRUE(log.Contains("using the packaged Configs/level_config"));
}

TEST_F(LevelTest, MissingRemoteValueFallsBackToThePackagedOne) {
    // Erasing is harmless when the key is absent, so the test holds whatever the fake starts with.
    remote->values.erase("level_config");
    auto levels = std::make_shared<DefaultLevelManager>(data, remote);
    ASSERT_TRUE(Ready(levels->Initialize()));
    EXPECT_EQ(levels->MaxLevel(), 27);
}

struct BadLevelTableCase {
    std::string text;
    std::string message;
};

class BadLevelTables : public ::testing::TestWithParam<BadLevelTableCase> {};

// Calls the parser without the manager, because the manager answers a bad remote table with a
// fallback instead of an exception.
TEST_P(BadLevelTables, AreRefusedNamingTheField) {
    try {
        ParseLevelConfig(GetParam().text, "Configs/level_config");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Nested lists show up in the path: rewards[0].rewards[0].amount is the first item of the first
// level entry, which has an id but no amount. The quoted "27" is refused, not converted.
INSTANTIATE_TEST_SUITE_P(
    Holes, BadLevelTables,
    ::testing::Values(
        BadLevelTableCase{"", "Configs/level_config: the text is not valid JSON (line 1, column 1)"},
        BadLevelTableCase{"{}", "Configs/level_config: max_level is missing"},
        BadLevelTableCase{R"({"max_level":"27"})", "Configs/level_config: max_level must be a whole number"},
        BadLevelTableCase{R"({"max_level":27,"rewards":[{"level":3,"rewards":[{"id":"coin"}]}]})",
                          "Configs/level_config: rewards[0].rewards[0].amount is missing"},
        BadLevelTableCase{R"({"max_level":27,"rewards":[{"level":-3,"rewards":[]}]})",
                          "Configs/level_config: rewards[0].level must be a whole number from 0, not -3"}));

}  // namespace
}  // namespace Ruskel
