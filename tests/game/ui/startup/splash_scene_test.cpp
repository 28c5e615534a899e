/*
 * Launches the splash scene in a game rig and follows the start-up by advancing the harness: the
 * services start and register, a pause runs, a cover fades in, the menu loads beneath it and the
 * cover fades out. Timing tests note the moment of each stage and compare the gaps; the others put
 * a fault into one stage and check how it surfaces. A fault must be logged, passed to the rig's
 * fault list and shown on the splash, and the menu must not open. Each case builds a rig of its
 * own, so no time or registration carries over.
 */
#include "game/ui/startup/splash_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"
#include "framework/remote_config/firebase_remote_config_impl.h"
#include "framework/remote_config/firebase_remote_config_manager.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "framework/scene_loader.h"
#include "framework/sdk/log_manager.h"
#include "framework/service_locator.h"
#include "game/services/ads_manager.h"
#include "game/services/booster_manager.h"
#include "game/services/chest_manager.h"
#include "game/services/energy_manager.h"
#include "game/services/game_manager.h"
#include "game/services/level_manager.h"
#include "game/services/logger_manager.h"
#include "game/services/mission_manager.h"
#include "game/services/notification_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"
#include "game/services/time_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/menu/select_level_layer.h"
#include "tests/game/ui/assets_without.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

using Testing::GameRig;

// Takes one service as the sign for all of them, which holds because the start-up registers them
// together or not at all. Resolve reports a missing service by throwing, turned here into false.
bool Registered() {
    try {
        Ovra::ServiceLocator::Resolve<ILevelManager>();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// No transition layer may exist yet, and that counts as not covering.
bool Covering() {
    TransitionLayer* cover = TransitionLayer::Existing();
    return cover != nullptr && cover->IsCovering();
}

TEST(SplashScene, TheMenuComesThreeSecondsAfterTheServicesAndTwoFadesLater) {
    GameRig rig;
    rig.Launch(rig.Options());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Title"));
    ASSERT_TRUE(rig.Harness().AdvanceUntil(Registered, 10));
    // Read by polling, so it can lie slightly after the real moment. The lower bound below allows
    // 0.02 s for that.
    const double servicesAt = rig.Now();
    // Still the splash, uncovered, just before the pause ends.
    rig.Harness().Advance(2.95);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "SplashScene");
    EXPECT_FALSE(Covering());
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return rig.MenuShown(); }, 5));
    // The 3.6 s are the 3 s pause plus two fades of 0.3 s each, one covering the splash and one
    // uncovering the menu.
    EXPECT_GE(rig.MenuShownAt() - servicesAt, 3.6 - 0.02);
    EXPECT_LE(rig.MenuShownAt() - servicesAt, 3.6 + 0.2);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(Covering());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/LevelMap"));
    EXPECT_TRUE(rig.faults.empty());
}

