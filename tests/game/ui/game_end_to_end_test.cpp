// The whole game as a player meets it, on a fresh data folder: the splash and its start-up, the menu,
// level 1 from the map to its completion, back to the menu, a booster bought in the shop, and a second
// run of the program on the same folder that finds the progress, the coins and the booster kept.
//
// The level itself is played through the level view on a stand-in level screen (registered here as
// "LevelScene") that credits coins and records stars as the game's level screen does, until the level
// screens are part of this build.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "framework/observer_handle.h"
#include "framework/scene_loader.h"
#include "framework/service_locator.h"
#include "framework/utils.h"
#include "game/common/move_direction.h"
#include "game/services/booster_manager.h"
#include "game/services/level_info.h"
#include "game/services/level_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/framework/transition_layer.h"
#include "game/ui/menu/menu_scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/level_solutions.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

// Hands the level view one recorded swipe at a time, each once the character is at rest.
class ReadySwipes final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        if (view == nullptr || next >= swipes.size()) return std::nullopt;
        Character* character = view->CharacterManager().GetCharacter();
        if (character == nullptr) return std::nullopt;
        const float rotation = character->Body() ? character->Body()->Rotation() : 0.0f;
        if (Character::CheckDash(character->IsStopped(), rotation, false, MoveDirection::Right) != DashRefusal::None) {
            return std::nullopt;
        }
        return swipes[next++].direction;
    }
    LevelView* view = nullptr;
    std::vector<Replay::Swipe> swipes;
    std::size_t next = 0;
};

// The stand-in level screen: the level view of the chosen level, coins credited as they are collected,
// the stars recorded when the level is completed.
class StandInLevelScreen : public Engine::Component {
public:
    static inline int level = 0;
    static inline std::vector<Replay::Swipe> swipes;

    void Awake() override {
        auto input = std::make_shared<ReadySwipes>();
        input->swipes = swipes;
        stage = std::make_unique<LevelStage>(LevelStage::Options{.inputDetector = input});
        input->view = &stage->View();
        auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
        auto levels = Ovra::ServiceLocator::Resolve<ILevelManager>();
        LevelView* view = &stage->View();
        handle.Bind(view->ObserverManager())
            .AddObserver({.CoinCollected = [store] { store->AddBalance("coin", 1); },
                          .LevelCompleted = [this, levels, view] {
                              levels->CompleteLevel(level, view->CollectedStars());
                              completed = true;
                          }});
        loaded = view->LoadLevel(level);
        keepInput = input;
    }
    void OnDestroy() override {
        handle.Clear();
        stage.reset();
    }

    std::unique_ptr<LevelStage> stage;
    std::shared_ptr<ReadySwipes> keepInput;
    Ovra::ObserverHandle handle;
    bool loaded = false;
    bool completed = false;
};

// Back to the menu as the level screen goes: cover, "MenuScene", the page of the level left, uncover.
Engine::Task<> BackToMenu(int level) {
    co_await TransitionLayer::Instance().FadeIn(0.3f);
    auto loader = Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>();
    MenuScene* menu = co_await loader->LoadScene<MenuScene>("MenuScene");
    if (menu != nullptr) menu->SetCurrentLevel(level);
    co_await TransitionLayer::Instance().FadeOut(0.3f);
}

Engine::Task<> ToLevel() {
    co_await TransitionLayer::Instance().FadeIn(0.3f);
    co_await Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>()->LoadSceneAsync("LevelScene");
    co_await TransitionLayer::Instance().FadeOut(0.3f);
}

TEST(GameEndToEnd, PlaysLevelOneBuysABoosterAndFindsEverythingAfterARestart) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Prefabs/Levels/Level001");
    ASSERT_TRUE(text.has_value());
    const Replay::LevelSolutions solutions = Replay::ReadSolutions(*text, "Level001");
    ASSERT_TRUE(solutions.allStars.has_value());
    StandInLevelScreen::level = 0;
    StandInLevelScreen::swipes = solutions.allStars->swipes;

    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(SplashScene::PauseMs));
    EXPECT_GE(rig.MenuShownAt(), 3.6);
    Engine::Runtime::Current().Scenes().RegisterScene("LevelScene", [] {
        Engine::Object::Create("LevelScene")->AddComponent<StandInLevelScreen>();
    });
    std::optional<int> chosen;
    MenuScene::PlayDialogOpener = [&](Engine::Canvas&, int level) { chosen = level; };

    // Level 1 from the map: the stand-in screen plays it to its end.
    ASSERT_TRUE(rig.Harness().Tap("Canvas/LevelMap/Page/Content/Button0"));
    ASSERT_EQ(chosen, 0);
    Ovra::Utils::NoAwait([] { return ToLevel(); });
    ASSERT_TRUE(rig.Harness().AdvanceUntil(
        [] { return Engine::SceneManager::FindObjectOfType<StandInLevelScreen>() != nullptr; }, 5));
    auto* screen = Engine::SceneManager::FindObjectOfType<StandInLevelScreen>();
    ASSERT_TRUE(screen->loaded);
    ASSERT_TRUE(rig.Harness().AdvanceUntil([&] { return screen->completed; }, 120));
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    auto levels = Ovra::ServiceLocator::Resolve<ILevelManager>();
    EXPECT_EQ(store->GetBalance("coin"), solutions.allStars->coins);
    EXPECT_EQ(levels->GetLevelInfo(0)->Stars(), 3);
    EXPECT_EQ(levels->UnlockedLevels(), 2);

    // Back to the menu: level 2 is open now.
    Ovra::Utils::NoAwait([] { return BackToMenu(0); });
    ASSERT_TRUE(rig.Harness().AdvanceUntil([] { return Engine::SceneManager::FindObjectOfType<MenuScene>() != nullptr; }, 5));
    rig.Harness().Advance(0.5);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/LevelMap/Page/Content/Button1/Unlocked"));

    // The shop: free coins for a watched ad, then a booster.
    ASSERT_TRUE(rig.Harness().Tap("Canvas/Shop"));
    rig.Harness().Advance(0.3);
    ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Pages/CoinPage/Rows/FreeCoin/Action"));
    rig.Harness().Advance(0.1);
    const int coinsBefore = solutions.allStars->coins + 200;
    ASSERT_EQ(store->GetBalance("coin"), coinsBefore);
    ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Tabs/Boosters"));
    rig.Harness().Frame();
    auto boosters = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    const int cost = boosters->GetInfo(Booster::CoinBonus)->Cost();
    ASSERT_TRUE(rig.Harness().Tap("Canvas/ShopDialog/Layer/Pages/BoosterPage/Rows/Booster1/Action"));
    const int coinsAfter = coinsBefore - cost;
    EXPECT_EQ(store->GetBalance("coin"), coinsAfter);
    EXPECT_EQ(boosters->GetInfo(Booster::CoinBonus)->Level(), 1);
    MenuScene::PlayDialogOpener = nullptr;

    // A second run on the same data folder.
    ASSERT_TRUE(rig.Restart());
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IStoreManager>()->GetBalance("coin"), coinsAfter);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ILevelManager>()->GetLevelInfo(0)->Stars(), 3);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<ILevelManager>()->UnlockedLevels(), 2);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<IBoosterManager>()->GetInfo(Booster::CoinBonus)->Level(), 1);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/LevelMap/Page/Content/Button1/Unlocked"));
}

}  // namespace
}  // namespace Ruskel
