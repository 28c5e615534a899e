/*
 * Checks how the notification service schedules, replaces, stores and removes local notifications
 * by kind, and grants the reward of the one that opened the game. A Rig starts the service over
 * kTexts; a Notify then cancels the kind's pending entry, hands a new one to the platform and
 * stores its id. The tests read both sides, the platform's entries and the stored record, and move
 * the shared clock by hand to turn scheduled into delivered. A table of broken configs checks the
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

#include "engine/log/log.h"
#include "game/services/config_node.h"
#include "game/services/default_notification_manager.h"
#include "game/services/notification_config.h"
#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Engine::NotificationStatus;
using Testing::kHour;
using Testing::kT0;
using Testing::MetaServices;

// The kinds cover a reward record, a null reward and a missing one. Three chest texts give the
// draw something to choose from; the other kinds have one text each.
constexpr const char* kTexts = R"({
  "chest": {"title": "Chest ready", "texts": ["A", "B", "C"], "reward": {"name": "coin", "count": 50}},
  "energy": {"title": "Energy full", "texts": ["E"], "reward": null},
  "inactive3": {"title": "Miss you", "texts": ["I3"]},
  "inactive7": {"title": "A gift", "texts": ["I7"], "reward": {"name": "shield", "count": 2}}
})";

struct Rig {
    // The stored text must be set before Initialize, which reads it. EXPECT is used because ASSERT
    // returns from the function it stands in and does not compile in a constructor.
    explicit Rig(const std::string& path = ":memory:", std::optional<std::string> stored = std::nullopt)
        : services(std::make_unique<MetaServices>(path)) {
        Testing::ConfigRoot root(std::map<std::string, std::string>{{"notification_manager", kTexts}});
        if (stored) services->data->Store().Set("notification_manager", *stored);
        EXPECT_TRUE(Testing::Ready(services->notifications->Initialize()));
    }
    DefaultNotificationManager& manager() { return *services->notifications; }
    Engine::LocalNotifications& platform() { return *services->platform; }
    std::unique_ptr<MetaServices> services;
};

TEST(NotificationManager, NotifyReplacesTheKindsPendingNotification) {
    Rig rig;
    rig.manager().Notify(NotifyType::Chest, 3600);
    const int first = rig.platform().Entries().at(0).id;
    EXPECT_EQ(rig.services->Stored("notification_manager"),
              R"({"enabled":true,"identifierDictionary":{"Chest":)" + std::to_string(first) + "}}");
    rig.manager().Notify(NotifyType::Chest, 3600);
    ASSERT_EQ(rig.platform().Entries().size(), 1u);
    const int second = rig.platform().Entries().at(0).id;
    EXPECT_NE(first, second);
    EXPECT_EQ(rig.platform().Status(first), NotificationStatus::Unknown);
    EXPECT_EQ(rig.services->Stored("notification_manager"),
              R"({"enabled":true,"identifierDictionary":{"Chest":)" + std::to_string(second) + "}}");

    const auto& sent = rig.platform().Entries().at(0);
    EXPECT_EQ(sent.notification.title, "Chest ready");
    EXPECT_EQ(sent.notification.fireTime, kT0 + 3600);
    // The intent text is the kind's number, Chest being 1, whereas the stored record uses the
    // kind's name.
    EXPECT_EQ(sent.notification.intentData, "1");
    EXPECT_EQ(sent.channelId, "default_channel");
    // The edge of delivery: one second before the fire time the entry is still scheduled, at the
    // fire time itself it is delivered.
    rig.services->clock->seconds = kT0 + 3599;
    EXPECT_EQ(rig.platform().Status(second), NotificationStatus::Scheduled);
    rig.services->clock->seconds = kT0 + 3600;
    EXPECT_EQ(rig.platform().Status(second), NotificationStatus::Delivered);
}

// The platform numbers entries from 1 in the order of the calls, so Inactive7Days gets 1 and Chest
// 4, while the record lists the kinds in their own order. The intents 3, 0, 2, 1 follow the calls
// again. A number that is no kind is refused with an exception.
TEST(NotificationManager, IdsAreKeyedByTheKindsMemberNames) {
    Rig rig;
    rig.manager().Notify(NotifyType::Inactive7Days, 7 * Testing::kDay);
    rig.manager().Notify(NotifyType::FullEnergy, 60);
    rig.manager().Notify(NotifyType::Inactive3Days, 3 * Testing::kDay);
    rig.manager().Notify(NotifyType::Chest, 60);
    EXPECT_EQ(rig.services->Stored("notification_manager"),
              R"({"enabled":true,"identifierDictionary":{"FullEnergy":2,"Chest":4,"Inactive3Days":3,"Inactive7Days":1}})");
    std::vector<std::string> intents;
    for (const auto& entry : rig.platform().Entries()) intents.push_back(entry.notification.intentData);
    EXPECT_EQ(intents, (std::vector<std::string>{"3", "0", "2", "1"}));
    EXPECT_THROW(rig.manager().Notify(static_cast<NotifyType>(9), 60), std::invalid_argument);
}

TEST(NotificationManager, EveryTextCanBeDrawn) {
    Rig rig;
    rig.services->random.Push({0, 1, 2});
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        rig.manager().Notify(NotifyType::Chest, 60);
        texts.push_back(rig.platform().Entries().back().notification.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C"}));
    // Three texts mean indexes 0 to 2, both ends included. This has to run before the FullEnergy
    // call below, or a draw for that kind could be among the ranges checked.
    for (const auto& range : rig.services->random.asked) EXPECT_EQ(range, (std::pair<std::int64_t, std::int64_t>{0, 2}));

    rig.services->random.Push({5});
    rig.manager().Notify(NotifyType::FullEnergy, 60);
    EXPECT_EQ(rig.platform().Entries().back().notification.text, "E");
}

// After the two later calls there are three entries: the delivered chest, a chest due at kT0 +
// 120, and an energy notification that is delivered at once, its delay being 0. The removal takes
// only the energy one. The first chest is delivered too, but the second has replaced its id in the
// record, so it is no longer looked at.
TEST(NotificationManager, ADeliveredNotificationStaysUntilRemoved) {
    Rig rig;
    rig.manager().Notify(NotifyType::Chest, 60);
    const int delivered = rig.platform().Entries().at(0).id;
    rig.services->clock->seconds = kT0 + 60;
    // Delivered, so not cancelled: it stays in the tray.
    rig.manager().Notify(NotifyType::Chest, 60);
    rig.manager().Notify(NotifyType::FullEnergy, 0);
    EXPECT_EQ(rig.platform().Status(delivered), NotificationStatus::Delivered);
    EXPECT_EQ(rig.platform().Entries().size(), 3u);

    rig.manager().RemoveDeliveredNotifications();
    // Only the kinds' current ids are looked at; the ids stay stored.
    EXPECT_EQ(rig.platform().Entries().size(), 2u);
    EXPECT_EQ(rig.platform().Entries().at(1).notification.intentData, "1");
    const std::string before = *rig.services->Stored("notification_manager");
    EXPECT_NE(before.find("FullEnergy"), std::string::npos);
}

TEST(NotificationManager, DisabledSendsAndStoresNothing) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        // The first Rig must be gone before the file is opened again; the second then gets the
        // switch, the ids and the platform's entries from the file alone.
        Rig rig(path);
        rig.manager().Notify(NotifyType::Chest, 3600);
        rig.manager().SetEnabled(false);
        EXPECT_EQ(rig.services->Stored("notification_manager"), R"({"enabled":false,"identifierDictionary":{"Chest":1}})");
        rig.manager().Notify(NotifyType::Inactive3Days, 3600);
        // Switching off cancels nothing already scheduled.
        EXPECT_EQ(rig.platform().Entries().size(), 1u);
        EXPECT_EQ(rig.services->Stored("notification_manager"), R"({"enabled":false,"identifierDictionary":{"Chest":1}})");
    }
    Rig rig(path);
    EXPECT_FALSE(rig.manager().Enabled());
    EXPECT_EQ(rig.platform().Status(1), NotificationStatus::Scheduled);
    rig.manager().SetEnabled(true);
    rig.manager().Notify(NotifyType::Chest, 10);
    // The notification scheduled before the restart is replaced.
    EXPECT_EQ(rig.platform().Status(1), NotificationStatus::Unknown);
    // The new id is 2, not 1 again: the numbering goes on across the restart.
    EXPECT_EQ(rig.services->Stored("notification_manager"), R"({"enabled":true,"identifierDictionary":{"Chest":2}})");
}

// The switch is on by default, so this changes nothing. That no record exists at all also shows
// that the start-up itself stores none.
TEST(NotificationManager, SettingTheSameSwitchWritesNothing) {
    Rig rig;
    rig.manager().SetEnabled(true);
    EXPECT_EQ(rig.services->Stored("notification_manager"), std::nullopt);
}

// The whole intent must be the number of a kind: trailing letters, a leading space, a minus sign
// or a number past the last kind grant nothing, and none of them throws. The second call grants
// nothing more, as the first uses the opening up.
TEST(NotificationManager, OpeningFromANotificationGrantsItsRewardOnce) {
    struct Case {
        const char* intent;
        std::optional<std::string> reward;  // "name count"
    };
    const Case cases[] = {
        {"1", "coin 50"}, {"3", "shield 2"}, {"0", std::nullopt},  // null reward
        {"2", std::nullopt},                                       // no reward member
        {"7", std::nullopt}, {"-1", std::nullopt}, {"1x", std::nullopt}, {" 1", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.platform().SetOpenedIntent(c.intent);
        std::vector<std::string> granted;
        const auto grant = [&](const RewardItem& item) { granted.push_back(item.name + " " + std::to_string(item.count)); };
        rig.manager().OnApplicationOpened(grant);
        rig.manager().OnApplicationOpened(grant);
        EXPECT_EQ(granted, c.reward ? std::vector<std::string>{*c.reward} : std::vector<std::string>{})
            << "intent \"" << c.intent << "\"";
    }
}

// Uses bare services, since a Rig would already have started the service. The early calls have no
// effect and do not use the opening up, so the count ends at 1. kTexts is not in play: the config
// found here must give Chest a reward.
TEST(NotificationManager, NothingActsBeforeTheStartUp) {
    MetaServices services;
    services.platform->SetOpenedIntent("1");
    int granted = 0;
    services.notifications->OnApplicationOpened([&](const RewardItem&) { ++granted; });
    services.notifications->Notify(NotifyType::Chest, 60);
    services.notifications->RemoveDeliveredNotifications();
    EXPECT_TRUE(services.platform->Entries().empty());
    EXPECT_EQ(services.Stored("notification_manager"), std::nullopt);
    // The opening is still there once the service is ready.
    ASSERT_TRUE(Testing::Ready(services.notifications->Initialize()));
    services.notifications->OnApplicationOpened([&](const RewardItem&) { ++granted; });
    EXPECT_EQ(granted, 1);
}

TEST(NotificationManager, RegistersTheDefaultChannel) {
    Rig rig;
    const auto channel = rig.platform().FindChannel("default_channel");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "For Generic notifications");
    EXPECT_EQ(channel->importance, 3);
    EXPECT_FALSE(channel->showBadge || channel->enableLights || channel->enableVibration || channel->canBypassDnd);
}

// Each part is read on its own. Weekly is no known kind and "x" no id, so both drop out while
// Chest 4 stays. An enabled that is no boolean falls back to true, and the ids beside it are kept.
// A list in place of the ids, or text that is not JSON, leaves the defaults.
TEST(NotificationManager, AStoredRecordKeepsWhatCanBeRead) {
    struct Case {
        const char* stored;
        bool enabled;
        std::map<NotifyType, int> ids;
    };
    const Case cases[] = {
        {R"({"enabled":false,"identifierDictionary":{"Chest":4,"Weekly":9,"FullEnergy":"x"}})", false, {{NotifyType::Chest, 4}}},
        {R"({"enabled":"no","identifierDictionary":{"Inactive3Days":2}})", true, {{NotifyType::Inactive3Days, 2}}},
        {R"({"identifierDictionary":[1]})", true, {}},
        {R"(not json)", true, {}},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        Rig rig(":memory:", std::string(c.stored));
        EXPECT_EQ(rig.manager().Enabled(), c.enabled) << c.stored;
        // What was read shows in the next write.
        rig.manager().SetEnabled(!c.enabled);
        rig.manager().SetEnabled(c.enabled);
        NotificationData expected{c.enabled, c.ids};
        Engine::Json json = expected;
        EXPECT_EQ(rig.services->Stored("notification_manager"), Engine::DumpJson(json)) << c.stored;
    }
}

struct BadConfig {
    const char* name;
    const char* text;
    const char* complaint;
    friend void PrintTo(const BadConfig& c, std::ostream* os) { *os << c.name; }
};

class NotificationConfigErrors : public ::testing::TestWithParam<BadConfig> {};

TEST_P(NotificationConfigErrors, NameTheFileAndTheField) {
    try {
        ParseNotificationConfig(GetParam().text, "Configs/notification_manager");
        FAIL() << "accepted " << GetParam().text;
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Configs/notification_manager: ") + GetParam().complaint);
    }
}

// A kind that is valid without a reward, so a row has just the fault it is about. The name must be
// a string literal, since it is joined to its neighbours.
#define KIND(name) "\"" name "\":{\"title\":\"T\",\"texts\":[\"x\"]}"

// A reward may be left out, as in KIND, but one given as a number is refused, and a record needs a
// count from 1. The path in the message leads down to the faulty element, as in chest.texts[0].
INSTANTIATE_TEST_SUITE_P(
    Table, NotificationConfigErrors,
    ::testing::Values(
        BadConfig{"empty_texts", "{\"chest\":{\"title\":\"T\",\"texts\":[]}," KIND("energy") "," KIND("inactive3") "," KIND("inactive7") "}",
                  "chest.texts must not be empty"},
        BadConfig{"empty_text", "{\"chest\":{\"title\":\"T\",\"texts\":[\"\"]}," KIND("energy") "," KIND("inactive3") "," KIND("inactive7") "}",
                  "chest.texts[0] must not be empty"},
        BadConfig{"missing_kind", "{" KIND("chest") "," KIND("energy") "," KIND("inactive3") "}", "inactive7 is missing"},
        BadConfig{"no_title", "{\"chest\":{\"texts\":[\"x\"]}," KIND("energy") "," KIND("inactive3") "," KIND("inactive7") "}",
                  "chest.title is missing"},
        BadConfig{"zero_reward",
                  "{\"chest\":{\"title\":\"T\",\"texts\":[\"x\"],\"reward\":{\"name\":\"coin\",\"count\":0}}," KIND("energy") "," KIND(
                      "inactive3") "," KIND("inactive7") "}",
                  "chest.reward.count must be a whole number from 1, not 0"},
        BadConfig{"reward_not_a_record",
                  "{\"chest\":{\"title\":\"T\",\"texts\":[\"x\"],\"reward\":5}," KIND("energy") "," KIND("inactive3") "," KIND(
                      "inactive7") "}",
                  "chest.reward must be an object"}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return std::string(info.param.name); });

#undef KIND

}  // namespace
}  // namespace Ruskel