// The SDK side of a remote configuration whose fetch does not answer within the start-up's window.
class UnansweredFetch final : public Ovra::Internal::IFirebaseRemoteConfigImpl {
public:
    bool IsLastFetchSuccessful() override { return false; }
    std::chrono::system_clock::time_point FetchTime() override { return {}; }
    void Initialize() override {}
    Engine::Task<> SetDefaultsAsync(const Ovra::RemoteConfigDefaults&) override { return Engine::CompletedTask(); }
    // Far longer than the tests run, while the other calls answer at once. Whatever ends the wait
    // must therefore be the start-up's own time limit and not the fetch.
    Engine::Task<> FetchAsync(std::chrono::seconds) override { return Engine::Delay(600'000); }
    Engine::Task<bool> ActivateAsync() override { return Engine::FromResult(false); }
    std::int64_t GetLong(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
};

// Every service of the registration list is registered and its start-up has answered.
template <class... Services>
bool AllStarted() {
    try {
        // Asks each service for its start-up task again and checks that it has completed. The fold
        // stops at the first one that is pending, and a service that is not registered throws and
        // so counts as not started.
        return (Ovra::ServiceLocator::Resolve<Services>()->Initialize().IsCompleted() && ...);
    } catch (const std::runtime_error&) {
        return false;  // not registered yet
    }
}

bool EveryServiceStarted() {
    // A service left out of this list is not waited for in the pause test, so the list has to
    // follow the registrations.
    return AllStarted<Ovra::IDataManager, ITimeManager, Ovra::IAudioManager, Ovra::ILogManager,
                      Ovra::IRemoteConfigManager, IAdsManager, Ovra::IAnalyticsManager, Ovra::ISceneLoader,
                      IStoreManager, IEnergyManager, ISkinManager, INotificationManager, IChestManager,
                      IBoosterManager, ILoggerManager, IMissionManager, ILevelManager, IGameManager,
                      ITutorialManager>();
}

// The pause begins only once every service has started, however long that takes: the remote
// configuration waiting its full 1.0 s for a fetch that does not come, sound clips that load late, or
// both. Then the splash stays up for the whole pause before the fades begin.
TEST(SplashScene, ThePauseBeginsOnlyOnceEveryServiceHasStarted) {
    struct Case {
        const char* name;
        bool fetchUnanswered;
        double clipsLoadAt;  // the clips load once asked for and at least this long after the launch (s)
    } cases[] = {{"the remote configuration waits its 1.0 s", true, 0},
                 {"the clips load at 1.5 s", false, 1.5},
                 {"both", true, 2.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, because the pause line logged by an earlier case would
        // otherwise match at once.
        Engine::LogCapture log;
        GameRig rig;
        SplashScene::Options options = rig.Options();
        std::shared_ptr<Ovra::IRemoteConfigManager> remote;
        if (c.fetchUnanswered) {
            // Captures the outer pointer by reference so that the test keeps the same manager the
            // game uses and can watch its start-up. The pointer outlives the launch, as both
            // belong to this loop pass.
            options.platform.makeRemoteConfig = [&remote](std::shared_ptr<Ovra::IDataManager> data,
                                                          Ovra::RemoteConfigDefaults defaults) {
                remote = std::make_shared<Ovra::Internal::FirebaseRemoteConfigManager>(
                    std::move(data), std::move(defaults), std::make_shared<UnansweredFetch>(),
                    [] { return Engine::FromResult(true); });
                return remote;
            };
        }
        // With manual loads the clips stay pending until CompleteLoads is called below; with a
        // load time of 0 they are left to load by themselves.
        rig.audio->SetManualLoads(c.clipsLoadAt > 0);
        const double launchedAt = rig.Now();
        rig.Launch(std::move(options));

        double remoteAt = -1;  // the remote configuration's start-up answered
        double clipsAt = -1;   // the clips were handed over
        double pauseAt = -1;
        bool startedAtPause = false;
        // The condition also serves as the observer: it is evaluated again and again as time
        // advances, and notes when each event is first seen. The negative start values mean not
        // seen yet and keep a later pass from overwriting a time.
        ASSERT_TRUE(rig.Harness().AdvanceUntil(
            [&] {
                if (remoteAt < 0 && remote && remote->Initialize().IsCompleted()) remoteAt = rig.Now();
                // Waits for the clips to be asked for as well as for the time, since completing
                // the loads before any request would release nothing.
                if (clipsAt < 0 && c.clipsLoadAt > 0 && rig.audio->PendingLoads() > 0 &&
                    rig.Now() - launchedAt >= c.clipsLoadAt) {
                    rig.audio->CompleteLoads();
                    clipsAt = rig.Now();
                }
                // The log line marks the start of the pause, so its wording, the 3000 ms included,
                // is part of what this test relies on.
                if (log.Contains("SplashScene: pause of 3000 ms")) {
                    pauseAt = rig.Now();
                    // Sampled in the same pass that finds the pause. A later look could find
                    // services that had finished only during it.
                    startedAtPause = EveryServiceStarted();
                }
                return pauseAt >= 0;
            },
            10));
        EXPECT_TRUE(startedAtPause);
        if (c.fetchUnanswered) {
            ASSERT_GE(remoteAt, 0);
            // Measured from the launch, which comes before the fetch begins, so the full 1.0 s
            // wait must fit in between.
            EXPECT_GE(remoteAt - launchedAt, 1.0);
            EXPECT_GE(pauseAt, remoteAt);
        }
        if (c.clipsLoadAt > 0) {
            ASSERT_GE(clipsAt, 0);
            EXPECT_GE(pauseAt, clipsAt);
        }

        // Counted from the start of the pause and not from the launch: a slow start may not eat
        // into the 3 s.
        rig.Harness().Advance(2.95);
        EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "SplashScene");
        EXPECT_FALSE(Covering());
        ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return rig.MenuShown(); }, 5));
        EXPECT_GE(rig.MenuShownAt() - pauseAt, 3.6 - 0.02);
        EXPECT_TRUE(rig.faults.empty());
    }
}

