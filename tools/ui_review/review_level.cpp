// The level screens: the level scene with its UI over level 1, and the level and reward dialogs.
#include <memory>
#include <stdexcept>

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "framework/service_locator.h"
#include "game/services/default_data_manager.h"
#include "game/services/default_tutorial_manager.h"
#include "game/services/skin.h"
#include "game/ui/level/level_completed_dialog.h"
#include "game/ui/level/level_failed_dialog.h"
#include "game/ui/level/pause_dialog.h"
#include "game/ui/level/revive_dialog.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/rewards/lucky_wheel_dialog.h"
#include "game/ui/rewards/open_chest_dialog.h"
#include "game/ui/rewards/reward_dialog.h"
#include "game/world/replay/replay_services.h"
#include "tools/ui_review/review_registry.h"

namespace Ruskel::Review {
namespace {

// Fixed managers for boosters and skin, which keep the level's picture from depending on saved
// progress. They have to be in the locator before the level scene is built and loaded.
void ProvideWorldServices() {
    Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(3, 0));
    Ovra::ServiceLocator::Provide<ISkinManager>(std::make_shared<Replay::FixedSkinManager>(Skin::Rabbit));
}

// Builds the level scene in the runtime RenderOne made and returns it, so a screen can go on to
// act on it. The order matters: balance and services first, then the review's camera is destroyed
// at once so that it is gone before BuildScene runs, and the level is loaded last.
LevelScene& LevelScreen(ReviewContext& c, int level) {
    c.services.store->balances["coin"] = 250;
    ProvideWorldServices();
    // The level scene brings its own camera, which follows the character.
    if (Engine::Camera* reviewCamera = Engine::SceneManager::FindObjectOfType<Engine::Camera>())
        Engine::Object::DestroyImmediate(&reviewCamera->GetObject());
    LevelScene::BuildScene();
    LevelScene* scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
    scene->LoadLevel(level);
    return *scene;
}

}  // namespace

// Levels count from 0 here: 0 is the first level, so the pause screen below loads the second.
RUSKEL_REVIEW_SCREEN("level_scene", [](ReviewContext& c) { LevelScreen(c, 0); });
RUSKEL_REVIEW_SCREEN("level_scene_pause", [](ReviewContext& c) {
    LevelScene& scene = LevelScreen(c, 1);
    // Goes through the scene's own pause handler, while pause_dialog below opens the dialog alone
    // on the review canvas.
    scene.OnPauseButtonPressed();
});
RUSKEL_REVIEW_SCREEN("pause_dialog", [](ReviewContext& c) {
    // Switched off before Show, so the dialog opens with the music already off.
    c.services.audio->music = false;
    PauseDialog::Show(c.canvas)->SetLevel(2);
});
RUSKEL_REVIEW_SCREEN("revive_dialog", [](ReviewContext& c) {
    ReviveDialog* dialog = ReviveDialog::Show(c.canvas);
    dialog->SetCost(100);
    dialog->SetTimeLimit(7);
});
RUSKEL_REVIEW_SCREEN("level_completed_dialog", [](ReviewContext& c) {
    LevelCompletedDialog* dialog = LevelCompletedDialog::Show(c.canvas);
    dialog->SetLevel(2);
    dialog->SetStars(3);
});
RUSKEL_REVIEW_SCREEN("level_failed_dialog", [](ReviewContext& c) { LevelFailedDialog::Show(c.canvas)->SetLevel(2); });
RUSKEL_REVIEW_SCREEN(
    "lucky_wheel_dialog",
    [](ReviewContext& c) {
        LuckyWheelDialog* wheel = LuckyWheelDialog::Show(c.canvas);
        // Replaces the wheel's random source so that each run draws the same picture. The answer
        // depends on the width of the range asked for: 0 to 360 gives 5, while 0 to 10, or a span
        // of exactly 30, gives 20. It is set before RenderOne pumps the 3.6 s of settling, which
        // is 216 frames.
        wheel->Random = [](int lo, int hi) { return hi - lo > 30 ? 5 : 20; };
    },
    3.6);
RUSKEL_REVIEW_SCREEN("reward_dialog", [](ReviewContext& c) {
    RewardDialog* dialog = RewardDialog::Create();
    dialog->SetReward({"coin", 50});
    dialog->SetMessage("You got a reward!");
    dialog->Show(c.canvas);
});
RUSKEL_REVIEW_SCREEN(
    "open_chest_dialog", [](ReviewContext& c) { OpenChestDialog::Create()->Show(c.canvas); }, 0.8);
// The first level as a new player starts it: the level scene opens its tutorial steps over it.
RUSKEL_REVIEW_SCREEN(
    "tutorial_dialog",
    [](ReviewContext& c) {
        // An in-memory store holds nothing from earlier runs, so the tutorial starts as it does
        // for a new player.
        auto tutorials = std::make_shared<DefaultTutorialManager>(std::make_shared<DefaultDataManager>(":memory:"));
        Engine::Task<bool> ready = tutorials->Initialize();
        // Initialize finishes over pumped frames. Each advance(0.05) runs 3 frames, so the wait
        // ends after 60 frames at most.
        for (int i = 0; i < 20 && !ready.IsCompleted(); ++i) c.advance(0.05);
        if (!ready.IsCompleted() || ready.IsFaulted() || !ready.Result())
            throw std::runtime_error("the tutorial service did not start");
        // Provided only once it has started, and before the level scene is built, so the scene
        // finds a tutorial service that is ready.
        Ovra::ServiceLocator::Provide<ITutorialManager>(tutorials);
        LevelScreen(c, 0);
    },
    2.4);

}  // namespace Ruskel::Review
