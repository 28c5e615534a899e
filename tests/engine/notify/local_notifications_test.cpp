/*
 * Drives LocalNotifications over a PreferenceStore, in memory or, for the restart test, in a real
 * file, with a clock that the test moves by hand. A channel is registered first, Send then returns
 * an id, and the status of that id follows from its fire time and the clock. Some tests write or
 * read the stored JSON directly, to pin its format and to see what a damaged record leaves behind.
 * The last test covers the parsing of the command-line option that carries an opened
 * notification's intent.
 */
#include "engine/notify/local_notifications.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/support/temp_dir.h"

namespace Engine {
namespace {

constexpr std::int64_t kStart = 1'700'000'000;

// The time sits behind a shared pointer that the clock copies, so writing to *now changes what a
// running LocalNotifications sees, and the clock stays usable even if it outlives the fixture.
struct Fixture {
    std::shared_ptr<std::int64_t> now = std::make_shared<std::int64_t>(kStart);
    LocalNotifications::UnixClock Clock() const {
        return [now = now] { return *now; };
    }
};

// Importance and the flags stay at their defaults, which the stored record in the restart test
// shows as 3 and false.
NotificationChannel DefaultChannel() {
    return {.id = "default_channel", .name = "Default Channel", .description = "For Generic notifications"};
}

// fireTime is a point on the fixture's clock, not a delay from now.
LocalNotification At(std::int64_t fireTime, std::string intent = "1") {
    return {.title = "Title", .text = "Text", .fireTime = fireTime, .intentData = std::move(intent)};
}

TEST(LocalNotifications, StatusFollowsTheClockUntilCancelled) {
    PreferenceStore store(":memory:");
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    notifications.RegisterChannel(DefaultChannel());

    const int id = notifications.Send(At(kStart + 60), "default_channel");
    EXPECT_GT(id, 0);
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Scheduled);
    *f.now = kStart + 59;
    // The boundary is inclusive: one second before the fire time the entry is still scheduled, and
    // at exactly kStart + 60 it counts as delivered.
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Scheduled);
    *f.now = kStart + 60;
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Delivered);

    notifications.Cancel(id);
    EXPECT_EQ(notifications.Status(id), NotificationStatus::Unknown);
    EXPECT_TRUE(notifications.Entries().empty());
    notifications.Cancel(id);  // unknown now: nothing happens
    EXPECT_EQ(notifications.Status(12345), NotificationStatus::Unknown);
}

TEST(LocalNotifications, StatusCodesAreThePlatformNumbers) {
    // Pins the numeric values, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(NotificationStatus::Unknown), 0);
    EXPECT_EQ(static_cast<int>(NotificationStatus::Scheduled), 1);
    EXPECT_EQ(static_cast<int>(NotificationStatus::Delivered), 2);
}

TEST(LocalNotifications, SendNeedsARegisteredChannel) {
    PreferenceStore store(":memory:");
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    EXPECT_THROW(notifications.Send(At(kStart), "default_channel"), std::invalid_argument);
    EXPECT_THROW(notifications.RegisterChannel(NotificationChannel{}), std::invalid_argument);

    notifications.RegisterChannel(DefaultChannel());
    NotificationChannel changed = DefaultChannel();
    changed.importance = 4;
    // A second registration under the same id is no error and takes effect: the importance reads 4
    // afterwards.
    notifications.RegisterChannel(changed);
    ASSERT_TRUE(notifications.FindChannel("default_channel"));
    EXPECT_EQ(notifications.FindChannel("default_channel")->importance, 4);
    EXPECT_FALSE(notifications.FindChannel("other"));
}

