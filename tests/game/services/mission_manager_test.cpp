/*
 * Checks how the daily mission is drawn from its config, advanced by logged events, claimed,
 * stored and brought back. Tests usually build a Rig, which puts config, stored texts and scripted
 * draws in place before it starts the service, and then read the mission and the stored keys. The
 * draws decide the task order, so a different order is the sign of a new mission. Tests about days
 * open one SQLite file again with another clock or zone, and a table of broken configs checks the
 * parser's messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "game/services/config_node.h"
#include "game/services/default_mission_manager.h"
#include "game/services/mission_config.h"
#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Testing::kDay;
using Testing::kHour;
using Testing::kT0;
using Testing::MetaServices;

// 2023-11-14 00:00 UTC, the midnight before kT0.
constexpr std::int64_t kMidnight = 1'699'920'000;

// Two tasks share open_chest, so one event can move two tasks at once. With four tasks for three
// places, one is left out of each mission.
constexpr const char* kFourTasks = R"({
  "missionTasks": [
    {"name": "Complete 3 levels", "action": "complete_level", "value": 3, "rewards": [{"name": "coin", "count": 100}]},
    {"name": "Open a chest", "action": "open_chest", "value": 1, "rewards": [{"name": "coin", "count": 50}]},
    {"name": "Open two chests", "action": "open_chest", "value": 2, "rewards": [{"name": "coin", "count": 80}]},
    {"name": "Collect 10 stars", "action": "collect_star", "value": 10, "rewards": [{"name": "shield", "count": 1}]}
  ],
  "allCompletedRewards": [{"name": "coin", "count": 300}]
})";

constexpr const char* kThreeTasks = R"({
  "missionTasks": [
    {"name": "A", "action": "complete_level", "value": 1, "rewards": []},
    {"name": "B", "action": "revive", "value": 1, "rewards": []},
    {"name": "C", "action": "buy_shield", "value": 1, "rewards": []}
  ],
  "allCompletedRewards": []
})";

// The services at `now` in a zone `offset` seconds from UTC, over the four test tasks; the draw answers
// `draws`.
struct Rig {
    // Order matters: config, stored texts and draws must be in place before Initialize, which uses
    // all three. The config root is a local that ends with the constructor, so the start has to be
    // made in here.
    Rig(std::int64_t now, std::int64_t offset = 0, const std::string& path = ":memory:",
        std::initializer_list<std::int64_t> draws = {1, 1, 0}, const char* config = kFourTasks,
        std::map<std::string, std::string> stored = {})
        : services(std::make_unique<MetaServices>(path, now, offset)) {
        Testing::ConfigRoot root(std::map<std::string, std::string>{{"mission_manager", config}});
        for (const auto& [key, text] : stored) services->data->Store().Set(key, text);
        services->random.Push(draws);
        start = services->missions->Initialize();
    }
    DefaultMissionManger& missions() { return *services->missions; }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MissionTask& task : missions().GetCurrentMission().tasks) names.push_back(task.name);
        return names;
    }
    std::unique_ptr<MetaServices> services;
    // Kept rather than checked here, since one test needs a start-up that fails.
    Engine::Task<bool> start;
};

// The stored form: the mission's own text, held in a JSON string.
std::string Quoted(const std::string& missionText) { return Engine::DumpJson(Engine::Json(missionText)); }

// Each draw asks for an index with both ends included; the drawn task leaves the list and the rest
// keep their order. Here 1 of four takes "Open a chest", 1 of the remaining three takes "Open two
// chests", and 0 of the last two takes "Complete 3 levels". The removal is why the upper end falls
// from 3 to 1 and no task comes twice.
TEST(MissionManager, FirstStartDrawsThreeDistinctTasksAndStoresBothKeys) {
    Rig rig(kT0);
    ASSERT_TRUE(Testing::Ready(rig.start));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"Open a chest", "Open two chests", "Complete 3 levels"}));
    EXPECT_EQ(rig.services->random.asked,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 3}, {0, 2}, {0, 1}}));
    // The date is stored as the second at which the day began, kMidnight, and not as the moment of
    // the start.
    EXPECT_EQ(rig.services->Stored("last_mission_date"), "1699920000");
    const std::string mission =
        R"({"tasks":[)"
        R"({"name":"Open a chest","action":"open_chest","value":1,"progress":0,"rewards":[{"name":"coin","count":50}],"claimed":false},)"
        R"({"name":"Open two chests","action":"open_chest","value":2,"progress":0,"rewards":[{"name":"coin","count":80}],"claimed":false},)"
        R"({"name":"Complete 3 levels","action":"complete_level","value":3,"progress":0,"rewards":[{"name":"coin","count":100}],"claimed":false}],)"
        R"("rewards":[{"name":"coin","count":300}],"claimed":false})";
    EXPECT_EQ(rig.services->Stored("current_mission"), Quoted(mission));
    // Spells out the first 14 characters by hand, so the escaping is also checked without the
    // Quoted helper.
    EXPECT_EQ(rig.services->Stored("current_mission")->substr(0, 14), R"("{\"tasks\":[{)");
}

// The first task has the target 1 and goes to 1, to 3, back to 1 on its claim, then to 2. The
// second counts the same events without a claim and ends at 1 + 2 + 1 = 4. Both numbers appear in
// the stored text, so the event after the claim was written too.
TEST(MissionManager, EventsAdvanceEveryMatchingTaskAndClaimsAreStored) {
    Rig rig(kT0);
    ASSERT_TRUE(Testing::Ready(rig.start));
    auto& log = *rig.services->logger;
    log.Log("open_chest", 1);
    log.Log("collect_star", 4);  // no task counts stars
    log.Log("Open_Chest", 1);    // names are case-sensitive
    // One reference serves the whole test, so events and claims have to change the mission in
    // place rather than replace it.
    const Mission& mission = rig.missions().GetCurrentMission();
    EXPECT_EQ(mission.tasks[0].progress, 1);
    EXPECT_EQ(mission.tasks[1].progress, 1);
    EXPECT_EQ(mission.tasks[2].progress, 0);

    log.Log("open_chest", 2);
    EXPECT_EQ(mission.tasks[0].progress, 3);  // no cap
    rig.missions().ClaimMissionTaskReward(0);
    EXPECT_TRUE(mission.tasks[0].claimed);
    EXPECT_EQ(mission.tasks[0].progress, 1);  // back to exactly the target
    log.Log("open_chest", 1);
    EXPECT_EQ(mission.tasks[0].progress, 2);  // and on again after the claim
    rig.missions().ClaimCurrentMissionReward();
    EXPECT_TRUE(mission.claimed);
    EXPECT_THROW(rig.missions().ClaimMissionTaskReward(3), std::out_of_range);

    const std::string stored =
        R"({"tasks":[)"
        R"({"name":"Open a chest","action":"open_chest","value":1,"progress":2,"rewards":[{"name":"coin","count":50}],"claimed":true},)"
        R"({"name":"Open two chests","action":"open_chest","value":2,"progress":4,"rewards":[{"name":"coin","count":80}],"claimed":false},)"
        R"({"name":"Complete 3 levels","action":"complete_level","value":3,"progress":0,"rewards":[{"name":"coin","count":100}],"claimed":false}],)"
        R"("rewards":[{"name":"coin","count":300}],"claimed":true})";
    EXPECT_EQ(rig.services->Stored("current_mission"), Quoted(stored));
}

// Built by hand over a data manager that counts writes. The draws give two open_chest tasks, so a
// single event advances both and must still cost one write: the count goes from 1 after the draw
// to 2, not 3.
TEST(MissionManager, AnEventStoresTheMissionOnceAndAnUnmatchedOneNothing) {
    auto clock = std::make_shared<Testing::FixedWallClock>(kT0, 0);
    auto data = std::make_shared<Testing::FakeDataManager>();
    auto logger = std::make_shared<DefaultLoggerManager>();
    auto remote = std::make_shared<Testing::FakeRemoteConfigManager>();
    Testing::ConfigRoot root(std::map<std::string, std::string>{{"mission_manager", kFourTasks}});
    Testing::ScriptedRandom random;
    random.Push({1, 1, 0});
    DefaultMissionManger missions(data, remote, std::make_shared<DefaultTimeManager>(clock), logger,
                                  std::make_shared<DefaultStoreManager>(data), random.Source());
    ASSERT_TRUE(Testing::Ready(missions.Initialize()));
    EXPECT_EQ(data->WritesTo("current_mission"), 1u);
    logger->Log("open_chest", 1);
    EXPECT_EQ(data->WritesTo("current_mission"), 2u);
    logger->Log("watch_ad", 1);
    EXPECT_EQ(data->WritesTo("current_mission"), 2u);
    // Destroy ends the subscription.
    missions.Destroy();
    // This action advanced a task before, so the unchanged progress and write count show that the
    // subscription has ended.
    logger->Log("open_chest", 1);
    EXPECT_EQ(missions.GetCurrentMission().tasks[0].progress, 1);
    EXPECT_EQ(data->WritesTo("current_mission"), 2u);
}

struct DayCase {
    const char* name;
    std::int64_t now;     // of the second start
    std::int64_t offset;  // of the second start
    bool newMission;
    friend void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }
};

class MissionDays : public ::testing::TestWithParam<DayCase> {};

// The first start is at kT0 in UTC; a second start later decides whether the day changed.
TEST_P(MissionDays, ANewMissionComesWithALaterCalendarDate) {
    const DayCase& c = GetParam();
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        // This block must end before the second start, so that only the file carries the mission
        // over. The 2 logged for complete_level lands on the third task, the mark looked for when
        // the mission stays.
        Rig first(kT0, 0, path);
        ASSERT_TRUE(Testing::Ready(first.start));
        first.services->logger->Log("complete_level", 2);
    }
    // Three zeros would draw in config order, unlike the first start's 1, 1, 0, so the names alone
    // tell a new mission from the stored one.
    Rig second(c.now, c.offset, path, {0, 0, 0});
    ASSERT_TRUE(Testing::Ready(second.start));
    if (c.newMission) {
        EXPECT_EQ(second.Names(), (std::vector<std::string>{"Complete 3 levels", "Open a chest", "Open two chests"}));
        EXPECT_EQ(second.missions().GetCurrentMission().tasks[0].progress, 0);
        EXPECT_EQ(second.services->Stored("last_mission_date"), std::to_string(second.services->time->DateNow()));
    } else {
        EXPECT_EQ(second.Names(), (std::vector<std::string>{"Open a chest", "Open two chests", "Complete 3 levels"}));
        EXPECT_EQ(second.missions().GetCurrentMission().tasks[2].progress, 2);
    }
}

// What counts is the time from the stored midnight to the current local one, which must reach a
// full 24 hours. At 23:30 UTC, one hour east, the local midnight came 23 hours after the stored
// one: too little. A day later it is 47 hours: enough. Five hours west at 10:00 UTC it is 5 hours:
// too little again.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionDays,
    ::testing::Values(
        DayCase{"same_day_later", kMidnight + 23 * kHour + 59 * 60, 0, false},
        DayCase{"next_midnight", kMidnight + kDay, 0, true},
        DayCase{"a_day_and_an_hour", kMidnight + kDay + kHour, 0, true},
        // Spring forward: the next local midnight comes 23 hours after the last one; that is no whole day,
        // so the mission stays until the midnight after.
        DayCase{"after_a_23_hour_day", kMidnight + 23 * kHour + 30 * 60, kHour, false},
        DayCase{"the_midnight_after_a_23_hour_day", kMidnight + 47 * kHour + 30 * 60, kHour, true},
        // Fall back: the next local midnight comes 25 hours after the last one.
        DayCase{"after_a_25_hour_day", kMidnight + 25 * kHour + 30 * 60, -kHour, true},
        // Flying five hours west on the same date: the local midnight is later, the date the same.
        DayCase{"same_date_in_another_zone", kMidnight + 10 * kHour, -5 * kHour, false},
        DayCase{"a_week_later", kT0 + 7 * kDay, 0, true}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// A stored day after today (the clock was set back) stays as stored: the mission stays, and putting the
// clock right the same day keeps it, so back and forth never draws a second mission on one day.
TEST(MissionManager, SettingTheClockBackAndForthNeverDrawsASecondMissionOnOneDay) {
    for (const std::int64_t back : {kHour, kDay, 3 * kDay, 365 * kDay}) {
        SCOPED_TRACE(back);
        Testing::TempDir dir;
        const std::string path = dir.File("prefs.db");
        std::vector<std::string> drawn;
        {
            Rig first(kT0, 0, path);
            ASSERT_TRUE(Testing::Ready(first.start));
            drawn = first.Names();
        }
        for (const std::int64_t now : {kT0 - back, kT0 + kHour}) {
            // Each pass opens the file anew, and its zeros would draw another order, so equal
            // names mean that nothing was drawn.
            Rig rig(now, 0, path, {0, 0, 0});
            ASSERT_TRUE(Testing::Ready(rig.start));
            EXPECT_EQ(rig.Names(), drawn) << now;
            EXPECT_EQ(rig.services->Stored("last_mission_date"), std::to_string(kMidnight)) << now;
        }
        // The next day brings the next mission.
        Rig next(kT0 + kDay, 0, path, {0, 0, 0});
        ASSERT_TRUE(Testing::Ready(next.start));
        EXPECT_EQ(next.Names()[0], "Complete 3 levels");
        EXPECT_EQ(next.services->Stored("last_mission_date"), std::to_string(kMidnight + kDay));
    }
}

// Without a readable date nothing says which day the stored mission is of: a new one is drawn and today
// is stored, so the mission never stays frozen.
TEST(MissionManager, AMissingOrUnreadableDateWithAStoredMissionDrawsANewOne) {
    std::string mission;
    {
        Rig first(kT0);
        ASSERT_TRUE(Testing::Ready(first.start));
        mission = *first.services->Stored("current_mission");
    }
    // The cases are no date at all, a string, a fraction and an object. The mission text beside
    // them is good, so only the date can cause the new draw.
    for (const std::optional<std::string>& date :
         {std::optional<std::string>(), std::optional<std::string>("\"today\""), std::optional<std::string>("1.5"),
          std::optional<std::string>("{}")}) {
        SCOPED_TRACE(date.value_or("(none)"));
        Engine::LogCapture log;
        std::map<std::string, std::string> stored{{"current_mission", mission}};
        if (date) stored["last_mission_date"] = *date;
        Rig rig(kT0 + kHour, 0, ":memory:", {0, 0, 0}, kFourTasks, stored);
        ASSERT_TRUE(Testing::Ready(rig.start));
        EXPECT_EQ(rig.Names()[0], "Complete 3 levels");
        EXPECT_EQ(rig.services->Stored("last_mission_date"), std::to_string(kMidnight));
    }
}

TEST(MissionManager, ThreeConfiguredTasksAllTakePartInADrawnOrder) {
    // Index 2 of A, B, C takes C, then 0 takes A and 0 takes B.
    Rig rig(kT0, 0, ":memory:", {2, 0, 0}, kThreeTasks);
    ASSERT_TRUE(Testing::Ready(rig.start));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_TRUE(rig.missions().GetCurrentMission().rewards.empty());
}

// The stored date is today's, so an intact mission would have been kept. A text that is no mission
// is copied under the .corrupt key exactly as stored, quotes included. One that can be read but
// holds no tasks, or is empty, is replaced without a copy.
TEST(MissionManager, AStoredMissionThatCannotBeReadIsKeptAsideAndANewOneDrawn) {
    struct Case {
        const char* stored;
        std::optional<std::string> aside;
    };
    const Case cases[] = {
        {R"("{broken")", R"("{broken")"},
        {R"({"tasks":[]})", R"({"tasks":[]})"},    // a record, not a string
        {R"("{\"tasks\":[]}")", std::nullopt},     // readable, but without tasks
        {R"("")", std::nullopt},                   // an empty text
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        Rig rig(kT0, 0, ":memory:", {1, 1, 0}, kFourTasks,
                {{"last_mission_date", std::to_string(kMidnight)}, {"current_mission", c.stored}});
        ASSERT_TRUE(Testing::Ready(rig.start)) << c.stored;
        EXPECT_EQ(rig.Names().size(), 3u) << c.stored;
        EXPECT_EQ(rig.services->Stored("current_mission.corrupt"), c.aside) << c.stored;
    }
}

TEST(MissionManager, TheWarningAboutAnUnreadableStoredMissionShowsItsTextEscaped) {
    Engine::LogCapture log;
    // A stored text with a line break, a NUL and a byte that is not UTF-8.
    const std::string stored = Engine::Json(std::string("x\nWARN forged line\0\xff", 20))
                                   .dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    Rig rig(kT0, 0, ":memory:", {1, 1, 0}, kFourTasks,
            {{"last_mission_date", std::to_string(kMidnight)}, {"current_mission", stored}});
    ASSERT_TRUE(Testing::Ready(rig.start));
    bool found = false;
    for (const Engine::LogLine& line : log.Lines()) {
        if (line.text.find("The stored mission is not a mission") == std::string::npos) continue;
        found = true;
        EXPECT_NE(line.text.find(R"(("x\nWARN forged line\u0000)"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
        EXPECT_EQ(line.text.find('\0'), std::string::npos);
    }
    EXPECT_TRUE(found);
}

// Reading goes field by field: the target "two" falls back to 0, while progress 5 and the claim of
// the same task survive. The 7 is no task and is dropped, and the mission's claimed is a number,
// so it stays false. One task is enough for a stored mission; the minimum of three holds for the
// config.
TEST(MissionManager, AFieldOfTheWrongTypeKeepsItsDefault) {
    const std::string stored = Quoted(
        R"({"tasks":[{"name":"X","action":"revive","value":"two","progress":5,"rewards":{},"claimed":true},7],"claimed":1})");
    Engine::LogCapture log;
    Rig rig(kT0, 0, ":memory:", {1, 1, 0}, kFourTasks,
            {{"last_mission_date", std::to_string(kMidnight)}, {"current_mission", stored}});
    ASSERT_TRUE(Testing::Ready(rig.start));
    const Mission& mission = rig.missions().GetCurrentMission();
    ASSERT_EQ(mission.tasks.size(), 1u);
    EXPECT_EQ(mission.tasks[0].name, "X");
    EXPECT_EQ(mission.tasks[0].value, 0);
    EXPECT_EQ(mission.tasks[0].progress, 5);
    EXPECT_TRUE(mission.tasks[0].claimed);
    EXPECT_FALSE(mission.claimed);
    EXPECT_TRUE(log.Contains("current_mission"));
}

struct BadConfig {
    const char* name;
    const char* text;
    // The message after the path and colon. It is compared in full, so a change of wording in the
    // parser has to be made here too.
    const char* complaint;
    friend void PrintTo(const BadConfig& c, std::ostream* os) { *os << c.name; }
};

class MissionConfigErrors : public ::testing::TestWithParam<BadConfig> {};

TEST_P(MissionConfigErrors, NameTheFileAndTheField) {
    try {
        ParseMissionConfig(GetParam().text, "Configs/mission_manager");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Configs/mission_manager: ") + GetParam().complaint);
    }
}

// Adjacent string literals are joined, so the action has to be a literal. Everything else in the
// task is valid, which leaves a row with just the fault it is about.
#define TASK(action) "{\"name\":\"T\",\"action\":\"" action "\",\"value\":1,\"rewards\":[]}"

// Indexes in the messages count from 0, so missionTasks[1] is the second task. A missing
// allCompletedRewards is refused, although an empty list is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionConfigErrors,
    ::testing::Values(
        BadConfig{"two_tasks", "{\"missionTasks\":[" TASK("revive") "," TASK("revive") "],\"allCompletedRewards\":[]}",
                  "missionTasks must hold at least 3 tasks, not 2"},
        BadConfig{"unknown_action",
                  "{\"missionTasks\":[" TASK("revive") "," TASK("dance") "," TASK("revive") "],\"allCompletedRewards\":[]}",
                  "missionTasks[1].action \"dance\" is not a mission action"},
        BadConfig{"zero_target",
                  "{\"missionTasks\":[" TASK("revive") "," TASK("revive") ",{\"name\":\"T\",\"action\":\"revive\",\"value\":0,"
                  "\"rewards\":[]}],\"allCompletedRewards\":[]}",
                  "missionTasks[2].value must be a whole number from 1, not 0"},
        BadConfig{"no_mission_reward", "{\"missionTasks\":[" TASK("revive") "," TASK("revive") "," TASK("revive") "]}",
                  "allCompletedRewards is missing"},
        BadConfig{"nameless_reward",
                  "{\"missionTasks\":[" TASK("revive") "," TASK("revive") "," TASK("revive") "],"
                  "\"allCompletedRewards\":[{\"name\":\"\",\"count\":1}]}",
                  "allCompletedRewards[0].name must not be empty"}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return std::string(info.param.name); });

#undef TASK

// The error does not leave Initialize as an exception: the task is faulted, and asking for its
// Result throws the ConfigError.
TEST(MissionManager, TooFewTasksStopTheStartUp) {
    Rig rig(kT0, 0, ":memory:", {0, 0, 0},
            R"({"missionTasks":[{"name":"A","action":"revive","value":1,"rewards":[]}],"allCompletedRewards":[]})");
    ASSERT_TRUE(rig.start.IsFaulted());
    EXPECT_THROW(rig.start.Result(), ConfigError);
}

}  // namespace
}  // namespace Ruskel
