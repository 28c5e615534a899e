/*
 * Drives DefaultGameManager with rules texts that GameRules builds and a ConfigRoot serves under
 * the name "game_manager". Started creates the manager over a remote config with no values and
 * runs Initialize, which is when the text is read, so a test has to set up its ConfigRoot first.
 * The getters are then checked against the numbers in that text. Malformed rules skip the manager
 * and go straight to ParseGameManagerConfig, where the exact error message is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/services/config_node.h"
#include "game/services/default_game_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::ConfigRoot;
using Testing::Ready;

// Both arguments are pasted in as raw JSON, so a case can also pass a value of the wrong type,
// such as "{}" for the prices. GameRules("[]", "[4,12]") gives
// {"continueDialog":{"autoHideDuration":7.0,"delayCloseAppear":2.0,"prices":[]},"rateDialog":{"levels":[4,12]}}.
std::string GameRules(const std::string& prices, const std::string& rateLevels) {
    return R"({"continueDialog":{"autoHideDuration":7.0,"delayCloseAppear":2.0,"prices":)" + prices +
           R"(},"rateDialog":{"levels":)" + rateLevels + "}}";
}

std::shared_ptr<DefaultGameManager> Started() {
    auto rules = std::make_shared<DefaultGameManager>(std::make_shared<Testing::FakeRemoteConfigManager>(
        std::map<std::string, Testing::FakeRemoteConfigManager::Value>{}));
    // A failed expectation does not stop the test, so the manager is returned even when its start
    // went wrong.
    EXPECT_TRUE(Ready(rules->Initialize()));
    return rules;
}

struct PriceCase {
    std::string prices;
    int level;
    int price;
};

class ContinuePrice : public ::testing::TestWithParam<PriceCase> {};

// A step applies when its level is not above the level asked for, and the greatest value among
// those steps wins, not the latest one. At level 12 the steps 0:100 and 10:50 both apply and the
// price stays 100. At level 2 a lone step at 3 does not apply, which gives 0, while level 3 itself
// already gets its 80.
TEST_P(ContinuePrice, IsTheGreatestStepThatApplies) {
    ConfigRoot root({{"game_manager", GameRules(GetParam().prices, "[]")}});
    EXPECT_EQ(Started()->GetContinuePrice(GetParam().level), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Steps, ContinuePrice,
                         ::testing::Values(PriceCase{R"([{"level":0,"value":100},{"level":10,"value":50}])", 12, 100},
                                           PriceCase{R"([{"level":0,"value":100},{"level":10,"value":50}])", 5, 100},
                                           PriceCase{R"([{"level":3,"value":80}])", 2, 0},
                                           PriceCase{R"([{"level":3,"value":80}])", 3, 80},
                                           PriceCase{R"([{"level":0,"value":100},{"level":9,"value":150}])", 9, 150},
                                           PriceCase{R"([])", 0, 0}));

// The list holds exact levels, not thresholds: with [4,12], level 5 is past the first entry and
// still gets no dialog. The inner scope ends the first ConfigRoot before the second one sets up
// the same name.
TEST(GameManager, RateDialogIsDueExactlyAtTheListedLevels) {
    {
        ConfigRoot root({{"game_manager", GameRules("[]", "[4,12]")}});
        auto rules = Started();
        EXPECT_TRUE(rules->ShouldShowRateDialog(4));
        EXPECT_TRUE(rules->ShouldShowRateDialog(12));
        EXPECT_FALSE(rules->ShouldShowRateDialog(5));
    }
    ConfigRoot root({{"game_manager", GameRules("[]", "[]")}});
    auto rules = Started();
    for (int level = 0; level < 30; ++level) EXPECT_FALSE(rules->ShouldShowRateDialog(level));
}

TEST(GameManager, HandsOutTheSameDialogRecord) {
    ConfigRoot root({{"game_manager", GameRules(R"([{"level":1,"value":9}])", "[]")}});
    auto rules = Started();
    // Kept as a reference so that the addresses can be compared; a copy would make the next check
    // meaningless.
    const ContinueDialogConfig& first = rules->GetContinueDialogConfig();
    EXPECT_EQ(&first, &rules->GetContinueDialogConfig());
    EXPECT_DOUBLE_EQ(first.autoHideDuration, 7.0);
    EXPECT_DOUBLE_EQ(first.delayCloseAppear, 2.0);
    // Has to be an ASSERT, because the lines after it index prices[0], which is undefined on an
    // empty list.
    ASSERT_EQ(first.prices.size(), 1u);
    EXPECT_EQ(first.prices[0].level, 1);
    EXPECT_EQ(first.prices[0].value, 9);
}

TEST(GameManager, SecondInitializeDoesNotReadTheTextAgain) {
    auto root = std::make_unique<ConfigRoot>(std::map<std::string, std::string>{
        {"game_manager", GameRules(R"([{"level":0,"value":100}])", "[]")}});
    auto rules = Started();
    // Text that cannot be parsed makes a second read show: the next Initialize still answers true
    // and the price stays 100 only if the rules from the first start are kept.
    root->Write("game_manager", "not json");
    EXPECT_TRUE(Ready(rules->Initialize()));
    EXPECT_EQ(rules->GetContinuePrice(0), 100);
}

TEST(GameManager, MissingTextFaultsTheStartUpNamingIt) {
    ConfigRoot root({});
    // Built by hand because Started expects a successful start.
    DefaultGameManager rules(std::make_shared<Testing::FakeRemoteConfigManager>(
        std::map<std::string, Testing::FakeRemoteConfigManager::Value>{}));
    const Engine::Task<bool> started = rules.Initialize();
    ASSERT_TRUE(started.IsFaulted());
    EXPECT_THROW(
        {
            try {
                started.Result();
            } catch (const ConfigError& error) {
                EXPECT_STREQ(error.what(), "Configs/game_manager: the packaged text is missing");
                // Rethrown so that EXPECT_THROW sees the exception too: the inner catch checks the
                // message, the outer macro the type.
                throw;
            }
        },
        ConfigError);
}

struct BadRulesCase {
    std::string text;
    std::string message;
};

class BadGameRules : public ::testing::TestWithParam<BadRulesCase> {};

// The second argument of the parser is the name that opens the message, so the expected texts
// begin with it. FAIL catches a text that was accepted by mistake.
TEST_P(BadGameRules, AreRefusedNamingTheFileAndTheField) {
    try {
        ParseGameManagerConfig(GetParam().text, "Configs/game_manager");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Paths count from zero, so prices[1].value is the second step. For the text "{" the error is at
// column 2, just past the lone brace. A number in quotes and a fraction are both refused where a
// whole number is expected.
INSTANTIATE_TEST_SUITE_P(
    Holes, BadGameRules,
    ::testing::Values(
        BadRulesCase{"{", "Configs/game_manager: the text is not valid JSON (line 1, column 2)"},
        BadRulesCase{"[]", "Configs/game_manager: the text must be an object"},
        BadRulesCase{R"({"rateDialog":{"levels":[]}})", "Configs/game_manager: continueDialog is missing"},
        BadRulesCase{R"({"continueDialog":{"autoHideDuration":7,"delayCloseAppear":2,"prices":[]}})",
                     "Configs/game_manager: rateDialog is missing"},
        BadRulesCase{GameRules(R"([{"level":0,"value":100},{"level":3,"value":"80"}])", "[]"),
                     "Configs/game_manager: continueDialog.prices[1].value must be a whole number"},
        BadRulesCase{GameRules(R"([{"level":-1,"value":100}])", "[]"),
                     "Configs/game_manager: continueDialog.prices[0].level must be a whole number from 0, not -1"},
        BadRulesCase{GameRules(R"([{"value":100}])", "[]"),
                     "Configs/game_manager: continueDialog.prices[0].level is missing"},
        BadRulesCase{GameRules("{}", "[]"), "Configs/game_manager: continueDialog.prices must be an array"},
        BadRulesCase{GameRules("[]", "[1.5]"),
                     "Configs/game_manager: rateDialog.levels[0] must be a whole number"},
        BadRulesCase{R"({"continueDialog":{"autoHideDuration":-1,"delayCloseAppear":2,"prices":[]},)"
                     R"("rateDialog":{"levels":[]}})",
                     "Configs/game_manager: continueDialog.autoHideDuration must not be negative"}));

}  // namespace
}  // namespace Ruskel