TEST(SplashScene, TheMapOpensOnThePageOfTheLastUnlockedLevel) {
    struct Case {
        int unlocked;
        int page;
    } cases[] = {{1, 0}, {9, 0}, {10, 1}, {19, 2}};
    for (const Case& c : cases) {
        GameRig rig;
        {
            // The inner block closes the store before the game starts and reads the file.
            Engine::PreferenceStore prefs(rig.profile.PrefsPath());
            std::string levels = "{\"levels\":[";
            // The number of entries is what counts as unlocked; their contents stay at zero stars.
            // The comma goes before every entry but the first, which keeps the JSON valid.
            for (int i = 0; i < c.unlocked; ++i) levels += std::string(i ? "," : "") + "{\"stars\":0,\"rewarded\":false}";
            prefs.Set("level_data", levels + "]}");
        }
        ASSERT_TRUE(rig.StartGame(0)) << c.unlocked;
        auto* map = Engine::SceneManager::FindObjectOfType<SelectLevelLayer>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->CurrentPage(), c.page) << c.unlocked;
    }
}

TEST(SplashScene, AFaultWhileTheServicesStartIsLoggedShownAndReported) {
    Engine::LogCapture log;
    GameRig rig;
    SplashScene::Options options = rig.Options();
    // Throws as soon as the start-up asks for the data service, so the fault comes before anything
    // is registered.
    options.platform.makeData = []() -> std::shared_ptr<DefaultDataManager> {
        throw std::runtime_error("the preference file is unreadable");
    };
    rig.Launch(std::move(options));
    rig.Harness().Advance(1);
    // Comparing the whole list also shows that the fault is reported once and not repeated.
    ASSERT_EQ(rig.faults, (std::vector<std::string>{"the preference file is unreadable"}));
    EXPECT_TRUE(log.Contains("the preference file is unreadable"));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Error"));
    // The player sees a fixed sentence, while the exception's own text goes to the log and the
    // fault list.
    EXPECT_EQ(rig.Harness().Text("Canvas/Error"), "The game could not start.");
    EXPECT_FALSE(Registered());
    // Longer than the 3.6 s a normal start takes to reach the menu, so a start-up that carried on
    // after the fault would show here.
    rig.Harness().Advance(5);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "SplashScene");
}

TEST(SplashScene, WithoutThePackagedAdsTableTheStartUpStopsWithItsError) {
    // Declared before the rig so that the table is already gone when the game launches.
    Testing::AssetsWithout assets("Configs/ads_config_android.json");
    GameRig rig;
    SplashScene::Options options = rig.Options();
    // The rig's own ads factory is dropped, because the game's ads service is the one that reads
    // the packaged table.
    options.platform.makeAds = nullptr;
    rig.Launch(std::move(options));
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return !rig.faults.empty(); }, 5));
    EXPECT_NE(rig.faults[0].find("Configs/ads_config_android"), std::string::npos) << rig.faults[0];
    // One more frame lets the error text appear, as the wait ends as soon as the fault is
    // reported.
    rig.Harness().Frame();
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Error"));
    EXPECT_FALSE(Registered());
    rig.Harness().Advance(5);
    EXPECT_FALSE(rig.MenuShown());
}

TEST(SplashScene, AFaultWhileTheMenuLoadsTakesTheCoverDownAndShowsTheError) {
    Engine::LogCapture log;
    GameRig rig;
    SplashScene::Options options = rig.Options();
    options.pauseMs = 0;
    rig.Launch(std::move(options));
    // Registered after the launch under the menu's own name, so this throwing loader is the one
    // the splash reaches.
    Engine::Runtime::Current().Scenes().RegisterScene("MenuScene", [] { throw std::runtime_error("the menu is broken"); });
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return !rig.faults.empty(); }, 10));
    rig.Harness().Advance(0.1);
    EXPECT_EQ(rig.faults[0], "the menu is broken");
    EXPECT_TRUE(log.Contains("the menu is broken"));
    // The fault strikes while the cover is up. If the cover stayed, it would hide the error text
    // checked next.
    EXPECT_FALSE(Covering());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Error"));
    EXPECT_FALSE(rig.MenuShown());
}

}  // namespace
}  // namespace Ruskel