TEST(LocalNotifications, EverythingSurvivesARestartThroughARealFile) {
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    Fixture f;
    int first = 0;
    int second = 0;
    {
        // The inner scope closes this store, so the second one on the same path can only know what
        // reached the file.
        PreferenceStore store(path);
        LocalNotifications notifications(store, f.Clock());
        notifications.RegisterChannel(DefaultChannel());
        first = notifications.Send(At(kStart + 10, "0"), "default_channel");
        second = notifications.Send(At(kStart + 3600, "1"), "default_channel");
        notifications.Cancel(first);
    }
    PreferenceStore store(path);
    // Pins the stored text exactly, key order included. nextId is 3 because ids 1 and 2 were given
    // out, the cancelled entry 1 is gone, and 1700003600 is kStart + 3600.
    EXPECT_EQ(*store.Get(LocalNotifications::StoreKey),
              R"({"nextId":3,"channels":[{"id":"default_channel","name":"Default Channel",)"
              R"("description":"For Generic notifications","importance":3,"showBadge":false,"enableLights":false,)"
              R"("enableVibration":false,"canBypassDnd":false}],"notifications":[{"id":2,"channel":"default_channel",)"
              R"("title":"Title","text":"Text","fireTime":1700003600,"intentData":"1"}]})");
    LocalNotifications notifications(store, f.Clock());
    ASSERT_TRUE(notifications.FindChannel("default_channel"));
    EXPECT_EQ(notifications.Status(first), NotificationStatus::Unknown);
    EXPECT_EQ(notifications.Status(second), NotificationStatus::Scheduled);
    // An id handed out before the restart is never handed out again.
    const int third = notifications.Send(At(kStart), "default_channel");
    EXPECT_EQ(third, 3);
}

TEST(LocalNotifications, AnUnreadableRecordIsKeptAsideAndForgotten) {
    PreferenceStore store(":memory:");
    store.Set(LocalNotifications::StoreKey, "{not json");
    // Has to be alive before the record is read, since a capture holds only what is logged during
    // its lifetime.
    LogCapture log;
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    EXPECT_TRUE(notifications.Entries().empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(store.Get(std::string(LocalNotifications::StoreKey) + ".corrupt"), "{not json");
    // The bad text is moved, not just copied: the main key is gone, so the next start finds no
    // record there.
    EXPECT_FALSE(store.Has(LocalNotifications::StoreKey));
}

TEST(LocalNotifications, UnreadableEntriesAreDroppedAndTheRestKept) {
    PreferenceStore store(":memory:");
    // One entry with id 7 is left: -1 is no valid id, 8 has no fireTime, the second 7 repeats an
    // id and "junk" is no object. The survivor names no channel and is kept all the same. With
    // nextId unreadable, the next id is one past the kept 7, so Send below returns 8; the dropped
    // entry 8 does not count.
    store.Set(LocalNotifications::StoreKey,
              R"({"nextId":"x","channels":[{"name":"no id"},{"id":"c"}],)"
              R"("notifications":[{"id":7,"fireTime":5},{"id":-1,"fireTime":5},{"id":8},{"id":7,"fireTime":9},"junk"]})");
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    ASSERT_EQ(notifications.Entries().size(), 1u);
    EXPECT_EQ(notifications.Entries()[0].id, 7);
    EXPECT_TRUE(notifications.FindChannel("c"));
    EXPECT_EQ(notifications.Send(At(kStart), "c"), 8);
}

// A record read only in part is copied whole to "<key>.corrupt" before the first save rewrites it from
// what was read; a record read whole is not copied.
TEST(LocalNotifications, ARecordReadInPartIsCopiedBeforeItIsRewritten) {
    struct Case {
        const char* record;
        // True when some part of the record cannot be used: a nextId that is no number, a channel
        // without an id, a list of the wrong type, an entry without a fireTime or a repeated id. A
        // list that is missing altogether is no damage, so {"nextId":3} counts as read whole.
        bool partial;
    };
    const Case cases[] = {
        {R"({"nextId":3,"channels":[{"id":"c"}],"notifications":[{"id":2,"fireTime":5}]})", false},
        {R"({"nextId":3})", false},
        {R"({"nextId":"x","channels":[{"id":"c"}],"notifications":[]})", true},
        {R"({"nextId":3,"channels":[{"name":"no id"},{"id":"c"}],"notifications":[]})", true},
        {R"({"nextId":3,"channels":{"id":"c"},"notifications":[]})", true},
        {R"({"nextId":3,"channels":[{"id":"c"}],"notifications":[{"id":2}]})", true},
        {R"({"nextId":3,"channels":[{"id":"c"}],"notifications":[{"id":2,"fireTime":5},{"id":2,"fireTime":6}]})", true},
        {R"({"nextId":3,"channels":[{"id":"c"}],"notifications":"junk"})", true},
    };
    const std::string copyKey = std::string(LocalNotifications::StoreKey) + ".corrupt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        PreferenceStore store(":memory:");
        store.Set(LocalNotifications::StoreKey, c.record);
        Fixture f;
        // Starts before the record is loaded, so the count of zero warnings below covers the load
        // as well as the save.
        LogCapture log;
        LocalNotifications notifications(store, f.Clock());
        notifications.RegisterChannel(DefaultChannel());  // a save
        if (c.partial) {
            EXPECT_EQ(store.Get(copyKey), c.record);
            EXPECT_TRUE(log.Contains(copyKey));
        } else {
            EXPECT_FALSE(store.Has(copyKey));
            EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        }
    }
}

