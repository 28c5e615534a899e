#pragma once
// The rig of the level flow tests: the screen harness with the real scene loader, the level scene
// ("LevelScene") over the real level view and physics, the real store, level and tutorial services over
// an in-memory preference store, the scripted ads service, the recording audio and analytics, fixed
// boosters and skin, and a stand-in menu scene ("MenuScene": a canvas named "Canvas" and a component
// that records the level the map was turned to).
//
//   LevelFlowRig rig;
//   rig.OpenMenu();
//   PlayDialog::Show(*rig.MenuCanvas())->SetLevel(0);
//   rig.Settle();
//   ASSERT_TRUE(rig.h.Tap("Canvas/PlayDialog/Layer/Play"));
//   LevelScene& scene = rig.WaitForLevel(0);
//   rig.PlaySolution(0);
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/ui_builder.h"
#include "framework/default_scene_loader.h"
#include "framework/remote_config_manager.h"
#include "framework/service_locator.h"
#include "framework/utils.h"
#include "game/services/default_level_manager.h"
#include "game/services/default_store_manager.h"
#include "game/services/default_tutorial_manager.h"
#include "game/services/skin.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/level_scene/menu_scene_entry.h"
#include "game/ui/level_scene/scene_change.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/level_solutions.h"
#include "game/world/replay/replay_services.h"
#include "game/world/state/default_state_manager.h"
#include "tests/game/services/services_test_support.h"
#include "tests/game/ui/character_swipes.h"
#include "tests/support/game/screen_fakes.h"
#include "tests/support/ui/screen_harness.h"

namespace Ruskel::Testing {

// The menu's root component in the stand-in menu scene.
class StandInMenu final : public Engine::Component, public IMenuSceneEntry {
public:
    void SetCurrentLevel(int level) override { currentLevel = level; }
    int currentLevel = -1;
};

struct LevelFlowOptions {
    bool tutorials = false;  // register the tutorial service (level 0 then shows its steps)
};

class LevelFlowRig {
public:
    explicit LevelFlowRig(LevelFlowOptions options = {}) {
        Ovra::ServiceLocator::Provide<IStoreManager>(store);
        Ovra::ServiceLocator::Provide<Ovra::IRemoteConfigManager>(remote);
        Ovra::ServiceLocator::Provide<ILevelManager>(levels);
        Ovra::ServiceLocator::Provide<Ovra::ISceneLoader>(std::make_shared<Ovra::DefaultSceneLoader>());
        Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(3, 0));
        Ovra::ServiceLocator::Provide<ISkinManager>(std::make_shared<Replay::FixedSkinManager>(Skin::Rabbit));
        if (options.tutorials) Ovra::ServiceLocator::Provide<ITutorialManager>(tutorials);
        EXPECT_TRUE(Ready(store->Initialize()));
        EXPECT_TRUE(Ready(levels->Initialize()));
        EXPECT_TRUE(Ready(tutorials->Initialize()));
        LevelScene::RegisterScene();
        Engine::Runtime::Current().Scenes().RegisterScene(SceneChange::kMenuSceneName, [] {
            Engine::Object& canvas = Engine::Ui::CreateCanvas("Canvas");
            canvas.AddComponent<StandInMenu>();
        });
    }

    // Loads the stand-in menu the way the start-up does (without the fades).
    void OpenMenu() {
        Engine::Task<> load = Engine::Runtime::Current().Scenes().LoadSceneAsync(SceneChange::kMenuSceneName);
        h.AdvanceUntil([&] { return load.IsCompleted(); }, 1);
    }
    StandInMenu* Menu() const { return Engine::SceneManager::FindObjectOfType<StandInMenu>(); }
    Engine::Canvas* MenuCanvas() const {
        StandInMenu* menu = Menu();
        return menu != nullptr ? menu->GetObject().GetComponent<Engine::Canvas>() : nullptr;
    }
    LevelScene* Scene() const { return Engine::SceneManager::FindObjectOfType<LevelScene>(); }

