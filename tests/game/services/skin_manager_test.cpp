/*
 * Runs the skin service over an in-memory data service and a remote configuration whose skin table
 * is replaced by a small one built here. The fixture's `Start` creates a booster and a skin
 * service over the same data, so a second `Start` within a test acts as a restart that reads back
 * what was stored. The tests compare the exact stored text and count the writes, because both a
 * wrong record and a needless save count as failures. The parameterised suite at the end skips the
 * services and calls the table parser directly, comparing whole error messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/booster_value.h"
#include "game/services/config_node.h"
#include "game/services/default_booster_manager.h"
#include "game/services/default_skin_manager.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FakeDataManager;
using Testing::FakeRemoteConfigManager;
using Testing::Ready;

// The packaged booster table (shield 3s at level 0, "{0}s shield time"; coin_addicted "{0}% of dots become
// coins") and a skin table with Frog's bonuses as in the examples.
std::string SkinTable() {
    // The six plain entries end in a comma, so frog must be appended last to close the array. That
    // puts it at index 6 although its skin number is 2, which shows that entries are matched by id
    // and not by position.
    std::string text = R"({"skins":[)";
    const char* ids[] = {"rabbit", "skeleton", "koala", "cyclops", "pig", "robot"};
    for (const char* id : ids) {
        text += R"({"id":")" + std::string(id) + R"(","name":"N","cost":100,"boosters":[]},)";
    }
    // `shield_time` is listed twice on purpose, with 2 and then 9, to tell the value lookup apart
    // from the description.
    return text + R"({"id":"frog","name":"Frog","cost":800,"boosters":[{"id":"shield_time","value":2},)"
                  R"({"id":"coin_addicted","value":1},{"id":"shield_time","value":9}]}]})";
}

class SkinTest : public ::testing::Test {
protected:
    // Only the skin service is initialized here. Its start brings up the booster service it
    // depends on, so tests can use `boosters` straight afterwards.
    std::shared_ptr<DefaultSkinManager> Start() {
        boosters = std::make_shared<DefaultBoosterManager>(data, remote);
        auto skins = std::make_shared<DefaultSkinManager>(data, remote, boosters);
        EXPECT_TRUE(Ready(skins->Initialize()));
        return skins;
    }

    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    // The table is swapped while the fixture is being built, before `Start` lets a service read
    // it.
    std::shared_ptr<FakeRemoteConfigManager> remote = [] {
        auto fake = std::make_shared<FakeRemoteConfigManager>();
        fake->values["skin_config"] = SkinTable();
        return fake;
    }();
    // Null until `Start` or the test itself creates it.
    std::shared_ptr<DefaultBoosterManager> boosters;
};

TEST_F(SkinTest, NewPlayerWearsRabbitAndOwnsNothing) {
    auto skins = Start();
    EXPECT_EQ(skins->CurrentSkin(), Skin::Rabbit);
    ASSERT_EQ(skins->AllSkins().size(), 7u);
    // The record stores skins as numbers, so position and enum value have to agree.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(static_cast<int>(skins->AllSkins()[i]), static_cast<int>(i));
    for (const Skin skin : skins->AllSkins()) EXPECT_FALSE(skins->GetInfo(skin)->IsOwned());
    // Wearing and owning are separate: Rabbit is selected here although it is not owned.
    EXPECT_TRUE(skins->GetInfo(Skin::Rabbit)->IsSelected());
    EXPECT_FALSE(skins->GetInfo(Skin::Frog)->IsSelected());
}

TEST_F(SkinTest, BonusesAndDescriptionFollowTheTable) {
    auto skins = Start();
    auto frog = skins->GetInfo(Skin::Frog);
    EXPECT_EQ(frog->Name(), "Frog");
    EXPECT_EQ(frog->Cost(), 800);
    EXPECT_DOUBLE_EQ(frog->GetBoosterValue(Booster::ShieldTime), 2.0) << "the first bonus for a booster counts";
    EXPECT_DOUBLE_EQ(frog->GetBoosterValue(Booster::CoinBonus), 0.0);
    EXPECT_DOUBLE_EQ(frog->GetBoosterValue(Booster::CoinAddicted), 1.0);
    // The description has a line for each table entry, the second `shield_time` included, while
    // `GetBoosterValue` above stops at the first match. The wording comes from the booster's own
    // text with the value filled in.
    EXPECT_EQ(frog->Description(), "+2s shield time\n+1% of dots become coins\n+9s shield time");
    EXPECT_EQ(skins->GetInfo(Skin::Rabbit)->Description(), "");
}

TEST_F(SkinTest, StoredTextAfterEachChange) {
    auto skins = Start();
    struct Step {
        std::string what;
        std::function<void()> operation;
        std::string stored;
        std::size_t writes;
    };
    // The steps build on each other and must run in this order. Owned skins are listed in the
    // order they were gained, and a step that changes nothing expects 0 writes.
    const std::vector<Step> steps = {
        {"start-up owns rabbit", [&] { skins->GetInfo(Skin::Rabbit)->SetOwned(true); },
         R"({"currentSkin":0,"ownedSkins":[0]})", 1},
        {"owning twice stores once", [&] { skins->GetInfo(Skin::Rabbit)->SetOwned(true); },
         R"({"currentSkin":0,"ownedSkins":[0]})", 0},
        {"buy frog", [&] { skins->GetInfo(Skin::Frog)->SetOwned(true); }, R"({"currentSkin":0,"ownedSkins":[0,2]})", 1},
        {"wear frog", [&] { skins->SetCurrentSkin(Skin::Frog); }, R"({"currentSkin":2,"ownedSkins":[0,2]})", 1},
        {"wear frog again", [&] { skins->SetCurrentSkin(Skin::Frog); }, R"({"currentSkin":2,"ownedSkins":[0,2]})", 0},
        {"buy robot", [&] { skins->GetInfo(Skin::Robot)->SetOwned(true); },
         R"({"currentSkin":2,"ownedSkins":[0,2,6]})", 1},
        {"lose rabbit", [&] { skins->GetInfo(Skin::Rabbit)->SetOwned(false); },
         R"({"currentSkin":2,"ownedSkins":[2,6]})", 1},
        {"lose it again", [&] { skins->GetInfo(Skin::Rabbit)->SetOwned(false); },
         R"({"currentSkin":2,"ownedSkins":[2,6]})", 0},
    };
    for (const Step& step : steps) {
        // Counting from here gives the writes of this step alone; comparing the text would not
        // reveal a save that repeats the same record.
        const std::size_t before = data->WritesTo("skin_data");
        step.operation();
        EXPECT_EQ(data->Text("skin_data"), step.stored) << step.what;
        EXPECT_EQ(data->WritesTo("skin_data") - before, step.writes) << step.what;
    }
    // New services over the same data must find Frog worn, Robot owned and Rabbit gone.
    auto again = Start();
    EXPECT_EQ(again->CurrentSkin(), Skin::Frog);
    EXPECT_TRUE(again->GetInfo(Skin::Robot)->IsOwned());
    EXPECT_FALSE(again->GetInfo(Skin::Rabbit)->IsOwned());
}

TEST_F(SkinTest, StoredNumbersOfNoSkinAreDropped) {
    // Number 12 names no skin, so the current skin falls back to Rabbit. From the owned list the
    // text "frog", the 9 and the second 2 are dropped, leaving [2,6]; buying Pig then appends 5.
    data->texts["skin_data"] = R"({"currentSkin":12,"ownedSkins":[2,"frog",9,2,6]})";
    auto skins = Start();
    EXPECT_EQ(skins->CurrentSkin(), Skin::Rabbit);
    EXPECT_TRUE(skins->GetInfo(Skin::Frog)->IsOwned());
    EXPECT_TRUE(skins->GetInfo(Skin::Robot)->IsOwned());
    skins->GetInfo(Skin::Pig)->SetOwned(true);
    EXPECT_EQ(data->Text("skin_data"), R"({"currentSkin":0,"ownedSkins":[2,6,5]})");
    // With skins numbered 0 to 6, the values 7 and -1 lie just outside either end.
    EXPECT_THROW(skins->SetCurrentSkin(static_cast<Skin>(7)), std::invalid_argument);
    EXPECT_THROW(skins->GetInfo(static_cast<Skin>(-1)), std::invalid_argument);
}

TEST_F(SkinTest, WorldValueIsTheBoosterPlusTheCurrentSkinsBonus) {
    auto skins = Start();
    // The shield lasts 3 at level 0 and Rabbit adds nothing.
    EXPECT_DOUBLE_EQ(EffectiveBoosterValue(*boosters, *skins, Booster::ShieldTime), 3.0);
    skins->SetCurrentSkin(Skin::Frog);
    boosters->GetInfo(Booster::ShieldTime)->SetLevel(1);
    // Level 1 gives 4 and Frog's first shield bonus adds 2. `CoinAddicted` stays at level 0, so it
    // is 5 plus Frog's 1.
    EXPECT_DOUBLE_EQ(EffectiveBoosterValue(*boosters, *skins, Booster::ShieldTime), 4.0 + 2.0);
    EXPECT_DOUBLE_EQ(EffectiveBoosterValue(*boosters, *skins, Booster::CoinAddicted), 5.0 + 1.0);
}

TEST_F(SkinTest, StartsAfterTheBoosterService) {
    // The gate leaves the remote configuration's start pending, which holds up the boosters and
    // through them the skins.
    remote->gate.emplace();
    boosters = std::make_shared<DefaultBoosterManager>(data, remote);
    DefaultSkinManager skins(data, remote, boosters);
    const Engine::Task<bool> started = skins.Initialize();
    EXPECT_FALSE(started.IsCompleted());
    // Until the start has finished there is no table to answer from, so the lookup throws instead
    // of returning an empty skin.
    EXPECT_THROW(skins.GetInfo(Skin::Frog), std::logic_error);
    // Opening the gate must complete the whole chain before this call returns, since `Ready` does
    // not wait.
    remote->gate->SetResult(true);
    ASSERT_TRUE(Ready(started));
    EXPECT_TRUE(Ready(boosters->Initialize()));
    EXPECT_EQ(skins.GetInfo(Skin::Frog)->Description(), "+2s shield time\n+1% of dots become coins\n+9s shield time");
}

struct BadSkinTableCase {
    std::string text;
    std::string message;
};

class BadSkinTables : public ::testing::TestWithParam<BadSkinTableCase> {};

TEST_P(BadSkinTables, AreRefusedNamingTheField) {
    try {
        // The name passed here is the prefix expected in each message. Exceptions other than
        // `ConfigError` are not caught and make gtest fail the case.
        ParseSkinConfig(GetParam().text, "Configs/skin_config");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// The first table lacks six skins as well as naming a bad booster, yet the booster is what gets
// reported: entries are checked before completeness. The allowed bonus depends on the booster,
// -3600 to 3600 for `shield_time` and -100 to 100 for `coin_addicted`, so -101 is refused only for
// the latter.
INSTANTIATE_TEST_SUITE_P(
    Holes, BadSkinTables,
    ::testing::Values(
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":0,"boosters":[{"id":"speed","value":1}]}]})",
                         "Configs/skin_config: skins[0].boosters[0].id names no booster (Invalid booster ID: speed)"},
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":1.5,"boosters":[]}]})",
                         "Configs/skin_config: skins[0].cost must be a whole number"},
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":0}]})",
                         "Configs/skin_config: skins[0].boosters is missing"},
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":0,"boosters":[]}]})",
                         "Configs/skin_config: skins has no entry with the id \"skeleton\""},
        BadSkinTableCase{R"({"skin":[]})", "Configs/skin_config: skins is missing"},
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":0,"boosters":[{"id":"shield_time","value":1e308}]}]})",
                         "Configs/skin_config: skins[0].boosters[0].value must be a number from -3600.0 to 3600.0, not 1e+308"},
        BadSkinTableCase{R"({"skins":[{"id":"rabbit","name":"R","cost":0,"boosters":[{"id":"coin_addicted","value":-101}]}]})",
                         "Configs/skin_config: skins[0].boosters[0].value must be a number from -100.0 to 100.0, not -101.0"}));

}  // namespace
}  // namespace Ruskel
