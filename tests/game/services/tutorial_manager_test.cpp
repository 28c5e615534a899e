/*
 * Checks how the tutorial manager hands out a level's in-game steps, remembers finished tutorials
 * and rejects malformed step tables. The fixture supplies a valid table and a data store, and each
 * test starts one or more managers on that store. Starting a second manager stands for the next
 * run of the game: what it still knows must have come through the store, while in-game progress is
 * expected to be gone. The last test feeds bad tables to the parser directly, then one through a
 * manager's initialization.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/config_node.h"
#include "game/services/default_tutorial_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::ConfigRoot;
using Testing::FakeDataManager;
using Testing::Ready;

using Steps = std::vector<std::string>;

class TutorialTest : public ::testing::Test {
protected:
    // Builds a new manager on every call but passes the same `data`, so two calls in one test act
    // as two runs sharing one save.
    std::shared_ptr<DefaultTutorialManager> Start() {
        auto tutorials = std::make_shared<DefaultTutorialManager>(data);
        EXPECT_TRUE(Ready(tutorials->Initialize()));
        return tutorials;
    }

    ConfigRoot root{{{"tutorial_config", R"({"levels":{"level_0":["swipe_to_move"],"level_4":["spikes","guns"]}})"}}};
    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
};

TEST_F(TutorialTest, InGameStepsShowOnceARun) {
    auto tutorials = Start();
    EXPECT_EQ(tutorials->GetInGameTutorial(4), (Steps{"spikes", "guns"}));
    // Asking again returns the same steps, because reading them does not use them up; only
    // completing the level does.
    EXPECT_EQ(tutorials->GetInGameTutorial(4), (Steps{"spikes", "guns"}));
    tutorials->CompleteInGameTutorial(4);
    tutorials->CompleteInGameTutorial(4);
    EXPECT_TRUE(tutorials->GetInGameTutorial(4).empty());
    EXPECT_EQ(tutorials->GetInGameTutorial(0), (Steps{"swipe_to_move"}));
    // Level 1 has no entry in the table and -1 can't have one; both give an empty list instead of
    // an error.
    EXPECT_TRUE(tutorials->GetInGameTutorial(1).empty());
    EXPECT_TRUE(tutorials->GetInGameTutorial(-1).empty());
    // The next run shows them again; nothing of this was stored.
    EXPECT_EQ(Start()->GetInGameTutorial(4), (Steps{"spikes", "guns"}));
    EXPECT_EQ(data->WritesTo("tutorial_manager"), 0u);
}

TEST_F(TutorialTest, CompletedFlagIsStored) {
    auto tutorials = Start();
    EXPECT_FALSE(tutorials->IsCompletedTutorial(TutorialType::GameController));
    tutorials->CompleteTutorial(TutorialType::GameController);
    EXPECT_TRUE(tutorials->IsCompletedTutorial(TutorialType::GameController));
    EXPECT_EQ(data->Text("tutorial_manager"), R"({"tutorial":{"game_controller":true}})");
    EXPECT_TRUE(Start()->IsCompletedTutorial(TutorialType::GameController));
    EXPECT_THROW(tutorials->IsCompletedTutorial(static_cast<TutorialType>(5)), std::invalid_argument);
}

TEST_F(TutorialTest, StoredFlagsOfOtherTutorialsAreKept) {
    // Set before Start(), so the manager meets it as a flag left by an earlier run.
    data->texts["tutorial_manager"] = R"({"tutorial":{"shop":true}})";
    auto tutorials = Start();
    EXPECT_FALSE(tutorials->IsCompletedTutorial(TutorialType::GameController));
    tutorials->CompleteTutorial(TutorialType::GameController);
    // The comparison is on exact text, so key order counts: the existing flag stays first and the
    // new one follows it.
    EXPECT_EQ(data->Text("tutorial_manager"), R"({"tutorial":{"shop":true,"game_controller":true}})");
}

TEST_F(TutorialTest, BadTablesAreRefusedNamingTheField) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({})", "Configs/tutorial_config: levels is missing"},
        {R"({"levels":[]})", "Configs/tutorial_config: levels must be an object"},
        {R"({"levels":{"level_0":"swipe"}})", "Configs/tutorial_config: levels.level_0 must be an array"},
        {R"({"levels":{"level_0":["swipe",3]}})", "Configs/tutorial_config: levels.level_0[1] must be a string"},
        {R"({"levels":{"level_0":[""]}})", "Configs/tutorial_config: levels.level_0[0] must not be empty"},
    };
    for (const auto& [text, message] : cases) {
        // Caught by hand because the message is compared too; ADD_FAILURE is not fatal, so the
        // remaining cases still run.
        try {
            ParseTutorialConfig(text, "Configs/tutorial_config");
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    root.Write("tutorial_config", R"({"levels":{"level_0":"swipe"}})");
    // Built directly, since Start() expects initialization to succeed.
    DefaultTutorialManager tutorials(data);
    EXPECT_TRUE(tutorials.Initialize().IsFaulted());
}

}  // namespace
}  // namespace Ruskel
