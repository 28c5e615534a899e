/*
 * Drives the level map of the running menu: paging, arrows, locked and unlocked buttons, the way
 * into the play dialog and the clean-up on leaving. The fixture starts the game and finds the map
 * and its page in the scene; tests then set levels or tap nodes and read the result from the
 * widgets, the recorded analytics and the recorded sounds. Levels are counted from zero in code
 * and in analytics but from one on screen. Some effects are read only after a frame has run, which
 * the helper for button numbers does itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/audio/recording_audio_backend.h"
#include "framework/service_locator.h"
#include "game/services/booster_manager.h"
#include "game/services/level_manager.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/menu/level_page.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/menu/select_level_layer.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

using Testing::GameRig;

// The scene owns the map and the page; the fixture only borrows them, so they must not be used
// after the menu is destroyed.
class LevelMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game has to start first, because the lookups below search the scene it loads. A
        // failed assertion here keeps the test body from running with null pointers.
        ASSERT_TRUE(rig.StartGame(0));
        map = Engine::SceneManager::FindObjectOfType<SelectLevelLayer>();
        page = Engine::SceneManager::FindObjectOfType<LevelPage>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(page, nullptr);
    }
    // The numbers shown by the active buttons of the page, in order.
    std::vector<std::string> Numbers() {
        // Runs a frame so that a page change made just before shows in the buttons.
        rig.Harness().Frame();
        std::vector<std::string> out;
        for (std::size_t i = 0; i < page->Buttons().size(); ++i) {
            LevelButton* b = page->Buttons()[i];
            // A partly filled page leaves its spare buttons inactive, and these are skipped: with
            // 20 levels the last page yields only "19" and "20".
            if (b->GetObject().ActiveInHierarchy()) out.push_back(std::to_string(b->Level() + 1));
        }
        return out;
    }
    bool Shown(const char* node) { return rig.Harness().IsShown(std::string("Canvas/LevelMap/") + node); }
    // Counts the tap sounds recorded so far, not those since the last call, so callers compare two
    // readings.
    int Taps() {
        int n = 0;
        for (const auto& call : rig.audio->Calls())
            if (call.kind == Engine::RecordingAudioBackend::CallKind::PlaySound && call.path == "Audio/sfx_tap") ++n;
        return n;
    }

    GameRig rig;
    SelectLevelLayer* map = nullptr;
    LevelPage* page = nullptr;
};

TEST_F(LevelMapTest, PagesAndArrowsFollowTheNumberOfLevelsAndThePage) {
    // The expected values follow from nine buttons to a page. Level 9 of 27 lies on page 9 / 9 =
    // 1, and as the last page is 26 / 9 = 2, both arrows show. Out-of-range levels are pulled to
    // the nearest valid one: -1 acts as 0, and 100 of 20 acts as 19, on page 2. With no levels
    // there is one empty page without arrows.
    struct Case {
        int maxLevel, level;
        int page;
        bool left, right;
        std::vector<std::string> numbers;
    } cases[] = {
        {0, 0, 0, false, false, {}},
        {9, 0, 0, false, false, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {10, 0, 0, false, true, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {10, 9, 1, true, false, {"10"}},
        {27, 8, 0, false, true, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {27, 9, 1, true, true, {"10", "11", "12", "13", "14", "15", "16", "17", "18"}},
        {27, -1, 0, false, true, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {20, 100, 2, true, false, {"19", "20"}},
    };
    for (const Case& c : cases) {
        // The count is set before the level, so the level is limited by the new count and not by
        // that of the previous case; all cases share one map.
        map->SetMaxLevel(c.maxLevel);
        map->SetCurrentLevel(c.level);
        EXPECT_EQ(map->CurrentPage(), c.page) << c.maxLevel << " " << c.level;
        EXPECT_EQ(Shown("Left"), c.left) << c.maxLevel << " " << c.level;
        EXPECT_EQ(Shown("Right"), c.right) << c.maxLevel << " " << c.level;
        EXPECT_EQ(Numbers(), c.numbers) << c.maxLevel << " " << c.level;
    }
}

TEST_F(LevelMapTest, TheMapShowsEveryLevelOfTheGameWithTheFirstUnlocked) {
    EXPECT_EQ(map->MaxLevel(), Ovra::ServiceLocator::Resolve<ILevelManager>()->MaxLevel());
    ASSERT_GE(page->Buttons().size(), 2u);
    EXPECT_TRUE(page->Buttons()[0]->IsUnlocked());
    EXPECT_FALSE(page->Buttons()[1]->IsUnlocked());
    // The whole list is compared, so a second screen logged during start-up fails this too.
    EXPECT_EQ(rig.analytics->screens, (std::vector<std::string>{"menu_scene"}));
    EXPECT_TRUE(rig.ads->bannerVisible);
}

TEST_F(LevelMapTest, PagingRightLogsTheClickPlaysTheTapAndRefillsTheSameButtons) {
    // A copy of the pointers, compared after paging to show that the same button objects are
    // refilled and not replaced.
    const std::vector<LevelButton*> before = page->Buttons();
    const int taps = Taps();
    ASSERT_TRUE(rig.Harness().Tap("Canvas/LevelMap/Right"));
    rig.Harness().Frame();
    EXPECT_EQ(map->CurrentPage(), 1);
    EXPECT_EQ(rig.analytics->Clicks().back(), "right");
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_EQ(page->Buttons(), before);
    EXPECT_EQ(Numbers().front(), "10");
    ASSERT_TRUE(rig.Harness().Tap("Canvas/LevelMap/Left"));
    EXPECT_EQ(map->CurrentPage(), 0);
    EXPECT_EQ(rig.analytics->Clicks().back(), "left");
}

TEST_F(LevelMapTest, ALockedLevelTakesNoPressAndAnUnlockedOneReportsItsLevel) {
    // Declared before the handle and so destroyed after it, because the observer writes to this
    // vector by reference.
    std::vector<int> chosen;
    Ovra::ObserverHandle handle;
    handle.Bind(map->ObserverManager()).AddObserver({.LevelSelected = [&](int level) { chosen.push_back(level); }});
    const std::size_t events = rig.analytics->events.size();
    // Taps by position, as a locked button is expected to take no press; the unchanged event count
    // then shows that nothing was logged either.
    rig.Harness().TapAt(rig.Harness().CenterOf("Canvas/LevelMap/Page/Content/Button1"));
    rig.Harness().Frame();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(rig.analytics->events.size(), events);

    page->Buttons()[0]->OnPressed();
    ASSERT_EQ(chosen, (std::vector<int>{0}));
    const auto& e = rig.analytics->events.back();
    EXPECT_EQ(e.name, "track_select_level");
    ASSERT_NE(e.parameters.Find("button"), nullptr);
    EXPECT_EQ(Ovra::AnalyticsValueToText(*e.parameters.Find("button")), "level_button");
    EXPECT_EQ(Ovra::AnalyticsValueToText(*e.parameters.Find("level")), "0");
}

// The play dialog as the map opens it: the optional reward area off, the shield time on screen.
TEST_F(LevelMapTest, APressedLevelOpensThePlayDialogShowingTheShieldTime) {
    ASSERT_TRUE(rig.Harness().Tap("Canvas/LevelMap/Page/Content/Button0"));
    rig.Harness().Advance(0.4);
    auto* dialog = Engine::SceneManager::FindObjectOfType<PlayDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsRewardLayerEnabled());
    EXPECT_EQ(rig.Harness().Text("Canvas/PlayDialog/Layer/Header/Title"), "LEVEL 1");
    const std::string shield = "Canvas/PlayDialog/Layer/ShieldBox/ShieldText";
    EXPECT_TRUE(rig.Harness().IsShown(shield));
    auto boosters = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    // The expected text comes from the booster's own value, so tuning the shield time does not
    // break the test. The cast drops fractions: 12.9 would read "12s".
    const int seconds = static_cast<int>(boosters->GetInfo(Booster::ShieldTime)->Value());
    EXPECT_EQ(rig.Harness().Text(shield), "Protect you for " + std::to_string(seconds) + "s");
}

TEST_F(LevelMapTest, LeavingTheMenuClearsItsRegistrationsAndTheScreenStack) {
    // An entry the menu did not add itself, so the check passes only if the whole stack is cleared
    // and not just the menu's own screen.
    rig.analytics->screens.push_back("extra");
    Engine::Object::Destroy(&Engine::SceneManager::FindObjectOfType<MenuScene>()->GetObject());
    rig.Harness().Frame();
    EXPECT_TRUE(rig.analytics->screens.empty());
}

}  // namespace
}  // namespace Ruskel
