/*
 * Runs the chest service with scripted random draws and a clock the tests can move, so each reward
 * and each cooldown has one right answer. Rig sets up the services over a small table of chests;
 * tests that need a database file or another start time build MetaServices directly. Rewards are
 * followed from the draw to the item, and the free chest from the stored time to the remaining
 * seconds and the scheduled notification. The last part feeds broken tables to the parser and
 * compares the complaints.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/log/log.h"
#include "game/services/chest_config.h"
#include "game/services/config_node.h"
#include "game/services/default_chest_manager.h"
#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Testing::kT0;
using Testing::MetaServices;

// One chest of three weighted rewards and coin points 0, 25, 33 and 100 of equal weight.
constexpr const char* kTestChests = R"({
  "chests": [
    {"name": "Silver Chest", "price": 500, "rewards": [
      {"name": "coin", "value": 100, "max": 200, "ratio": 70},
      {"name": "shield", "value": 2, "ratio": 25},
      {"name": "character", "value": 1, "ratio": 5}]},
    {"name": "Ad Free", "price": 0, "rewards": [{"name": "remove_ads", "value": 1, "ratio": 1}]}
  ],
  "coinRatios": [{"percent": 0, "ratio": 1}, {"percent": 25, "ratio": 1}, {"percent": 33, "ratio": 1},
                 {"percent": 100, "ratio": 1}],
  "freeChestDuration": 7200
})";

// The services over the test chests (the other tables as packaged).
struct Rig {
    // The members are built before this body runs, so the services exist already but have not been
    // initialised. ConfigRoot is local and ends with the constructor, which means Initialize must
    // be called while it is alive for the test tables to be used.
    explicit Rig(std::optional<std::string> storedTime = std::nullopt) {
        Testing::ConfigRoot root(std::map<std::string, std::string>{
            {"chest_manager", kTestChests}, {"notification_manager", notificationText}});
        // Goes straight to the store as raw text, so a test can plant a value that the normal save
        // path would not write.
        if (storedTime) services->data->Store().Set("last_free_chest_time", *storedTime);
        EXPECT_TRUE(Testing::Ready(services->chests->Initialize()));
    }
    // Initialised ahead of the constructor body, so the packaged text is read before the
    // ConfigRoot that hands it back is made.
    std::string notificationText = Testing::PackagedText("notification_manager");
    std::unique_ptr<MetaServices> services = std::make_unique<MetaServices>();
    DefaultChestManager& chests() { return *services->chests; }
};

TEST(ChestManager, TheCoinAmountIsTruncatedTowardZero) {
    struct Case {
        int value;
        int max;
        std::int64_t coinDraw;  // 1..4 picks the points 0, 25, 33, 100
        int coins;
    };
    // The percentage applies to the distance from value to max, and the result is cut toward zero
    // before it is added. For 10..20 at 33 percent that is 3.3, cut to 3, so 13. For 50..20 it is
    // -9.9, cut to -9, so 41; cutting the finished sum 40.1 would give 40 instead.
    const Case cases[] = {
        {100, 200, 2, 125}, {10, 20, 3, 13}, {50, 20, 3, 41}, {100, 200, 1, 100}, {100, 200, 4, 200}, {0, 7, 3, 2},
    };
    Rig rig;
    for (const Case& c : cases) {
        // Made in place and not taken from the table; only the coin points come from the test
        // config.
        const Chest chest{"test", 0, {ChestReward{"coin", c.value, c.max, 1}}};
        rig.services->random.Push({c.coinDraw});
        // Empties the record of requested ranges, so the check at the end of the loop sees this
        // case alone.
        rig.services->random.asked.clear();
        const std::optional<RewardItem> reward = rig.chests().ReceiveReward(chest);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->name, "coin");
        EXPECT_EQ(reward->count, c.coins) << c.value << ".." << c.max << " draw " << c.coinDraw;
        // A single reward needs no draw; the coin point is drawn over the total weight 4.
        EXPECT_EQ(rig.services->random.asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 4}}));
    }
}

TEST(ChestManager, TheRewardIsDrawnByItsWeight) {
    struct Case {
        std::int64_t draw;  // 1..100 over the weights 70, 25, 5
        std::optional<std::string> name;
    };
    // The weights are laid end to end: 1..70 is coin, 71..95 shield and 96..100 character. The
    // cases sit on both sides of each border, where an error of one would show. A drawn character
    // gives no reward in this setup.
    const Case cases[] = {{1, "coin"}, {70, "coin"}, {71, "shield"}, {95, "shield"}, {96, std::nullopt}, {100, std::nullopt}};
    Rig rig;
    const Chest& silver = rig.chests().GetChests().at(0);
    for (const Case& c : cases) {
        // The second answer serves the coin reward, which draws again for its point; 1 picks 0
        // percent, so the count is the plain value 100.
        rig.services->random.Push({c.draw, 1});
        const std::optional<RewardItem> reward = rig.chests().ReceiveReward(silver);
        EXPECT_EQ(reward ? std::optional<std::string>(reward->name) : std::nullopt, c.name) << "draw " << c.draw;
        if (reward) {
            EXPECT_EQ(reward->count, reward->name == "shield" ? 2 : 100);
        }
        EXPECT_EQ(rig.services->random.asked.front(), (std::pair<std::int64_t, std::int64_t>{1, 100}));
        // A case that is not a coin can leave its second answer in the queue, where it would be
        // taken for the reward draw of the next case.
        rig.services->random.answers.clear();
        rig.services->random.asked.clear();
    }
}

TEST(ChestManager, AnyOtherRewardGivesItsValue) {
    Rig rig;
    const std::optional<RewardItem> reward = rig.chests().ReceiveReward(rig.chests().GetChests().at(1));
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->name, "remove_ads");
    EXPECT_EQ(reward->count, 1);
    // With one reward there is nothing to choose, and a reward other than coin has no point to
    // draw, so the random source is never asked.
    EXPECT_TRUE(rig.services->random.asked.empty());
    EXPECT_EQ(rig.chests().GetChests().at(0).name, "Silver Chest");
    EXPECT_EQ(rig.chests().GetChests().at(0).price, 500);
}

TEST(ChestManager, AChestWithoutRewardsGivesNothing) {
    Rig rig;
    // The parser refuses a chest like this in a table, so it is built by hand. The answer is an
    // empty optional, and no draw over a total weight of zero is attempted.
    EXPECT_FALSE(rig.chests().ReceiveReward(Chest{"empty", 0, {}}));
}

TEST(ChestManager, TheFreeChestCooldownIsStoredAndNotified) {
    Rig rig;
    auto& s = *rig.services;
    // First run: nothing stored, so the free chest is available at once.
    EXPECT_LE(rig.chests().GetRemainingTimeFreeChest(), 0);
    // Asking for the remaining time must not store anything; the first write comes with the first
    // free chest.
    EXPECT_EQ(s.Stored("last_free_chest_time"), std::nullopt);

    rig.chests().ReceiveFreeChest();
    EXPECT_EQ(rig.chests().GetRemainingTimeFreeChest(), 7200);
    EXPECT_EQ(s.Stored("last_free_chest_time"), "1700000000");
    ASSERT_EQ(s.platform->Entries().size(), 1u);
    const auto& sent = s.platform->Entries()[0];
    // The notification is due at the moment the cooldown ends, so the two have to be derived from
    // the same duration.
    EXPECT_EQ(sent.notification.fireTime, kT0 + 7200);
    EXPECT_EQ(sent.notification.intentData, "1");
    EXPECT_EQ(sent.channelId, "default_channel");
    // The identifier is taken from the entry on the platform, so the test only demands that the
    // stored one matches it.
    EXPECT_EQ(s.Stored("notification_manager"),
              R"({"enabled":true,"identifierDictionary":{"Chest":)" + std::to_string(sent.id) + "}}");

    s.clock->seconds = kT0 + 7000;
    EXPECT_EQ(rig.chests().GetRemainingTimeFreeChest(), 200);
    // Shifts the stored time itself, 1700000000 - 60 = 1699999940, so the change lasts over a
    // restart. At this moment 7060 seconds count as passed and 7200 - 7060 = 140 remain.
    rig.chests().UpdateFreeChestTime(-60);
    EXPECT_EQ(rig.chests().GetRemainingTimeFreeChest(), 140);
    EXPECT_EQ(s.Stored("last_free_chest_time"), "1699999940");
    s.clock->seconds = kT0 + 7200;
    // The shift has put the end 60 seconds earlier, so the remaining time may be below zero here;
    // callers should treat zero and less alike as ready.
    EXPECT_LE(rig.chests().GetRemainingTimeFreeChest(), 0);
}

// A time in the future (the clock was set back) stays as stored: the chest waits for it, and putting the
// clock right brings the schedule back, so moving the clock back and forth never gives a second chest.
TEST(ChestManager, SettingTheClockBackAndForthNeverGivesASecondFreeChest) {
    constexpr std::int64_t kDay = Testing::kDay;
    for (const std::int64_t back : {Testing::kHour, kDay, 5 * 365 * kDay}) {
        SCOPED_TRACE(back);
        // A new directory for each step back keeps the runs from seeing each other's stored time.
        Testing::TempDir dir;
        const std::string path = dir.File("prefs.db");
        std::int64_t duration = 0;
        {
            // Each block stands for one run of the game: the services are destroyed at its end,
            // and the next ones open the same file with another clock.
            MetaServices taken(path, kT0);
            ASSERT_TRUE(Testing::Ready(taken.chests->Initialize()));
            taken.chests->ReceiveFreeChest();
            // No test table is installed here, so the duration is read from the config in use
            // instead of being written as a number.
            duration = taken.chests->GetConfig().freeChestDuration;
        }
        {
            MetaServices early(path, kT0 - back);
            ASSERT_TRUE(Testing::Ready(early.chests->Initialize()));
            // The stored time lies ahead of the clock by exactly the amount it was set back, and
            // that is added to the wait. Resetting the stored time to the present would shorten
            // the wait, and the check after it shows that it is untouched.
            EXPECT_EQ(early.chests->GetRemainingTimeFreeChest(), duration + back);
            EXPECT_EQ(early.Stored("last_free_chest_time"), "1700000000");
        }
        MetaServices right(path, kT0 + 60);
        ASSERT_TRUE(Testing::Ready(right.chests->Initialize()));
        EXPECT_EQ(right.chests->GetRemainingTimeFreeChest(), duration - 60);
    }
}

TEST(ChestManager, SecondsBeyond2038AreRead) {
    // Both times exceed 2147483647, the largest 32-bit signed value, so a narrower type anywhere
    // on the way would spoil them. The clock is 100 seconds past the stored time, hence the 100
    // taken off the duration.
    MetaServices services(":memory:", 4'102'444'900);
    services.data->Store().Set("last_free_chest_time", "4102444800");
    ASSERT_TRUE(Testing::Ready(services.chests->Initialize()));
    EXPECT_EQ(services.chests->LastFreeChestTime(), 4'102'444'800);
    EXPECT_EQ(services.chests->GetRemainingTimeFreeChest(), services.chests->GetConfig().freeChestDuration - 100);
}

TEST(ChestManager, AnUnreadableStoredTimeIsKeptAsideAndReadAsNever) {
    // Three of these are valid JSON of the wrong kind: a quoted number, a fraction and an object.
    // The last is not JSON at all. All of them end as 0, the same as no chest ever taken.
    for (const char* stored : {"\"12\"", "12.5", "{}", "nonsense"}) {
        // Starts before the Rig, so a warning logged during its construction is caught too.
        Engine::LogCapture log;
        Rig rig(std::string{stored});
        EXPECT_EQ(rig.chests().LastFreeChestTime(), 0) << stored;
        EXPECT_EQ(rig.services->Stored("last_free_chest_time.corrupt"), stored);
        EXPECT_TRUE(log.Contains("last_free_chest_time"));
    }
}

// The name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores. The complaint leaves out the file prefix, which the test adds.
struct BadConfig {
    const char* name;
    const char* text;
    const char* complaint;
    // gtest finds this through the argument type and prints the short name in place of the bytes
    // of three pointers.
    friend void PrintTo(const BadConfig& c, std::ostream* os) { *os << c.name; }
};

class ChestConfigErrors : public ::testing::TestWithParam<BadConfig> {};

TEST_P(ChestConfigErrors, NameTheFileAndTheField) {
    try {
        ParseChestConfig(GetParam().text, "Configs/chest_manager");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Configs/chest_manager: ") + GetParam().complaint);
    }
}

// Where a table has two errors, the row also fixes which one is reported: "nameless_chest" has no
// rewards either, but the name is checked first. The two coin point rows differ in the same
// careful way, since an empty list and a list of zero weight have separate messages.
INSTANTIATE_TEST_SUITE_P(
    Table, ChestConfigErrors,
    ::testing::Values(
        BadConfig{"chest_without_rewards",
                  R"({"chests":[{"name":"A","price":1,"rewards":[]}],"coinRatios":[],"freeChestDuration":1})",
                  "chests[0].rewards must not be empty"},
        BadConfig{"all_zero_weights",
                  R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"shield","value":1,"ratio":0},)"
                  R"({"name":"shield","value":2,"ratio":0}]}],"coinRatios":[],"freeChestDuration":1})",
                  "chests[0].rewards must have a total ratio above 0"},
        BadConfig{"coin_without_points",
                  R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"coin","value":1,"max":2,"ratio":1}]}],)"
                  R"("coinRatios":[],"freeChestDuration":1})",
                  "coinRatios must not be empty (a chest has a \"coin\" reward)"},
        BadConfig{"coin_points_of_no_weight",
                  R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"coin","value":1,"max":2,"ratio":1}]}],)"
                  R"("coinRatios":[{"percent":50,"ratio":0}],"freeChestDuration":1})",
                  "coinRatios must have a total ratio above 0"},
        BadConfig{"coin_without_max",
                  R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"coin","value":1,"ratio":1}]}],)"
                  R"("coinRatios":[{"percent":50,"ratio":1}],"freeChestDuration":1})",
                  "chests[0].rewards[0].max is missing"},
        BadConfig{"percent_above_100",
                  R"({"chests":[],"coinRatios":[{"percent":101,"ratio":1}],"freeChestDuration":1})",
                  "coinRatios[0].percent must be a whole number from 0 to 100, not 101"},
        BadConfig{"negative_weight",
                  R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"shield","value":1,"ratio":-1}]}],)"
                  R"("coinRatios":[],"freeChestDuration":1})",
                  "chests[0].rewards[0].ratio must be a whole number from 0, not -1"},
        BadConfig{"nameless_chest", R"({"chests":[{"name":"","price":1,"rewards":[]}],"coinRatios":[],"freeChestDuration":1})",
                  "chests[0].name must not be empty"},
        BadConfig{"no_cooldown", R"({"chests":[],"coinRatios":[]})", "freeChestDuration is missing"}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return std::string(info.param.name); });

// Coin points are required only if some chest gives coin. The table also shows what is still
// allowed: a reward of weight 0 beside one that has weight, a cooldown of 0, and a max on a reward
// that is not a coin, which is kept as read.
TEST(ChestConfig, AChestWithoutCoinNeedsNoCoinPoints) {
    const ChestManagerConfig config = ParseChestConfig(
        R"({"chests":[{"name":"A","price":1,"rewards":[{"name":"shield","value":1,"ratio":0},{"name":"x","value":3,"max":9,"ratio":2}]}],)"
        R"("coinRatios":[],"freeChestDuration":0})",
        "Configs/chest_manager");
    ASSERT_EQ(config.chests.size(), 1u);
    EXPECT_EQ(config.chests[0].rewards[1].max, 9);
}

}  // namespace
}  // namespace Ruskel
