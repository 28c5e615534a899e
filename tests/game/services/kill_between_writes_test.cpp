// The game killed between the writes of one operation: every operation that writes several keys (or one
// record several times) leaves either all of its writes or none, whichever write the kill comes before.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/local_notifications.h"
#include "framework/data_texts.h"
#include "game/services/store_item.h"
#include "tests/game/services/meta_services_rig.h"

namespace Ruskel {
namespace {

using Testing::DyingDataManager;
using Testing::kDay;
using Testing::kHour;
using Testing::kT0;

using Texts = std::map<std::string, std::string>;

// The services over a data service that dies at its `dieAtWrite`th write (0: never), starting from
// `stored`, at `now`.
struct Game {
    // The constructor only wires the services; a test initializes the one it examines. The sources
    // from random.Source() keep a pointer to this object's own random member, so a Game must stay
    // where it was built and not be copied or moved.
    Game(const Texts& stored, std::size_t dieAtWrite, std::int64_t now, std::initializer_list<std::int64_t> draws = {})
        : clock(std::make_shared<Testing::FixedWallClock>(now, 0)),
          time(std::make_shared<DefaultTimeManager>(clock)),
          data(std::make_shared<DyingDataManager>(stored, dieAtWrite)),
          remote(std::make_shared<Testing::FakeRemoteConfigManager>()),
          boosters(std::make_shared<DefaultBoosterManager>(data, remote)),
          skins(std::make_shared<DefaultSkinManager>(data, remote, boosters)),
          store(std::make_shared<DefaultStoreManager>(data)),
          platformTexts(*data),
          platform(std::make_shared<Engine::LocalNotifications>(platformTexts, [c = clock] { return c->seconds; })),
          notifications(std::make_shared<DefaultNotificationManager>(std::make_shared<Testing::SilentAnalytics>(), data,
                                                                     remote, platform, random.Source())),
          chests(std::make_shared<DefaultChestManager>(data, remote, notifications, skins, store, time, random.Source())),
          logger(std::make_shared<DefaultLoggerManager>()),
          missions(std::make_shared<DefaultMissionManger>(data, remote, time, logger, store, random.Source())) {
        // The sources read the queue when they are called, so answers pushed after the services
        // were built still reach a later Initialize.
        random.Push(draws);
    }

    // The names in task order serve as the fingerprint of a draw: two missions count as equal only
    // when the same names come in the same order.
    std::vector<std::string> MissionNames() const {
        std::vector<std::string> names;
        for (const MissionTask& task : missions->GetCurrentMission().tasks) names.push_back(task.name);
        return names;
    }

