// Energy, chests, missions and notifications over a real SQLite file: play a little, close everything,
// open it again.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Testing::kHour;
using Testing::kT0;
using Testing::MetaServices;

// Each key must get a value from the play below, since the test expects a text under every one
// before the restart.
const char* const kKeys[] = {"energy_manager", "last_free_chest_time", "current_mission", "last_mission_date",
                             "notification_manager", "engine_local_notifications"};

// An optional per key keeps a key that was never stored apart from one holding an empty text, so
// two snapshots compare exactly.
std::map<std::string, std::optional<std::string>> Snapshot(MetaServices& services) {
    std::map<std::string, std::optional<std::string>> texts;
    for (const char* key : kKeys) texts[key] = services.Stored(key);
    return texts;
}

TEST(MetaServicesRoundTrip, StateSurvivesARestart) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    std::map<std::string, std::optional<std::string>> before;
    std::vector<std::string> tasks;
    std::int64_t cooldown = 0;
    {
        MetaServices services(path);
        ASSERT_TRUE(services.Start());
        services.energy->CheckRefillWhenStart();
        services.energy->AddEnergy(-1);
        // The chest is taken before the inactivity notice is scheduled, which puts its
        // notification first among the platform's entries; the check after the restart relies on
        // that.
        services.chests->ReceiveFreeChest();
        cooldown = services.chests->GetConfig().freeChestDuration;
        services.notifications->Notify(NotifyType::Inactive3Days, 3 * Testing::kDay);
        for (const MissionTask& task : services.missions->GetCurrentMission().tasks) {
            tasks.push_back(task.name);
            // One event per task brings each to at least 1. A task whose action another task
            // shares goes further, so the later check asks for no exact number.
            services.logger->Log(task.action, 1);
        }
        services.missions->ClaimMissionTaskReward(1);
        // Taken while the first services are still alive; the closing brace then destroys them, so
        // the second set opens the file on its own.
        before = Snapshot(services);
        for (const auto& [key, text] : before) EXPECT_TRUE(text) << key;
    }

    MetaServices services(path, kT0 + kHour);
    ASSERT_TRUE(services.Start());
    // Starting reads everything and rewrites nothing.
    EXPECT_EQ(Snapshot(services), before);

    EXPECT_EQ(services.energy->GetEnergy(), 0);
    // The hour between the two starts counts against the wait although nothing was running: the
    // full duration less kHour is left.
    EXPECT_EQ(services.energy->GetRemainingTime(), services.energy->GetConfig().duration - kHour);
    EXPECT_EQ(services.chests->GetRemainingTimeFreeChest(), cooldown - kHour);
    const Mission& mission = services.missions->GetCurrentMission();
    ASSERT_EQ(mission.tasks.size(), tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(mission.tasks[i].name, tasks[i]);
        EXPECT_GE(mission.tasks[i].progress, 1);
        EXPECT_EQ(mission.tasks[i].claimed, i == 1);
    }
    // The chest notification scheduled before the restart is still pending, and replaced by the next one.
    ASSERT_EQ(services.platform->Entries().size(), 2u);
    const int pending = services.platform->Entries()[0].id;
    EXPECT_EQ(services.platform->Status(pending), Engine::NotificationStatus::Scheduled);
    services.chests->ReceiveFreeChest();
    EXPECT_EQ(services.platform->Status(pending), Engine::NotificationStatus::Unknown);
    EXPECT_EQ(services.platform->Entries().size(), 2u);
}

}  // namespace
}  // namespace Ruskel
