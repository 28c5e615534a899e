/*
 * Exercises the booster service from its JSON table to the stored levels, then the table parser
 * and the description formatter on their own. The fixture's fake data and remote config outlive
 * each manager, so a test seeds them, starts a manager, and may start another to play a restart.
 * Level changes go through the info object of a booster and come out as stored text and as
 * observer calls. The parser tests compare complete error messages, so the wording and the field
 * paths are part of what is kept stable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/observer_handle.h"
#include "game/services/config_node.h"
#include "game/services/default_booster_manager.h"
#include "game/services/description_format.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FakeDataManager;
using Testing::FakeRemoteConfigManager;
using Testing::Ready;

// Shield: five levels, costs 0..40 and values 1..5; the other two: one level each.
constexpr const char* kTable = R"({"boosters":[
  {"id":"shield_time","name":"Shield","description_format":"{0}s shield time",
   "levels":[{"cost":0,"value":1.0},{"cost":10,"value":2.0},{"cost":20,"value":3.0},{"cost":30,"value":4.0},
             {"cost":40,"value":5.0}]},
  {"id":"coin_bonus","name":"Coin Bonus","description_format":"{0} bonus coins","levels":[{"cost":7,"value":0.5}]},
  {"id":"coin_addicted","name":"Coin Addicted","description_format":"{0}% coins","levels":[{"cost":0,"value":5}]}]})";

// gtest builds a new fixture for each test, so no stored level leaks from one test to the next.
// Within a test both fakes are shared by every manager that Start creates.
class BoosterTest : public ::testing::Test {
protected:
    // Anything a test puts in data or remote has to be there before this call, because the manager
    // is initialised here. The check is an EXPECT, since gtest's ASSERT macros return without a
    // value and cannot be used in a function that returns one.
    std::shared_ptr<DefaultBoosterManager> Start() {
        auto boosters = std::make_shared<DefaultBoosterManager>(data, remote);
        EXPECT_TRUE(Ready(boosters->Initialize()));
        return boosters;
    }

    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    // The table is in place before the test body runs; a test that wants another one overwrites
    // the same key before calling Start.
    std::shared_ptr<FakeRemoteConfigManager> remote = [] {
        auto fake = std::make_shared<FakeRemoteConfigManager>();
        fake->values["booster_config"] = std::string(kTable);
        return fake;
    }();
};

TEST_F(BoosterTest, NewPlayerHasEveryBoosterAtLevelZero) {
    auto boosters = Start();
    ASSERT_EQ(boosters->AllBoosters().size(), 3u);
    EXPECT_EQ(boosters->AllBoosters()[0], Booster::ShieldTime);
    EXPECT_EQ(boosters->AllBoosters()[1], Booster::CoinBonus);
    EXPECT_EQ(boosters->AllBoosters()[2], Booster::CoinAddicted);
    for (const Booster booster : boosters->AllBoosters()) EXPECT_EQ(boosters->GetInfo(booster)->Level(), 0);
    // Starting with nothing stored must not save the default levels; the record is first written
    // when a level changes.
    EXPECT_EQ(data->WritesTo("booster_data"), 0u);
}

// maxLevel is the index of the last level, not the number of levels: a table of five gives 4, a
// table of one gives 0.
struct IndexCase {
    Booster booster;
    int level;
    int maxLevel;
    double value;
    int cost;
};

class BoosterIndexing : public BoosterTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(BoosterIndexing, ValueIsTheLevelsAndCostTheNextOnes) {
    const IndexCase& c = GetParam();
    auto boosters = Start();
    auto info = boosters->GetInfo(c.booster);
    info->SetLevel(c.level);
    // Level answers exactly what was set, even above the top; only the lookups of value and cost
    // are clamped.
    EXPECT_EQ(info->Level(), c.level);
    EXPECT_EQ(info->MaxLevel(), c.maxLevel);
    EXPECT_DOUBLE_EQ(info->Value(), c.value);
    EXPECT_EQ(info->Cost(), c.cost);
}

// With costs 0, 10, 20, 30 and 40, level 0 has its own value 1 but the cost of index 1, which is
// 10. Level 4 has no next level, so its cost stays at 40. The row with the largest int guards the
// step to the next level: adding 1 before clamping would overflow.
INSTANTIATE_TEST_SUITE_P(Levels, BoosterIndexing,
                         ::testing::Values(IndexCase{Booster::ShieldTime, 0, 4, 1.0, 10},
                                           IndexCase{Booster::ShieldTime, 3, 4, 4.0, 40},
                                           IndexCase{Booster::ShieldTime, 4, 4, 5.0, 40},
                                           // Past the top: the top level's value and cost.
                                           IndexCase{Booster::ShieldTime, 5, 4, 5.0, 40},
                                           IndexCase{Booster::ShieldTime, 2147483647, 4, 5.0, 40},
                                           // One level only: its own value and cost.
                                           IndexCase{Booster::CoinBonus, 0, 0, 0.5, 7},
                                           IndexCase{Booster::CoinAddicted, 3, 0, 5.0, 0}));

TEST_F(BoosterTest, NamesAndDescriptionsComeFromTheTable) {
    auto boosters = Start();
    auto shield = boosters->GetInfo(Booster::ShieldTime);
    EXPECT_EQ(shield->Name(), "Shield");
    // The value 1.0 is shown without a fraction, and SetLevel changes the text at once because the
    // description follows the current level.
    EXPECT_EQ(shield->Description(), "1s shield time");
    shield->SetLevel(1);
    EXPECT_EQ(shield->Description(), "2s shield time");
    // Formats the number passed in rather than the value of the current level, so a text can be
    // made for a value that no level has.
    EXPECT_EQ(shield->FormatDescription(2.5), "2.5s shield time");
    EXPECT_EQ(boosters->GetInfo(Booster::CoinBonus)->Description(), "0.5 bonus coins");
}

TEST_F(BoosterTest, StoredTextAfterEachUpgrade) {
    auto boosters = Start();
    auto shield = boosters->GetInfo(Booster::ShieldTime);
    auto addicted = boosters->GetInfo(Booster::CoinAddicted);
    shield->SetLevel(shield->Level() + 1);
    // Each save writes all the boosters, the untouched ones at level 0, keyed by the enum member
    // name and not by the table id such as "shield_time". Renaming a member would therefore cut
    // players off from their stored levels.
    EXPECT_EQ(data->Text("booster_data"),
              R"({"boosters":{"ShieldTime":{"level":1},"CoinBonus":{"level":0},"CoinAddicted":{"level":0}}})");
    // This booster has a single level in the table, yet 3 is stored as given. A shorter table thus
    // does not lower what the player already has.
    addicted->SetLevel(3);
    EXPECT_EQ(data->Text("booster_data"),
              R"({"boosters":{"ShieldTime":{"level":1},"CoinBonus":{"level":0},"CoinAddicted":{"level":3}}})");
    // Two views of one booster agree; a restart reads the same levels.
    EXPECT_EQ(boosters->GetInfo(Booster::CoinAddicted)->Level(), 3);
    auto again = Start();
    EXPECT_EQ(again->GetInfo(Booster::ShieldTime)->Level(), 1);
    EXPECT_EQ(again->GetInfo(Booster::CoinAddicted)->Level(), 3);
    // A negative level is refused before anything changes, so the level from the earlier upgrade
    // is still there.
    EXPECT_THROW(shield->SetLevel(-1), std::invalid_argument);
    EXPECT_EQ(shield->Level(), 1);
}

TEST_F(BoosterTest, UpgradeIsReportedToObservers) {
    auto boosters = Start();
    std::vector<Booster> upgraded;
    Ovra::ObserverHandle handle;
    // The callback keeps a reference to the vector, which is declared before the handle and so is
    // destroyed after it.
    handle.Bind<BoosterObserver>(*boosters).AddObserver(
        BoosterObserver{.OnUpgradedBooster = [&upgraded](Booster booster) { upgraded.push_back(booster); }});
    boosters->GetInfo(Booster::CoinBonus)->SetLevel(1);
    // Setting the level it already has is not an upgrade, so the vector must end with one entry,
    // not two.
    boosters->GetInfo(Booster::CoinBonus)->SetLevel(1);
    EXPECT_EQ(upgraded, std::vector<Booster>{Booster::CoinBonus});
}

TEST_F(BoosterTest, StoredRecordWithHolesKeepsWhatItCan) {
    // Seeded before Start, as a record from an earlier run would be. Each entry is judged alone:
    // the readable level 2 survives, the unknown "Magnet" is passed over, and both the text level
    // and the absent booster read as 0.
    data->texts["booster_data"] = R"({"boosters":{"ShieldTime":{"level":2},"Magnet":{"level":9},"CoinBonus":{"level":"x"}}})";
    auto boosters = Start();
    EXPECT_EQ(boosters->GetInfo(Booster::ShieldTime)->Level(), 2);
    EXPECT_EQ(boosters->GetInfo(Booster::CoinBonus)->Level(), 0);
    EXPECT_EQ(boosters->GetInfo(Booster::CoinAddicted)->Level(), 0);
}

TEST_F(BoosterTest, ValueOutsideTheEnumIsRefused) {
    auto boosters = Start();
    // The two functions treat a value past the last booster differently: GetInfo throws, while
    // BoosterId answers the placeholder "_".
    EXPECT_THROW(boosters->GetInfo(static_cast<Booster>(3)), std::invalid_argument);
    EXPECT_EQ(BoosterId(static_cast<Booster>(3)), "_");
}

TEST_F(BoosterTest, BrokenRemoteTableFallsBackToThePackagedOne) {
    // An empty level list makes the whole remote table unusable. This replaces kTable in the fake,
    // so the name and the top level checked below can only come from the packaged table.
    remote->values["booster_config"] = R"({"boosters":[{"id":"shield_time","name":"S","description_format":"{0}","levels":[]}]})";
    // Has to exist before Start, because the complaint is logged while the manager initialises.
    Engine::LogCapture log;
    auto boosters = Start();
    EXPECT_TRUE(log.Contains(R"(remote config "booster_config": boosters[0].levels must not be empty)"));
    EXPECT_EQ(boosters->GetInfo(Booster::ShieldTime)->Name(), "Shield");
    EXPECT_EQ(boosters->GetInfo(Booster::ShieldTime)->MaxLevel(), 4);
}

struct BadTableCase {
    std::string text;
    std::string message;
};

class BadBoosterTables : public ::testing::TestWithParam<BadTableCase> {};

TEST_P(BadBoosterTables, AreRefusedNamingTheField) {
    // A plain try block is used instead of EXPECT_THROW because the full message matters: the
    // source name given as the second argument, then the path of the field.
    try {
        ParseBoosterConfig(GetParam().text, "Configs/booster_config");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Joins the parts without escaping: id and format go inside quotes, while levels is raw JSON and
// must bring its own brackets. That lets a case pass a broken list or a value of the wrong type.
std::string Entry(const std::string& id, const std::string& levels, const std::string& format = "{0}") {
    return R"({"id":")" + id + R"(","name":"N","description_format":")" + format + R"(","levels":)" + levels + "}";
}

// Puts the given entry at index 0 and adds two good ones after it, so a refusal can only be due to
// the first. This is why the paths in the messages start with boosters[0].
std::string Table(const std::string& first) {
    const std::string level = R"([{"cost":0,"value":1}])";
    return R"({"boosters":[)" + first + "," + Entry("coin_bonus", level) + "," + Entry("coin_addicted", level) + "]}";
}

// Indexes in the messages count from zero, and the "at 0" in the format complaint is the position
// of the brace in "{1}s". In the "magnet" row the other two boosters are present, so the complaint
// is about the required "shield_time" and not about the unknown id.
INSTANTIATE_TEST_SUITE_P(
    Holes, BadBoosterTables,
    ::testing::Values(
        BadTableCase{R"({"boosters":{}})", "Configs/booster_config: boosters must be an array"},
        BadTableCase{Table(Entry("shield_time", "[]")), "Configs/booster_config: boosters[0].levels must not be empty"},
        BadTableCase{Table(Entry("shield_time", R"([{"cost":-5,"value":1}])")),
                     "Configs/booster_config: boosters[0].levels[0].cost must be a whole number from 0, not -5"},
        BadTableCase{Table(Entry("shield_time", R"([{"cost":5,"value":"1"}])")),
                     "Configs/booster_config: boosters[0].levels[0].value must be a number"},
        BadTableCase{Table(Entry("shield_time", R"([{"cost":5}])")),
                     "Configs/booster_config: boosters[0].levels[0].value is missing"},
        BadTableCase{Table(Entry("shield_time", R"([{"cost":5,"value":1}])", "{1}s")),
                     "Configs/booster_config: boosters[0].description_format has a \"{\" at 0 that is neither "
                     "\"{0}\" nor \"{{\""},
        BadTableCase{Table(Entry("magnet", R"([{"cost":5,"value":1}])")),
                     "Configs/booster_config: boosters has no entry with the id \"shield_time\""},
        BadTableCase{R"({"boosters":[{"name":"N"}]})", "Configs/booster_config: boosters[0].id is missing"}));

// Values beyond what the world can use (a float holds at most about 3.4e38; a shield of days, more than
// all dots becoming coins) are refused when the table is read, not met in play.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, BadBoosterTables,
    ::testing::Values(
        BadTableCase{Table(Entry("shield_time", R"([{"cost":0,"value":1e308}])")),
                     "Configs/booster_config: boosters[0].levels[0].value must be a number from 0.0 to 3600.0, not 1e+308"},
        BadTableCase{Table(Entry("shield_time", R"([{"cost":0,"value":-1}])")),
                     "Configs/booster_config: boosters[0].levels[0].value must be a number from 0.0 to 3600.0, not -1.0"},
        BadTableCase{R"({"boosters":[)" + Entry("shield_time", R"([{"cost":0,"value":1}])") + "," +
                         Entry("coin_bonus", R"([{"cost":0,"value":1}])") + "," +
                         Entry("coin_addicted", R"([{"cost":0,"value":5},{"cost":9,"value":100.5}])") + "]}",
                     "Configs/booster_config: boosters[2].levels[1].value must be a number from 0.0 to 100.0, not 100.5"},
        BadTableCase{R"({"boosters":[)" + Entry("shield_time", R"([{"cost":0,"value":1}])") + "," +
                         Entry("coin_bonus", R"([{"cost":0,"value":1e7}])") + "," +
                         Entry("coin_addicted", R"([{"cost":0,"value":5}])") + "]}",
                     "Configs/booster_config: boosters[1].levels[0].value must be a number from 0.0 to 1000000.0, not 10000000.0"}));

// Both ends of a range are allowed. The upper limit depends on the booster: 3600 for shield_time,
// 1000000 for coin_bonus and 100 for coin_addicted, so a new booster needs a limit of its own.
TEST(BoosterTables, TheLimitsThemselvesAreAccepted) {
    const std::string text = R"({"boosters":[)" + Entry("shield_time", R"([{"cost":0,"value":3600}])") + "," +
                             Entry("coin_bonus", R"([{"cost":0,"value":1000000}])") + "," +
                             Entry("coin_addicted", R"([{"cost":0,"value":0},{"cost":1,"value":100}])") + "]}";
    const BoosterManagerConfig config = ParseBoosterConfig(text, "Configs/booster_config");
    EXPECT_EQ(config.Find(Booster::CoinAddicted)->levels[1].value, 100.0);
}

TEST(DescriptionFormat, ReplacesEveryPlaceholderAndKeepsEscapedBraces) {
    EXPECT_EQ(FormatDescription("{0}s", 3), "3s");
    EXPECT_EQ(FormatDescription("{0} and {0}", 0.25), "0.25 and 0.25");
    // Doubled braces become single ones and their content is left alone, so "{{0}}" turns into
    // "{0}" and is not filled in afterwards. The number must stay in plain digits, although 1e+05
    // would be shorter.
    EXPECT_EQ(FormatDescription("{{0}} is {0}", 100000), "{0} is 100000");
    EXPECT_EQ(FormatDescription("none", 1), "none");
    // Negative zero loses its sign, so a player never sees "-0".
    EXPECT_EQ(FormatNumber(-0.0), "0");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(-2.5), "-2.5");
    EXPECT_THROW(FormatDescription("{0", 1), std::invalid_argument);
    // The check returns the complaint, so having a value means the format is refused. A single
    // closing brace is an error just like an open one.
    EXPECT_TRUE(CheckDescriptionFormat("a } b").has_value());
    EXPECT_FALSE(CheckDescriptionFormat("+{0}% }} {{").has_value());
}

}  // namespace
}  // namespace Ruskel