    // Members are initialized in the order of declaration, so random has to stand before
    // notifications, chests and missions, whose initializers call random.Source(). In the same way
    // platformTexts needs data before it and platform after it.
    Testing::ScriptedRandom random;
    std::shared_ptr<Testing::FixedWallClock> clock;
    std::shared_ptr<DefaultTimeManager> time;
    std::shared_ptr<DyingDataManager> data;
    std::shared_ptr<Testing::FakeRemoteConfigManager> remote;
    std::shared_ptr<DefaultBoosterManager> boosters;
    std::shared_ptr<DefaultSkinManager> skins;
    std::shared_ptr<DefaultStoreManager> store;
    // The platform's record goes through the data service, as the composition root wires it.
    Ovra::DataTexts platformTexts;
    std::shared_ptr<Engine::LocalNotifications> platform;
    std::shared_ptr<DefaultNotificationManager> notifications;
    std::shared_ptr<DefaultChestManager> chests;
    std::shared_ptr<DefaultLoggerManager> logger;
    std::shared_ptr<DefaultMissionManger> missions;
};

// A kill point past the last write does not strike, so the loops also cover the operation that ran
// to its end.
constexpr std::size_t kKillPoints = 5;  // more writes than any of these operations makes

// A date saved without its tasks would make the next start take yesterday's mission for today's.
// The scripted draws differ between the two days so that the mission names differ as well.
TEST(KillBetweenWrites, TheDailyDrawNeverLeavesYesterdaysMissionAsToday) {
    Game yesterday({}, 0, kT0 - kDay, {1, 1, 0});
    ASSERT_TRUE(Testing::Ready(yesterday.missions->Initialize()));
    const std::vector<std::string> old = yesterday.MissionNames();

    for (std::size_t kill = 1; kill <= kKillPoints; ++kill) {
        SCOPED_TRACE(kill);
        Game today(yesterday.data->stored, kill, kT0, {2, 0, 0});
        ASSERT_TRUE(Testing::Ready(today.missions->Initialize()));
        // The running session has to show the new mission even when the write died; only the
        // stored texts may lag behind.
        ASSERT_NE(today.MissionNames(), old);

        // The restart the same day: either the draw landed whole, or it is a new day still.
        Game restart(today.data->stored, 0, kT0 + kHour, {0, 0, 0});
        // kT0 is 22:13:20 and the clock offset is 0, so one hour later is 23:13:20, still the same
        // day. If the draw was stored, this start reads it back; if not, it draws again with its
        // own numbers. Neither way may bring back the old names.
        ASSERT_TRUE(Testing::Ready(restart.missions->Initialize()));
        EXPECT_NE(restart.MissionNames(), old);
        EXPECT_EQ(restart.missions->MissionDate(), today.missions->MissionDate());
    }
}

// One free chest touches three records: the time it was taken, the notification manager's entry
// and the platform's notification. The run starts with nothing stored, so whatever is found
// afterwards was written by this run.
TEST(KillBetweenWrites, TheFreeChestIsNeverTakenWithoutItsNotification) {
    for (std::size_t kill = 1; kill <= kKillPoints; ++kill) {
        SCOPED_TRACE(kill);
        Game run({}, kill, kT0);
        ASSERT_TRUE(Testing::Ready(run.chests->Initialize()));
        run.chests->ReceiveFreeChest();
        const Texts& stored = run.data->stored;
        const bool taken = stored.contains("last_free_chest_time");
        // The key is checked first because at() throws when it is missing. The search then tells a
        // record that holds the chest entry from one that merely exists.
        const bool told = stored.contains("notification_manager") &&
                          stored.at("notification_manager").find("\"Chest\"") != std::string::npos;
        const bool sent = stored.contains("engine_local_notifications") &&
                          stored.at("engine_local_notifications").find("\"intentData\"") != std::string::npos;
        EXPECT_EQ(taken, told);
        EXPECT_EQ(taken, sent);

        Game restart(stored, 0, kT0 + 60);
        ASSERT_TRUE(Testing::Ready(restart.chests->Initialize()));
        // Sixty seconds later the wait must still be running if the chest was recorded as taken,
        // and must be absent if it was not, so the player neither loses the chest nor waits
        // without being notified.
        EXPECT_EQ(restart.chests->GetRemainingTimeFreeChest() > 0, told);
    }
}

TEST(KillBetweenWrites, APurchaseLandsWholeOrNotAtAll) {
    const Texts before{{"store_manager", R"({"balances":{"coin":500}})"}};
    // Makes a new item for each game, so no two stores share one.
    const auto pack = [] {
        auto item = std::make_shared<StoreItem>("pack");
        item->AddCost("coin", 100).AddGain("shield", 2).AddGain("remove_ads", 1).AddGain("coin", 10);
        return item;
    };
    Game whole(before, 0, kT0);
    ASSERT_TRUE(Testing::Ready(whole.store->Initialize()));
    whole.store->RegisterItem(pack());
    ASSERT_TRUE(whole.store->Purchase("pack"));
    // The run without a kill supplies the complete text: 500 coins less the cost of 100 plus the
    // gain of 10 is 410, next to 2 shields and 1 remove_ads.
    const std::string after = whole.data->stored.at("store_manager");
    ASSERT_EQ(after, R"({"balances":{"coin":410,"shield":2,"remove_ads":1}})");

    for (std::size_t kill = 1; kill <= kKillPoints; ++kill) {
        SCOPED_TRACE(kill);
        Game run(before, kill, kT0);
        ASSERT_TRUE(Testing::Ready(run.store->Initialize()));
        run.store->RegisterItem(pack());
        // Purchase answers true even in a run whose write is lost, so its result says nothing
        // about what was stored.
        ASSERT_TRUE(run.store->Purchase("pack"));
        const std::string stored = run.data->stored.at("store_manager");
        // Only the two complete texts pass. A balance of 400 coins without the gains, for example,
        // would be a purchase cut in half.
        EXPECT_TRUE(stored == before.at("store_manager") || stored == after) << stored;
    }
}

}  // namespace
}  // namespace Ruskel
