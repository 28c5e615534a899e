// The whole game as a player meets it, on a fresh data folder: the splash and its start-up, the menu,
// level 1 from the map through the play dialog, its tutorial and its recorded solution to the
// level-completed dialog, back to the menu, a booster bought in the shop with coins from a watched ad,
// and a second run of the program on the same folder that finds the progress, the coins and the booster
// level kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/service_locator.h"
#include "game/common/move_direction.h"
#include "game/services/booster_manager.h"
#include "game/services/level_info.h"
#include "game/services/level_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/framework/transition_layer.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/menu/menu_scene.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/level_solutions.h"
#include "game/world/state/default_state_manager.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

using Engine::Testing::SwipeDirection;

SwipeDirection ToHarness(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return SwipeDirection::Left;
        case MoveDirection::Right: return SwipeDirection::Right;
        case MoveDirection::Up: return SwipeDirection::Up;
        case MoveDirection::Down: return SwipeDirection::Down;
    }
    return SwipeDirection::Right;
}

bool AtRest(LevelView& view) {
    Character* c = view.CharacterManager().GetCharacter();
    if (c == nullptr) return false;
    const float rotation = c->Body() ? c->Body()->Rotation() : 0.0f;
    return Character::CheckDash(c->IsStopped(), rotation, false, MoveDirection::Right) == DashRefusal::None;
}

bool Uncovered() {
    TransitionLayer* cover = TransitionLayer::Existing();
    return cover == nullptr || !cover->IsCovering();
}

// One swipe on the screen that the character takes (made again while the controller's cooldown runs).
bool MakeSwipe(Testing::GameRig& rig, MoveDirection direction) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto* scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
        if (scene == nullptr || scene->View() == nullptr) return false;
        LevelView& view = *scene->View();
        if (view.GetState() != LevelView::State::Playing) return false;
        rig.Harness().AdvanceUntil([&] { return AtRest(view); }, 10);
        const std::size_t before = view.StateManager().Actions().size();
        rig.Harness().Swipe(ToHarness(direction));
        if (view.StateManager().Actions().size() > before) return true;
        rig.Harness().Advance(0.05);
    }
    return false;
}

TEST(GameEndToEnd, PlaysLevelOneBuysABoosterAndFindsEverythingAfterARestart) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Prefabs/Levels/Level001");
    ASSERT_TRUE(text.has_value());
    const Replay::LevelSolutions solutions = Replay::ReadSolutions(*text, "Level001");
    ASSERT_TRUE(solutions.allStars.has_value());

    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(SplashScene::PauseMs));
    EXPECT_GE(rig.MenuShownAt(), 3.6);
    auto& h = rig.Harness();

    // Level 1 from the map, through the play dialog.
    ASSERT_TRUE(h.Tap("Canvas/LevelMap/Page/Content/Button0"));
    h.Advance(0.4);
    EXPECT_EQ(h.Text("Canvas/PlayDialog/Layer/Header/Title"), "LEVEL 1");
    ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Play"));
    ASSERT_TRUE(h.AdvanceUntil([] { return Engine::SceneManager::FindObjectOfType<LevelScene>() != nullptr && Uncovered(); }, 5));
    // Its three tutorial steps, then the recorded solution.
    for (int step = 0; step < 3; ++step) {
        h.Advance(2.1);
        ASSERT_TRUE(h.Tap("Canvas/tutorial_dialog/Background/Next")) << step;
    }
    h.Advance(0.5);
    for (const Replay::Swipe& swipe : solutions.allStars->swipes) ASSERT_TRUE(MakeSwipe(rig, swipe.direction));
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.IsShown("Canvas/LevelCompletedDialog"); }, 10));
    h.Advance(0.5);
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    auto levels = Ovra::ServiceLocator::Resolve<ILevelManager>();
    const int levelCoins = store->GetBalance("coin");
    EXPECT_GE(levelCoins, solutions.allStars->coins);
    EXPECT_EQ(levels->GetLevelInfo(0)->Stars(), 3);
    EXPECT_EQ(levels->UnlockedLevels(), 2);

    // Back to the menu: level 2 is open now.
    ASSERT_TRUE(h.Tap("Canvas/LevelCompletedDialog/Layer/Close"));
    ASSERT_TRUE(h.AdvanceUntil([] { return Engine::SceneManager::FindObjectOfType<MenuScene>() != nullptr && Uncovered(); }, 10));
    h.Advance(0.3);
    EXPECT_TRUE(h.IsShown("Canvas/LevelMap/Page/Content/Button1/Unlocked"));

    // The shop: free coins for a watched ad, then a booster.
    ASSERT_TRUE(h.Tap("Canvas/Shop"));
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Pages/CoinPage/Rows/FreeCoin/Action"));
    h.Advance(0.1);
    const int coinsBefore = levelCoins + 200;
    ASSERT_EQ(store->GetBalance("coin"), coinsBefore);
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Tabs/Boosters"));
    h.Frame();
    auto boosters = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    const int cost = boosters->GetInfo(Booster::CoinBonus)->Cost();
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Pages/BoosterPage/Rows/Booster1/Action"));
    const int coinsAfter = coinsBefore - cost;
    EXPECT_EQ(store->GetBalance("coin"), coinsAfter);
    EXPECT_EQ(boosters->GetInfo(Booster::CoinBonus)->Level(), 1);

    // A second run on the same data folder; the first run's services go with it, as with a new process.
    store.reset();
    levels.reset();
    boosters.reset();
    ASSERT_TRUE(rig.Restart());
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IStoreManager>()->GetBalance("coin"), coinsAfter);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ILevelManager>()->GetLevelInfo(0)->Stars(), 3);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ILevelManager>()->UnlockedLevels(), 2);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IBoosterManager>()->GetInfo(Booster::CoinBonus)->Level(), 1);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/LevelMap/Page/Content/Button1/Unlocked"));
}

}  // namespace
}  // namespace Ruskel