TEST(LocalNotifications, TheTrayLimitForgetsTheOldestDeliveredOnly) {
    PreferenceStore store(":memory:");
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    notifications.RegisterChannel(DefaultChannel());
    std::vector<int> ids;
    for (std::size_t i = 0; i < LocalNotifications::MaxKept; ++i) {
        // The first two are already due, the rest still scheduled.
        ids.push_back(notifications.Send(At(i < 2 ? kStart - 1 : kStart + 100), "default_channel"));
    }
    // One entry more than the limit. ids[0] and ids[1] are both delivered, and only the older of
    // them goes, which brings the size back to MaxKept without touching a scheduled entry.
    const int extra = notifications.Send(At(kStart + 100), "default_channel");
    EXPECT_EQ(notifications.Entries().size(), LocalNotifications::MaxKept);
    EXPECT_EQ(notifications.Status(ids[0]), NotificationStatus::Unknown);
    EXPECT_EQ(notifications.Status(ids[1]), NotificationStatus::Delivered);
    EXPECT_EQ(notifications.Status(extra), NotificationStatus::Scheduled);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Entries().empty());
}

TEST(LocalNotifications, TheOpenedIntentIsGivenOutOnce) {
    PreferenceStore store(":memory:");
    Fixture f;
    LocalNotifications notifications(store, f.Clock());
    // Nothing to take gives an empty optional, both before an intent is set and after it has been
    // taken.
    EXPECT_FALSE(notifications.TakeOpenedIntent());
    notifications.SetOpenedIntent("1");
    EXPECT_EQ(notifications.TakeOpenedIntent(), "1");
    EXPECT_FALSE(notifications.TakeOpenedIntent());
}

TEST(OpenedNotificationIntent, ReadsTheOptionFromTheArguments) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<std::string> expected;
    };
    // An empty value after the equals sign is an intent with empty text, which differs from no
    // option at all. When the option is repeated the last one wins, so 2 followed by 3 gives 3.
    // Without the equals sign the argument is not recognised.
    const std::vector<Case> cases = {
        {{"game"}, std::nullopt},
        {{"game", "--opened-notification=1"}, "1"},
        {{"game", "--opened-notification="}, ""},
        {{"game", "--other", "--opened-notification=2", "--opened-notification=3"}, "3"},
        // argv[0] is the program, never an option.
        {{"--opened-notification=1"}, std::nullopt},
        {{"game", "--opened-notification"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenedNotificationIntent(static_cast<int>(c.argv.size()), c.argv.data()), c.expected)
            << (c.argv.size() > 1 ? c.argv.back() : "");
    }
    // With a count of zero the array is not read, so a null pointer is accepted.
    EXPECT_EQ(OpenedNotificationIntent(0, nullptr), std::nullopt);
}

}  // namespace
}  // namespace Engine
