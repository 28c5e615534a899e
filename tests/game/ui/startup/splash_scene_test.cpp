#include "game/ui/startup/splash_scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "framework/service_locator.h"
#include "game/services/level_manager.h"
#include "game/ui/framework/transition_layer.h"
#include "game/ui/menu/select_level_layer.h"
#include "tests/game/ui/assets_without.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

using Testing::GameRig;

bool Registered() {
    try {
        Ovra::ServiceLocator::Resolve<ILevelManager>();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Covering() {
    TransitionLayer* cover = TransitionLayer::Existing();
    return cover != nullptr && cover->IsCovering();
}

TEST(SplashScene, TheMenuComesThreeSecondsAfterTheServicesAndTwoFadesLater) {
    GameRig rig;
    rig.Launch(rig.Options());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Title"));
    ASSERT_TRUE(rig.Harness().AdvanceUntil(Registered, 10));
    const double servicesAt = rig.Now();
    // Still the splash, uncovered, just before the pause ends.
    rig.Harness().Advance(2.95);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "SplashScene");
    EXPECT_FALSE(Covering());
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return rig.MenuShown(); }, 5));
    EXPECT_GE(rig.MenuShownAt() - servicesAt, 3.6 - 0.02);
    EXPECT_LE(rig.MenuShownAt() - servicesAt, 3.6 + 0.2);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(Covering());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/LevelMap"));
    EXPECT_TRUE(rig.faults.empty());
}

TEST(SplashScene, TheMapOpensOnThePageOfTheLastUnlockedLevel) {
    struct Case {
        int unlocked;
        int page;
    } cases[] = {{1, 0}, {9, 0}, {10, 1}, {19, 2}};
    for (const Case& c : cases) {
        GameRig rig;
        {
            Engine::PreferenceStore prefs(rig.profile.PrefsPath());
            std::string levels = "{\"levels\":[";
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
    options.platform.makeData = []() -> std::shared_ptr<DefaultDataManager> {
        throw std::runtime_error("the preference file is unreadable");
    };
    rig.Launch(std::move(options));
    rig.Harness().Advance(1);
    ASSERT_EQ(rig.faults, (std::vector<std::string>{"the preference file is unreadable"}));
    EXPECT_TRUE(log.Contains("the preference file is unreadable"));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Error"));
    EXPECT_EQ(rig.Harness().Text("Canvas/Error"), "The game could not start.");
    EXPECT_FALSE(Registered());
    rig.Harness().Advance(5);
    EXPECT_EQ(Engine::Runtime::Current().Scenes().ActiveSceneName(), "SplashScene");
}

TEST(SplashScene, WithoutThePackagedAdsTableTheStartUpStopsWithItsError) {
    Testing::AssetsWithout assets("Configs/ads_config_android.json");
    GameRig rig;
    SplashScene::Options options = rig.Options();
    options.platform.makeAds = nullptr;
    rig.Launch(std::move(options));
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return !rig.faults.empty(); }, 5));
    EXPECT_NE(rig.faults[0].find("Configs/ads_config_android"), std::string::npos) << rig.faults[0];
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
    Engine::Runtime::Current().Scenes().RegisterScene("MenuScene", [] { throw std::runtime_error("the menu is broken"); });
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return !rig.faults.empty(); }, 10));
    rig.Harness().Advance(0.1);
    EXPECT_EQ(rig.faults[0], "the menu is broken");
    EXPECT_TRUE(log.Contains("the menu is broken"));
    EXPECT_FALSE(Covering());
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/Error"));
    EXPECT_FALSE(rig.MenuShown());
}

}  // namespace
}  // namespace Ruskel
