/*
 * Plays whole levels through the taps, swipes and keys a player makes and checks what that leaves
 * in the store, the level progress, the ads and the analytics. A test builds a LevelFlowRig, which
 * puts its services into the service locator, then starts a level and moves time on through the
 * rig's harness. Before acting, the tests wait for the state they need, such as a character at
 * rest, a dialog shown or an ad pending, because input given too early is not taken. A scene
 * pointer is good until the next scene change; after that the scene has to be fetched again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/physics/physics_world_2d.h"
#include "engine/render/camera.h"
#include "game/services/store_item_id.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/ui/rewards/lucky_wheel_dialog.h"
#include "game/ui/tutorial/tutorial_dialog.h"
#include "game/world/character/character.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/grid/tile_map.h"
#include "game/world/tuning/camera_adaptor.h"
#include "tests/game/ui/level/level_flow_rig.h"

namespace Ruskel {
namespace {

using Testing::LevelFlowOptions;
using Testing::LevelFlowRig;

// Tests use the live balance to top up to an exact amount: AddBalance(Coin, 100 - Coins(rig)) adds
// 90 when 10 coins are held, so the result is 100 whatever the rig or the level gave before.
int Coins(LevelFlowRig& rig) { return rig.store->GetBalance(StoreItemId::Coin); }

// The "result" values of the "track_level" events, in order.
std::vector<std::string> LevelResults(const Testing::RecordingAnalyticsManager& analytics) {
    // Events of that name without a "result" add nothing, so the list can be shorter than the
    // number of events.
    std::vector<std::string> out;
    for (const auto& e : analytics.events)
        if (e.name == "track_level")
            if (const auto* v = e.parameters.Find("result")) out.push_back(Ovra::AnalyticsValueToText(*v));
    return out;
}

// The name has to match exactly, and one event is enough: a second one of the same name goes
// unnoticed here.
bool Logged(const Testing::RecordingAnalyticsManager& analytics, const std::string& name) {
    for (const auto& e : analytics.events)
        if (e.name == name) return true;
    return false;
}

// From the menu: the play dialog, its tutorial steps, the recorded solution, three stars.
TEST(LevelSceneFlow, FirstLevelFromThePlayDialogWithItsTutorialToThreeStars) {
    // Without this option the rig registers no tutorial service and level 0 starts straight away,
    // with no dialog to tap through.
    LevelFlowRig rig({.tutorials = true});
    rig.OpenMenu();
    PlayDialog* play = PlayDialog::Show(*rig.MenuCanvas());
    ASSERT_NE(play, nullptr);
    play->SetLevel(0);
    rig.Settle();
    // Levels count from zero in the code and from one on the screen.
    EXPECT_EQ(rig.h.Text("Canvas/PlayDialog/Layer/Header/Title"), "LEVEL 1");
    ASSERT_TRUE(rig.h.Tap("Canvas/PlayDialog/Layer/Play"));
    LevelScene* scene = rig.WaitForLevel(0);
    ASSERT_NE(scene, nullptr);
    // The whole list is compared, so an extra screen view or another order fails as well.
    EXPECT_EQ(rig.services.analytics->screens, (std::vector<std::string>{"level_scene", "tutorial_dialog"}));

    // The first level's three steps, the button held back for 2 s each time; the level waits meanwhile.
    ASSERT_TRUE(rig.h.IsShown("Canvas/tutorial_dialog/Background/Container/swipe_to_move"));
    EXPECT_TRUE(scene->View()->IsPaused());
    EXPECT_FALSE(rig.h.IsShown("Canvas/tutorial_dialog/Background/Next"));
    // Just past the 2 s hold-back; a shorter wait would leave no button to tap.
    rig.h.Advance(2.1);
    EXPECT_EQ(rig.h.Text("Canvas/tutorial_dialog/Background/Next"), "Next");
    ASSERT_TRUE(rig.h.Tap("Canvas/tutorial_dialog/Background/Next"));
    EXPECT_TRUE(rig.h.IsShown("Canvas/tutorial_dialog/Background/Container/reach_the_exit"));
    // The container holds the current step alone: the first step's content was taken out, not left
    // behind hidden.
    EXPECT_EQ(rig.h.Find("Canvas/tutorial_dialog/Background/Container")->ChildCount(), 1u);
    EXPECT_FALSE(rig.h.IsShown("Canvas/tutorial_dialog/Background/Next"));
    rig.h.Advance(2.1);
    EXPECT_EQ(rig.h.Text("Canvas/tutorial_dialog/Background/Next"), "Next");
    ASSERT_TRUE(rig.h.Tap("Canvas/tutorial_dialog/Background/Next"));
    EXPECT_TRUE(rig.h.IsShown("Canvas/tutorial_dialog/Background/Container/collect_stars"));
    rig.h.Advance(2.1);
    // The caption changes on the last step, where the same button closes the dialog.
    EXPECT_EQ(rig.h.Text("Canvas/tutorial_dialog/Background/Next"), "Done");
    ASSERT_TRUE(rig.h.Tap("Canvas/tutorial_dialog/Background/Next"));
    rig.Settle();
    EXPECT_EQ(rig.h.Find("Canvas/tutorial_dialog"), nullptr);
    EXPECT_FALSE(scene->View()->IsPaused());
    // Steps that were seen are not offered again, so starting this level once more would show no
    // dialog.
    EXPECT_TRUE(rig.tutorials->GetInGameTutorial(0).empty());

    // A failed ASSERT inside PlaySolution ends that helper but not this test; the wait for the
    // completed dialog then fails in its turn.
    rig.PlaySolution(0);
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    EXPECT_EQ(rig.h.Text("Canvas/LevelCompletedDialog/Layer/Header/Title"), "LEVEL 1");
    auto* completed = rig.h.Find("Canvas/LevelCompletedDialog")->GetComponent<LevelCompletedDialog>();
    EXPECT_EQ(completed->Stars(), 3);
    // Each collected coin adds exactly one, and the balance and the stars are stored.
    EXPECT_EQ(Coins(rig), 16);
    // Looks into the preference store itself, since a balance kept in memory alone would still
    // satisfy the check through the store service.
    EXPECT_NE(rig.data->Text("store_manager").find("16"), std::string::npos) << rig.data->Text("store_manager");
    EXPECT_EQ(rig.levels->GetLevelInfo(0)->Stars(), 3);
    // Level 0 was open from the start and completing it opened level 1, which makes two.
    EXPECT_EQ(rig.levels->UnlockedLevels(), 2);
    EXPECT_GT(rig.data->WritesTo("level_data"), 0u);
    EXPECT_EQ(LevelResults(*rig.services.analytics), (std::vector<std::string>{"start", "completed"}));
    EXPECT_TRUE(Logged(*rig.services.analytics, "conversion_level_start_0"));
    EXPECT_TRUE(Logged(*rig.services.analytics, "conversion_level_completed_0"));
}

// Levels 1 to 3 in a row through the screens: solution, completed dialog, next.
// The level behind the first tutorial dialog is framed as it is while it is played: the camera is
// placed when the level loads, not at its first step (no step runs while the dialog pauses the level).
TEST(LevelSceneFlow, TheLevelBehindTheTutorialIsFramedAsItIsPlayed) {
    LevelFlowRig rig({.tutorials = true});
    rig.OpenMenu();
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.IsShown("Canvas/tutorial_dialog"));
    ASSERT_TRUE(scene->View()->IsPaused());
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const CameraAdaptor* adaptor = scene->View()->Camera();
    ASSERT_NE(adaptor, nullptr);
    const Character* character = scene->View()->CharacterManager().GetCharacter();
    ASSERT_NE(character, nullptr);
    // On the character, within the level's box of camera positions.
    const Engine::Vec3 start = character->GetTransform().Position();
    const Engine::Bounds2D box = adaptor->Boundary();
    const Engine::Vec3 framed = camera->GetTransform().Position();
    // The expected position is the character's, pulled into the box on each axis. With a box from
    // x 3 to 5, a character at x 1 is framed at 3 and one at 4 is framed at 4.
    EXPECT_NEAR(framed.x, std::clamp(start.x, box.min.x, box.max.x), 1e-3f);
    EXPECT_NEAR(framed.y, std::clamp(start.y, box.min.y, box.max.y), 1e-3f);

    // Once the dialog is gone and the level runs, the picture does not jump.
    const std::size_t steps = rig.tutorials->GetInGameTutorial(0).size();
    // The number of steps is read before the first tap, because the service returns an empty list
    // once the steps have been seen. Each pass waits out the hold-back of the button before it
    // taps.
    for (std::size_t step = 0; step < steps; ++step) {
        rig.h.Advance(2.1);
        ASSERT_TRUE(rig.h.Tap("Canvas/tutorial_dialog/Background/Next"));
    }
    rig.Settle();
    ASSERT_FALSE(scene->View()->IsPaused());
    const Engine::Vec3 played = camera->GetTransform().Position();
    // Compared with the position taken behind the dialog, so a camera that was placed late would
    // show up as a difference here.
    EXPECT_NEAR(played.x, framed.x, 1e-3f);
    EXPECT_NEAR(played.y, framed.y, 1e-3f);
}

// A window resized during a level (narrower, wider, while playing and while paused) gives the camera
// another aspect: the level is framed again, its whole width in view and the camera inside the box of
// positions that fits the new view.
TEST(LevelSceneFlow, AResizedWindowFramesTheLevelAgain) {
    // The aspect is width over height: 1200 by 500 gives 2.4, and 0.25 is a window four times as
    // high as it is wide.
    struct Case {
        const char* name;
        float aspect;  // window width / height
        bool paused;
    };
    // The cases run one after another on the same level, so each resize starts from the view the
    // case before it left, and the last one goes back to 540 by 960.
    const Case cases[] = {
        {"wide", 1200.0f / 500, false},    {"narrow", 300.0f / 900, false}, {"tiny", 120.0f / 90, false},
        {"narrow, paused", 0.25f, true}, {"back to the start", 540.0f / 960, false},
    };
    LevelFlowRig rig;
    rig.OpenMenu();
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const TileMap* map = scene->View()->LevelTemplate()->GetComponent<TileMap>();
    ASSERT_NE(map, nullptr);
    const float width = static_cast<float>(map->Width());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is open before the aspect changes and is closed after the checks, so the new
        // framing has to happen while the level is held.
        if (c.paused) {
            ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
            rig.Settle();
        }
        // Setting the aspect on the camera takes the place of the window's resize; the frames that
        // follow give the level time to notice it.
        camera->SetAspect(c.aspect);
        rig.h.Advance(0.1);
        const Engine::Rect view = camera->ViewRect();
        // Tiles are one unit wide with their centres on whole numbers, so a map 10 tiles wide
        // reaches from -0.5 to 9.5. The view has to begin at or before the first value and end at
        // or after the second.
        EXPECT_LE(view.x, -0.5f + 1e-3f);
        EXPECT_GE(view.x + view.width, width - 0.5f - 1e-3f);
        // The box of camera positions is the one for this view: the camera sits in it.
        const Engine::Bounds2D box = scene->View()->Camera()->Boundary();
        const Engine::Vec3 at = camera->GetTransform().Position();
        // The camera can travel by what the map is higher than the view: a map of 20 with a view
        // of 12 leaves 8. When the view is higher than the map the difference is negative, and the
        // box shrinks to a height of 0.
        EXPECT_NEAR(box.max.y - box.min.y, std::max(0.0f, map->Height() - view.height), 1e-3f);
        EXPECT_GE(at.y, box.min.y - 1e-3f);
        EXPECT_LE(at.y, box.max.y + 1e-3f);
        if (c.paused) {
            ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Resume"));
            rig.Settle();
        }
    }
}

// A key pressed and let go within one frame (so never seen held by a step) still dashes, once.
TEST(LevelSceneFlow, AKeyTapShorterThanAFrameIsOneMove) {
    LevelFlowRig rig;
    rig.OpenMenu();
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    LevelView& view = *scene->View();
    // A move is taken only from a character at rest, so a key sent while it still settles could be
    // lost for another reason than the one tested.
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return Testing::CharacterAtRest(view); }, 3));
    // The list of actions grows by one with each move taken, so its size before and after counts
    // the moves.
    const std::size_t before = view.StateManager().Actions().size();
    const Engine::Vec3 start = view.CharacterManager().GetCharacter()->GetTransform().Position();
    const auto text = Engine::Resources::LoadText("Prefabs/Levels/Level001");
    ASSERT_TRUE(text);
    const Replay::LevelSolutions solutions = Replay::ReadSolutions(*text, "Level001");
    ASSERT_TRUE(solutions.allStars && !solutions.allStars->swipes.empty());
    // The recorded solution opens with this direction, so the character is known to have room to
    // move that way from its start.
    const MoveDirection first = solutions.allStars->swipes.front().direction;
    // The direction's value is the index into this array, so its order has to follow
    // MoveDirection: 0 picks left, 1 right, 2 up and 3 down. Reordering either one sends the wrong
    // key.
    const SDL_Keycode keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    rig.h.Key(keys[static_cast<int>(first)]);  // down and up in the same frame
    rig.h.Advance(0.05);
    EXPECT_EQ(view.StateManager().Actions().size(), before + 1);
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return Testing::CharacterAtRest(view); }, 3));
    // Time for a second move to begin if the same key press were still remembered after the first
    // dash ended.
    rig.h.Advance(0.5);
    EXPECT_EQ(view.StateManager().Actions().size(), before + 1);
    // An action was counted above; the changed position shows that it really moved the character.
    EXPECT_NE(view.CharacterManager().GetCharacter()->GetTransform().Position(), start);
}

// Keys pressed while the pause dialog holds the level are no moves once it goes on.
TEST(LevelSceneFlow, AKeyTappedDuringThePauseIsNoMoveAfterIt) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    LevelView& view = *scene->View();
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return Testing::CharacterAtRest(view); }, 3));
    const std::size_t before = view.StateManager().Actions().size();
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    rig.Settle();
    // All four directions are tried because walls block some of them; a single key could be
    // ignored for that reason and prove nothing.
    for (SDL_Keycode key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) rig.h.Key(key);
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Resume"));
    // The level stays paused until the dialog's closing animation has ended, which the next
    // assertion confirms.
    rig.h.Advance(0.3);
    ASSERT_FALSE(view.IsPaused());
    // A key kept from the pause would turn into a move within this half second.
    rig.h.Advance(0.5);
    EXPECT_EQ(view.StateManager().Actions().size(), before);
}

// The window lost (focus taken away, minimized) while the mouse is held on the maze: the press ends
// there. The pointer moving over the maze afterwards, no button held, is no swipe; a real swipe still is.
TEST(LevelSceneFlow, APressCutOffByLosingTheWindowIsNoSwipeWhenThePointerMovesLater) {
    // Each event gets a rig of its own, so the swipe made at the end of one round cannot change
    // the count in the next.
    for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(static_cast<int>(event));
        LevelFlowRig rig;
        LevelScene* scene = rig.StartLevel(0);
        ASSERT_NE(scene, nullptr);
        LevelView& view = *scene->View();
        ASSERT_TRUE(rig.h.AdvanceUntil([&] { return Testing::CharacterAtRest(view); }, 5));
        const std::size_t moves = view.StateManager().Actions().size();
        const Engine::Vec2 centre{270, 480};
        rig.h.PointerDown(centre);
        rig.h.WindowEvent(event);
        // The pointer goes from y 480 to 430, 380, 330 and 280: a long straight path like that of
        // a swipe, but with the press already ended by the window event.
        for (int i = 1; i <= 4; ++i) rig.h.PointerMove(centre + Engine::Vec2{0, -50.0f * static_cast<float>(i)});
        rig.h.Advance(0.5);
        EXPECT_EQ(view.StateManager().Actions().size(), moves);
        // Shows that the controls still work; otherwise the unchanged count above could simply
        // mean that input had stopped arriving.
        ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
    }
}

TEST(LevelSceneFlow, LevelsOneToThreeInARowWithTheProgressStored) {
    LevelFlowRig rig;
    rig.OpenMenu();
    PlayDialog::Show(*rig.MenuCanvas())->SetLevel(0);
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/PlayDialog/Layer/Play"));
    // Next leads to the following level, so the wait at the top of each pass checks the change
    // that the pass before it started. The change out of the last pass is checked after the loop.
    for (int level = 0; level < 3; ++level) {
        LevelScene* scene = rig.WaitForLevel(level);
        ASSERT_NE(scene, nullptr);
        rig.PlaySolution(level);
        ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog")) << "level " << level;
        rig.Settle();
        EXPECT_EQ(rig.levels->GetLevelInfo(level)->Stars(), 3) << "level " << level;
        ASSERT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/Next"));
        if (level == 2) {
            // Leaving level 2 (zero-based) is at "interstitial_level" 2: the interstitial comes first.
            ASSERT_TRUE(rig.h.AdvanceUntil([&] { return rig.services.ads->HasPending(); }, 2));
            // The scene change is held until the ad has answered, so without this line the wait
            // for level 3 would time out.
            rig.services.ads->Answer({true, ""});
        } else {
            EXPECT_FALSE(rig.services.ads->HasPending());
        }
    }
    ASSERT_NE(rig.WaitForLevel(3), nullptr);
    // Levels 0 to 3: the three that were completed and the one that the last of them opened.
    EXPECT_EQ(rig.levels->UnlockedLevels(), 4);
    // 16 is the balance after the first level, as in the tutorial test above; the other two levels
    // add 13 and 2, which makes 31.
    EXPECT_EQ(Coins(rig), 16 + 13 + 2);
    const std::string stored = rig.data->Text("level_data");
    // Three entries in a row, each with three stars. The pattern stops after the third star count,
    // so the rest of that entry is left open.
    EXPECT_NE(stored.find(R"({"stars":3,"rewarded":false},{"stars":3,"rewarded":false},{"stars":3)"),
              std::string::npos)
        << stored;
}

// Brings each of its tests to the same point: level 0 under way, one swipe taken, the character
// dead and the revive dialog on the screen. A fatal failure in SetUp makes the test framework skip
// the test body, so the bodies can use the scene without checking it.
class LevelSceneFail : public ::testing::Test {
protected:
    void SetUp() override {
        scene = rig.StartLevel(0);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
        rig.Die();
        ASSERT_TRUE(rig.WaitForShown("Canvas/ReviveDialog"));
    }

    LevelFlowRig rig;
    // Points into the running scene and is not owned here. After a replay it no longer stands for
    // the current scene; use what WaitForSceneChange returns.
    LevelScene* scene = nullptr;
};

TEST_F(LevelSceneFail, ReviveWithCoinsSpendsThemAndPlaysOn) {
    // Exactly the price, so a balance of 0 afterwards shows that it was paid in full and once.
    rig.store->AddBalance(StoreItemId::Coin, 100 - Coins(rig));
    rig.h.Advance(0.3);
    EXPECT_EQ(rig.h.Text("Canvas/ReviveDialog/Layer/Pay/Cost"), "100");
    ASSERT_TRUE(rig.h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    rig.h.Advance(0.3);
    EXPECT_EQ(Coins(rig), 0);
    EXPECT_EQ(rig.h.Find("Canvas/ReviveDialog"), nullptr);
    // The level view waits 1.0 s and brings a new character.
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return scene->View()->GetState() == LevelView::State::Playing; }, 2));
    EXPECT_NE(scene->View()->CharacterManager().GetCharacter(), nullptr);
    // The offer is recorded before the revive itself, and the start is not recorded a second time,
    // because the attempt goes on in the same scene.
    EXPECT_EQ(LevelResults(*rig.services.analytics), (std::vector<std::string>{"start", "try_to_revive", "revive"}));
    // A second death goes straight to the failed dialog.
    ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
    rig.Die();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelFailedDialog"));
    EXPECT_EQ(rig.h.Find("Canvas/ReviveDialog"), nullptr);
    // Comparing just the last entry leaves open what else the second death recorded.
    EXPECT_EQ(LevelResults(*rig.services.analytics).back(), "failed");
}

TEST_F(LevelSceneFail, TooFewCoinsHoldTheCountdownAndSpendNothing) {
    // One coin below the price of 100, the closest balance that must still be refused.
    rig.store->AddBalance(StoreItemId::Coin, 99 - Coins(rig));
    rig.h.Advance(0.3);
    ASSERT_TRUE(rig.h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    EXPECT_EQ(Coins(rig), 99);
    EXPECT_TRUE(rig.h.IsShown("Canvas/ReviveDialog"));
}

TEST_F(LevelSceneFail, ReviveWithARewardedAd) {
    rig.h.Advance(0.3);
    ASSERT_TRUE(rig.h.Tap("Canvas/ReviveDialog/Layer/Free"));
    ASSERT_TRUE(rig.services.ads->HasPending());
    // The countdown stands still while the ad runs.
    rig.h.Advance(8);
    // The 8 s are longer than the whole countdown of 7 s, so a countdown that kept running would
    // have closed this dialog by now.
    EXPECT_TRUE(rig.h.IsShown("Canvas/ReviveDialog"));
    EXPECT_TRUE(rig.h.IsShown("Canvas/BlockDialog"));
    rig.services.ads->Answer({true, ""});
    rig.h.Advance(0.4);
    EXPECT_EQ(rig.h.Find("Canvas/BlockDialog"), nullptr);
    EXPECT_EQ(rig.h.Find("Canvas/ReviveDialog"), nullptr);
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return scene->View()->GetState() == LevelView::State::Playing; }, 2));
    // The number at the end of the event name is the zero-based level.
    EXPECT_TRUE(Logged(*rig.services.analytics, "conversion_level_revive_0"));
}

TEST_F(LevelSceneFail, SevenSecondsRunOutIntoTheFailedDialog) {
    EXPECT_EQ(rig.h.Text("Canvas/ReviveDialog/Layer/Counter/Text"), "7s");
    // Still inside the 7 s. Together with the wait of at most 1.5 s below, the failed dialog has
    // to come between 6.5 and 8 s.
    rig.h.Advance(6.5);
    EXPECT_TRUE(rig.h.IsShown("Canvas/ReviveDialog"));
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelFailedDialog", 1.5));
    EXPECT_EQ(rig.h.Find("Canvas/ReviveDialog"), nullptr);
    EXPECT_EQ(rig.services.audio->Count(Audio::Lose), 1);
    // Replay reloads the scene for the same level, with a revive offered again.
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/LevelFailedDialog/Layer/Replay"));
    // WaitForLevel alone would not do here: the old scene also plays level 0, is loaded and has no
    // cover, so it would be accepted at once. Waiting for the cover first makes sure that the
    // scene found is the new one.
    LevelScene* again = rig.WaitForSceneChange(0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Revived());
    EXPECT_FALSE(rig.services.ads->HasPending());  // level 0 is below "interstitial_level"
}

// The pause and shield buttons pressed in the moment after the exit was reached or the character died
// (the level's end delay): the end plays out. A pause there could leave for the menu before the win is
// recorded, and a shield would be used by nobody (the ad watched for nothing).
enum class LevelEnd { Won, Lost };

// The parameter picks how the attempt ends; both ends go through the same taps and checks.
class LevelSceneEnding : public ::testing::TestWithParam<LevelEnd> {};

TEST_P(LevelSceneEnding, ThePauseAndShieldButtonsWaitForTheEndToPlayOut) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    const bool won = GetParam() == LevelEnd::Won;
    if (won) {
        rig.PlaySolution(0);
    } else {
        ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
        rig.Die();
    }
    // These states last just for the end delay, so the test has to catch the view in one of them
    // before the dialog that follows comes up.
    const LevelView::State ending = won ? LevelView::State::Completing : LevelView::State::Failing;
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return scene->View()->GetState() == ending; }, 5));
    // The taps themselves must succeed; what has to be missing is their effect.
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Shield"));
    rig.h.Frame();
    EXPECT_EQ(rig.h.Find("Canvas/PauseDialog"), nullptr);
    EXPECT_FALSE(scene->View()->IsPaused());
    // Not even a request went out, which is stronger than finding no block dialog.
    EXPECT_EQ(rig.services.ads->rewardedRequests, 0);
    EXPECT_EQ(rig.h.Find("Canvas/BlockDialog"), nullptr);
    ASSERT_TRUE(rig.WaitForShown(won ? "Canvas/LevelCompletedDialog" : "Canvas/ReviveDialog", 2));
    if (won) {
        // The win was recorded although pause was pressed during the delay: level 1 is open.
        EXPECT_EQ(rig.levels->UnlockedLevels(), 2);
    }
}

// The function gives the cases readable names in the test output. Such names have to be unique and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, LevelSceneEnding, ::testing::Values(LevelEnd::Won, LevelEnd::Lost),
                         [](const auto& info) { return std::string(info.param == LevelEnd::Won ? "Won" : "Lost"); });

// Once revived the level plays on, and the buttons work again.
TEST_F(LevelSceneFail, AfterTheReviveThePauseAndShieldButtonsWorkAgain) {
    rig.store->AddBalance(StoreItemId::Coin, 100 - Coins(rig));
    rig.h.Advance(0.3);
    ASSERT_TRUE(rig.h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    // While the view is still failing the buttons do nothing, so the taps have to wait until it
    // plays again.
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return scene->View()->GetState() == LevelView::State::Playing; }, 2));
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Shield"));
    // The revive was paid with coins, so this is the first rewarded ad that the test asks for.
    EXPECT_EQ(rig.services.ads->rewardedRequests, 1);
    rig.services.ads->Answer({true, ""});
    rig.h.Advance(0.1);
    // The character is fetched anew because the revive replaced the one that died.
    EXPECT_TRUE(scene->View()->CharacterManager().GetCharacter()->IsShieldEnabled());
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    EXPECT_TRUE(scene->View()->IsPaused());
    EXPECT_NE(rig.h.Find("Canvas/PauseDialog"), nullptr);
}

TEST(LevelScenePause, PauseSwitchesMusicAndSoundAndResumes) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    EXPECT_TRUE(scene->View()->IsPaused());
    rig.Settle();
    EXPECT_EQ(rig.h.Text("Canvas/PauseDialog/Layer/Header/Title"), "LEVEL 1");
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Music"));
    EXPECT_FALSE(rig.services.audio->music);
    EXPECT_TRUE(rig.h.IsShown("Canvas/PauseDialog/Layer/Music/Off"));
    EXPECT_FALSE(rig.h.IsShown("Canvas/PauseDialog/Layer/Music/On"));
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Sound"));
    EXPECT_FALSE(rig.services.audio->sound);
    // The sound goes off and on again to cover both directions, while the music stays off so that
    // the last check can tell whether resuming resets it.
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Sound"));
    EXPECT_TRUE(rig.services.audio->sound);
    // The click that opened the dialog comes first, and each switch is recorded under the state it
    // changes to.
    EXPECT_EQ(rig.services.analytics->Clicks(),
              (std::vector<std::string>{"pause", "music_off", "sound_off", "sound_on"}));
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Resume"));
    EXPECT_TRUE(scene->View()->IsPaused());  // until the closing animation ends
    rig.h.Advance(0.3);
    EXPECT_FALSE(scene->View()->IsPaused());
    EXPECT_FALSE(rig.services.audio->music);  // the switches stay changed
}

TEST(LevelScenePause, HomeUnpausesAndOpensTheMenuOnTheLevelLeft) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Home"));
    rig.h.Advance(0.3);
    // No menu was opened before in this test, so the one found here is the one that Home loaded.
    ASSERT_TRUE(rig.WaitForMenu());
    EXPECT_EQ(rig.Menu()->currentLevel, 1);
    EXPECT_FALSE(rig.services.ads->HasPending());
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

// Records, when its object goes, whether a physics world was still there.
struct WorldProbe final : Engine::Component {
    // Keeps a reference to the test's vector, which therefore has to outlive the component. The
    // test compares the vector after the menu is up, when the level's objects have gone.
    explicit WorldProbe(std::vector<bool>& worldThere) : worldThere(worldThere) {}
    // Being disabled is part of an object's going, so the entry tells whether the world was still
    // there at that moment.
    void OnDisable() override { worldThere.push_back(Engine::PhysicsWorld2D::HasCurrent()); }
    std::vector<bool>& worldThere;
};

TEST(LevelScene, LeavingALevelLetsItsPhysicsWorldGoBeforeItsThings) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(1);
    ASSERT_NE(scene, nullptr);
    std::vector<bool> worldThere;
    std::size_t bodies = 0;
    for (Entity* entity : scene->View()->EntityManager().Entities()) {
        Engine::Object& object = entity->GetObject();
        // Entities without a body are passed over, so the count matches the number of probes.
        if (!object.GetComponent<Engine::Rigidbody2D>()) continue;
        object.AddComponent<WorldProbe>(worldThere);
        ++bodies;
    }
    // With no bodies at all the expected list would be empty and the last check would pass without
    // testing anything.
    ASSERT_GT(bodies, 0u);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Home"));
    rig.h.Advance(0.3);
    ASSERT_TRUE(rig.WaitForMenu());
    // Every body let go of the world at once: none of the level's things found it when they went.
    EXPECT_EQ(worldThere, std::vector<bool>(bodies, false));
}

// Leaving a level at or above "interstitial_level" shows an interstitial first, whatever it answers.
struct InterstitialCase {
    const char* name;
    int level;
    // Wider than int on purpose, so that the cases can hold remote values that do not fit the
    // scene's own threshold.
    std::int64_t interstitialLevel;
    // True when the level is at or above the threshold after that has been clamped to int.
    bool due;
    // Without meaning when no ad is due, since the test then answers nothing.
    enum { Watched, Refused, Faulted } answer;
};

class LevelSceneInterstitial : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(LevelSceneInterstitial, NextLevelGoesOnWhateverTheAdAnswers) {
    const InterstitialCase& c = GetParam();
    LevelFlowRig rig;
    // Set before the level starts, so the scene finds this value whenever it reads the
    // configuration.
    rig.remote->values["interstitial_level"] = c.interstitialLevel;
    LevelScene* scene = rig.StartLevel(c.level);
    ASSERT_NE(scene, nullptr);
    // Ends the level directly: what is tested begins at the completed dialog, so no solution has
    // to be played.
    scene->View()->StateManager().Complete();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/Next"));
    // Enough time for the cover to close and for the ad to be asked for, so that the absence of a
    // request means something as well.
    rig.h.Advance(0.7);
    ASSERT_EQ(rig.services.ads->HasPending(), c.due);
    if (c.due) {
        // The ad is shown behind the closed cover, between the two scenes.
        EXPECT_TRUE(TransitionLayer::Instance().IsCovering());
        switch (c.answer) {
            case InterstitialCase::Watched: rig.services.ads->Answer({true, ""}); break;
            case InterstitialCase::Refused: rig.services.ads->Answer({false, "No ads"}); break;
            // Ends the request with an error instead of an answer, the path that a plain refusal
            // does not take.
            case InterstitialCase::Faulted: rig.services.ads->Fault("network down"); break;
        }
    }
    // The same outcome is expected in each case, so a case must use a level that has another one
    // after it.
    ASSERT_NE(rig.WaitForLevel(c.level + 1), nullptr);
    EXPECT_FALSE(TransitionLayer::Instance().IsCovering());
}

// "below" and "at" sit on either side of the threshold: 1 is under 2, 2 is not. The huge value
// 2^40 has 32 zero low bits; cut down to an int it would be 0 and make an ad due on level 5, while
// clamped it lies above every level. The huge negative one makes even level 0 due.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSceneInterstitial,
    ::testing::Values(InterstitialCase{"below", 1, 2, false, InterstitialCase::Watched},
                      InterstitialCase{"at", 2, 2, true, InterstitialCase::Watched},
                      InterstitialCase{"adFree", 3, 2, true, InterstitialCase::Refused},
                      InterstitialCase{"faulted", 4, 2, true, InterstitialCase::Faulted},
                      InterstitialCase{"hugeRemoteValue", 5, std::int64_t{1} << 40, false, InterstitialCase::Watched},
                      InterstitialCase{"hugeNegativeRemoteValue", 0, -(std::int64_t{1} << 40), true,
                                       InterstitialCase::Watched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScene, TheRemoteValueIsClampedIntoTheIntRange) {
    LevelFlowRig rig;
    rig.remote->values["interstitial_level"] = std::int64_t{1} << 33;  // narrowed, it would be 0
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    // With the largest int as the threshold, no level is ever high enough for an interstitial.
    EXPECT_EQ(scene->InterstitialLevel(), INT_MAX);
}

TEST(LevelScene, NextAfterTheLastLevelGoesToTheMenu) {
    LevelFlowRig rig;
    // Levels count from zero, so the highest index is one below their number.
    const int last = rig.levels->MaxLevel() - 1;
    LevelScene* scene = rig.StartLevel(last);
    ASSERT_NE(scene, nullptr);
    scene->View()->StateManager().Complete();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/Next"));
    // The last level lies above the threshold too, so the ad comes before the menu just as it does
    // before a next level.
    ASSERT_TRUE(rig.h.AdvanceUntil([&] { return rig.services.ads->HasPending(); }, 1));
    rig.services.ads->Answer({true, ""});
    ASSERT_TRUE(rig.WaitForMenu());
    // There is no level after this one, so the menu turns to the one just left.
    EXPECT_EQ(rig.Menu()->currentLevel, last);
    EXPECT_EQ(rig.Scene(), nullptr);
}

TEST(LevelScene, ALevelSceneWithoutItsComponentFallsBackToTheMenuAndUncovers) {
    LevelFlowRig rig;
    // The rig has already registered the real level scene under this name; this registration takes
    // its place and builds a canvas with no LevelScene on it.
    Engine::Runtime::Current().Scenes().RegisterScene(LevelScene::kSceneName,
                                                     [] { Engine::Ui::CreateCanvas("Canvas"); });
    // StartLevel would not do here, since it waits for a LevelScene that does not come and reports
    // a failure.
    Ovra::Utils::NoAwait([] { return SceneChange::OpenLevel(0, false, false); });
    ASSERT_TRUE(rig.WaitForMenu());
    EXPECT_EQ(rig.Menu()->currentLevel, 0);
    // A cover left closed would hide the menu, so falling back has to open it as well.
    EXPECT_FALSE(TransitionLayer::Instance().IsCovering());
}

TEST(LevelScene, ALevelSceneThatFailsToLoadFallsBackToTheMenuAndUncovers) {
    LevelFlowRig rig;
    // The error is thrown while the scene is being built, so the change fails in the load itself
    // and not in the search for the component afterwards.
    Engine::Runtime::Current().Scenes().RegisterScene(LevelScene::kSceneName,
                                                     [] { throw std::runtime_error("broken scene"); });
    Ovra::Utils::NoAwait([] { return SceneChange::OpenLevel(3, false, false); });
    ASSERT_TRUE(rig.WaitForMenu());
    EXPECT_EQ(rig.Menu()->currentLevel, 3);
    EXPECT_FALSE(TransitionLayer::Instance().IsCovering());
}

// The shield: a rewarded ad while the level view is paused.
struct ShieldCase {
    const char* name;
    enum { Watched, Refused, Faulted } answer;
    bool shield;
    // Null when no message is expected. A refusal shows the text that came with the answer, while
    // a fault shows a fixed text and not its own, here "bridge gone".
    const char* message;
};

class LevelSceneShield : public ::testing::TestWithParam<ShieldCase> {};

TEST_P(LevelSceneShield, ShieldOnlyForAWatchedAdAndTheLevelPlaysOn) {
    const ShieldCase& c = GetParam();
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Shield"));
    // The level is held from the tap on, before the ad has answered, so nothing can hit the
    // character while the ad runs.
    EXPECT_TRUE(scene->View()->IsPaused());
    EXPECT_TRUE(rig.h.IsShown("Canvas/BlockDialog"));
    switch (c.answer) {
        case ShieldCase::Watched: rig.services.ads->Answer({true, ""}); break;
        case ShieldCase::Refused: rig.services.ads->Answer({false, "No internet"}); break;
        case ShieldCase::Faulted: rig.services.ads->Fault("bridge gone"); break;
    }
    rig.Settle();
    EXPECT_EQ(rig.h.Find("Canvas/BlockDialog"), nullptr);
    Character* character = scene->View()->CharacterManager().GetCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->IsShieldEnabled(), c.shield);
    // Without a message the level goes on by itself; with one it waits until the player has closed
    // it.
    if (c.message != nullptr) {
        EXPECT_EQ(rig.h.Text("Canvas/InfoDialog/Layer/Content"), c.message);
        EXPECT_TRUE(scene->View()->IsPaused());  // until the message is closed
        ASSERT_TRUE(rig.h.Tap("Canvas/InfoDialog/Layer/Ok"));
        rig.h.Advance(0.3);
    }
    EXPECT_FALSE(scene->View()->IsPaused());
    // The same list is expected for all three answers: "use_shield" records the press of the
    // button, not the shield being granted.
    EXPECT_EQ(LevelResults(*rig.services.analytics), (std::vector<std::string>{"start", "use_shield"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSceneShield,
                         ::testing::Values(ShieldCase{"watched", ShieldCase::Watched, true, nullptr},
                                           ShieldCase{"refused", ShieldCase::Refused, false, "No internet"},
                                           ShieldCase{"faulted", ShieldCase::Faulted, false, "Failed to watch ad"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScene, LeavingDuringAPendingAdNeverTouchesTheOldScene) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Shield"));
    ASSERT_TRUE(rig.services.ads->HasPending());
    // Changes the scene directly while the ad is still open, because the pending answer must
    // outlast the level scene.
    Ovra::Utils::NoAwait([] { return SceneChange::OpenMenu(0, false); });
    ASSERT_TRUE(rig.WaitForMenu());
    // The answer arrives after the scene that asked for it has gone; from here on the scene
    // pointer must not be used.
    rig.services.ads->Answer({true, ""});
    // Gives whatever still waits for the answer the frames it needs to run, so that a late effect
    // would show in the checks below.
    rig.h.Advance(0.5);
    EXPECT_EQ(rig.Scene(), nullptr);
    EXPECT_EQ(rig.h.Find("Canvas/InfoDialog"), nullptr);
}

TEST(LevelScene, DurationCountsFromTheSceneIncludingThePause) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    rig.h.Advance(3);
    ASSERT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Resume"));
    rig.h.Advance(0.3);
    const float before = scene->Elapsed();
    // More than the 3 s spent in the pause dialog, so the pause is part of the count.
    EXPECT_GT(before, 3);
    scene->View()->StateManager().Complete();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    // Stays -1, and fails the first check below, when no event carries a duration. With several,
    // the last one counts.
    int duration = -1;
    for (const auto& e : rig.services.analytics->events)
        if (e.name == "track_level")
            if (const auto* v = e.parameters.Find("duration")) duration = std::stoi(Ovra::AnalyticsValueToText(*v));
    // The duration is in whole milliseconds and lies between two readings of the clock. If 3.4 s
    // had passed before the level was completed, it must be at least 3400; the upper bound is the
    // time elapsed by now, with 1 added because the cast cuts off the fraction.
    EXPECT_GE(duration, static_cast<int>(before * 1000));
    EXPECT_LT(duration, static_cast<int>(scene->Elapsed() * 1000) + 1);
}

TEST(LevelScene, TheChestLeadsToTheLuckyWheelWhichCreditsOnce) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    scene->View()->StateManager().Complete();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    // Taken after the level's own coins are in, so the difference below comes from the wheel
    // alone.
    const int before = Coins(rig);
    ASSERT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/ChestLayer/Chest"));
    rig.services.ads->Answer({true, ""});
    rig.h.Advance(0.1);
    auto* wheel = rig.h.Find("Canvas/LuckyWheelDialog")->GetComponent<LuckyWheelDialog>();
    ASSERT_NE(wheel, nullptr);
    // Replaced before the wheel draws; the draw then returns the lower end of its range instead of
    // a random segment.
    wheel->Random = [](int lo, int) { return lo; };  // draw 0: segment 0, 10 coins
    EXPECT_FALSE(rig.h.IsShown("Canvas/LevelCompletedDialog/Layer/ChestLayer"));
    rig.h.Advance(3.5);
    EXPECT_EQ(Coins(rig), before + 10);
    ASSERT_TRUE(rig.h.Tap("Canvas/LuckyWheelDialog/Layer/FinishLayer/Ok"));
    rig.h.Advance(0.5);
    EXPECT_EQ(rig.h.Find("Canvas/LuckyWheelDialog"), nullptr);
    // Closing the wheel adds nothing more: the prize was credited when the spin ended.
    EXPECT_EQ(Coins(rig), before + 10);
    // The completed dialog is still there underneath.
    EXPECT_TRUE(rig.h.IsShown("Canvas/LevelCompletedDialog/Layer/Next"));
}

}  // namespace
}  // namespace Ruskel

namespace Ruskel {
namespace {

// A banner that the test shows and hides.
class BannerAds final : public Ovra::ObserverManager<AdObserver>, public virtual IAdsManager {
public:
    // The tasks of this service are complete when they are returned, so a caller never has to wait
    // for them.
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    bool IsBannerAdLoaded() const override { return loaded; }
    bool IsBannerAdVisible() const override { return visible; }
    // The new state is stored before the observers are told, so one that asks IsBannerAdVisible
    // from its callback gets the new value. Observers that left the callback unset are passed
    // over.
    void SetBannerAdVisible(bool v) override {
        visible = v;
        DispatchEvent([v](const AdObserver& o) {
            if (o.BannerVisibilityChanged) o.BannerVisibilityChanged(v);
        });
    }
    // Width and height; the second is what the test expects as the height of the bottom strip.
    std::pair<float, float> BannerAdSize() const override { return {320, 150}; }
    Engine::Task<AdAnswer> ShowInterstitialAd() override { return Engine::FromResult(AdAnswer{true, ""}); }
    Engine::Task<AdAnswer> ShowRewardedAd() override { return Engine::FromResult(AdAnswer{true, ""}); }
    bool loaded = true, visible = false;
};

TEST(LevelSceneBanner, TheBottomStripFollowsTheBannersVisibility) {
    LevelFlowRig rig;
    auto ads = std::make_shared<BannerAds>();
    // Takes the place of the rig's scripted ads, and has to do so before the level starts so that
    // the scene finds this service.
    Ovra::ServiceLocator::Provide<IAdsManager>(ads);
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    // The banner is loaded but hidden, and a hidden banner takes no space.
    EXPECT_EQ(scene->BottomHeight(), 0);
    ads->SetBannerAdVisible(true);
    // No frame passes between the call and the check: the scene follows within the callback.
    EXPECT_EQ(scene->BottomHeight(), 150);
    ads->SetBannerAdVisible(false);
    EXPECT_EQ(scene->BottomHeight(), 0);
}

TEST(LevelSceneResults, AResultOutsideItsEnumIsRejectedAfterThePauseIsLifted) {
    LevelFlowRig rig;
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    // Paused by hand, with no dialog open, so that the handler can be called directly and its
    // effect on the pause seen.
    scene->View()->SetPaused(true);
    // Caught by hand because the text of the error is checked as well as its type.
    try {
        scene->OnPauseResult(static_cast<PauseDialog::Result>(7));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid dialog result: 7");
    }
    // The pause is lifted before the value is examined, so even a rejected result does not leave
    // the level standing still.
    EXPECT_FALSE(scene->View()->IsPaused());
    // The values lie outside their enums, above them and, with -1, below, so a handler has to
    // reject both sides of the range.
    EXPECT_THROW(scene->OnReviveResult(static_cast<ReviveDialog::Result>(2)), std::out_of_range);
    EXPECT_THROW(scene->OnLevelCompletedResult(static_cast<LevelCompletedDialog::Result>(-1)), std::out_of_range);
    EXPECT_THROW(scene->OnLevelFailedResult(static_cast<LevelFailedDialog::Result>(9)), std::out_of_range);
}

}  // namespace
}  // namespace Ruskel