    // Opening animations and fades over.
    void Settle(double seconds = 0.7) { h.Advance(seconds); }

    // Starts a level the way the play dialog does, and waits until the cover is gone.
    LevelScene* StartLevel(int level) {
        Ovra::Utils::NoAwait([level] { return SceneChange::OpenLevel(level, false, false); });
        return WaitForLevel(level);
    }

    // Waits for the scene change to a level scene playing `level`, cover gone.
    LevelScene* WaitForLevel(int level, double maxSeconds = 3) {
        const bool ok = h.AdvanceUntil(
            [&] {
                LevelScene* s = Scene();
                TransitionLayer* cover = TransitionLayer::Existing();
                return s != nullptr && s->Level() == level && s->View() != nullptr && s->View()->IsLevelLoaded() &&
                       (cover == nullptr || !cover->IsCovering());
            },
            maxSeconds);
        EXPECT_TRUE(ok) << "level " << level << " did not open";
        return Scene();
    }
    // Waits for the cover to come up, then for the new scene of `level`.
    LevelScene* WaitForSceneChange(int level) {
        EXPECT_TRUE(h.AdvanceUntil([] { return TransitionLayer::Existing() && TransitionLayer::Existing()->IsCovering(); }, 2));
        return WaitForLevel(level);
    }
    // Waits until the menu stand-in is there and the cover is gone.
    bool WaitForMenu(double maxSeconds = 3) {
        return h.AdvanceUntil(
            [&] {
                TransitionLayer* cover = TransitionLayer::Existing();
                return Menu() != nullptr && (cover == nullptr || !cover->IsCovering());
            },
            maxSeconds);
    }

    // Plays the recorded "all_stars" solution of the level with swipes, each once the character rests
    // and the controller takes it (a swipe made during the movement cooldown is made again).
    void PlaySolution(int level) {
        const std::string name = "Prefabs/Levels/Level" + Pad(level + 1);
        const auto text = Engine::Resources::LoadText(name);
        ASSERT_TRUE(text) << name;
        const Replay::LevelSolutions solutions = Replay::ReadSolutions(*text, name);
        ASSERT_TRUE(solutions.allStars);
        for (const Replay::Swipe& swipe : solutions.allStars->swipes) ASSERT_TRUE(MakeSwipe(swipe.direction));
    }

    // One swipe that the character takes; false when it is not taken within a few tries.
    bool MakeSwipe(MoveDirection direction) { return Testing::MakeSwipe(h, direction); }

    // Fails the attempt as a lethal hit does (no shield): the view fails, then reports LevelFailed.
    void Die() {
        LevelView* view = Scene() != nullptr ? Scene()->View() : nullptr;
        ASSERT_NE(view, nullptr);
        view->StateManager().Fail([] {});
    }
    // Waits until the level view has reported the end of the attempt (after its end delay).
    bool WaitForShown(std::string_view path, double maxSeconds = 5) {
        return h.AdvanceUntil([&] { return h.IsShown(path); }, maxSeconds);
    }

    static std::string Pad(int n) {
        std::string s = std::to_string(n);
        while (s.size() < 3) s = "0" + s;
        return s;
    }

    Engine::Testing::ScreenHarness h{{.drawEveryFrame = false}};
    ScreenServices services;
    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    std::shared_ptr<FakeRemoteConfigManager> remote = std::make_shared<FakeRemoteConfigManager>();
    std::shared_ptr<DefaultStoreManager> store = std::make_shared<DefaultStoreManager>(data);
    std::shared_ptr<DefaultLevelManager> levels = std::make_shared<DefaultLevelManager>(data, remote);
    std::shared_ptr<DefaultTutorialManager> tutorials = std::make_shared<DefaultTutorialManager>(data);
};

}  // namespace Ruskel::Testing
