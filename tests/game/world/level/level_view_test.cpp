/*
 * Drives a LevelView through loading, building, play, failure, revival and reset on the headless
 * rig. A test writes a level as token rows, loads it, queues swipes and then runs frames on the
 * virtual clock until the view reaches the expected state. Results are read from the view's state
 * and counters, from the event names the rig's observer collects and from the sounds its audio
 * service records. Tests that need a special stage call MakeView before Load, because Load makes a
 * default one when there is none. Level files are written to disk just where loading by number is
 * tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/camera/camera_rig.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/log/log.h"
#include "game/world/entity/updater.h"
#include "game/world/guns/bullet.h"
#include "game/world/input/controller.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/dot.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/state/default_state_manager.h"
#include "game/world/tuning/camera_adaptor.h"
#include "level_view_rig.h"
#include "tests/support/temp_dir.h"

namespace Ruskel::LevelViewTesting {
namespace {

using State = LevelView::State;

// ---- loading ----

// A resource root of its own, holding the given level files.
class TempResources {
public:
    // Creates the folders first, since opening an ofstream does not create them, and then makes
    // this folder the root for level lookups.
    TempResources() {
        std::filesystem::create_directories(root_.Path() / "Prefabs" / "Levels");
        Engine::Resources::SetRoot(root_.Path());
    }
    // Runs before `root_` is destroyed, so the root is given up while the folder still exists. An
    // instance is local to its test, which means the root is also gone before the rig tears down
    // the stage.
    ~TempResources() { Engine::Resources::SetRoot({}); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_.Path() / "Prefabs" / "Levels" / (name + ".json")) << text;
    }

private:
    Engine::Testing::TempDir root_;
};

class LevelViewLoading : public LevelViewRig {};

// Loads two levels into one view, index 0 as Level001 and index 41 as Level042, to show that the
// second replaces the first.
TEST_F(LevelViewLoading, LevelNumbersAreZeroBasedAndNamedWithThreeDigits) {
    TempResources resources;
    resources.Write("Level001", LevelText({"# # # #", "# S E #", "# # # #"}));
    resources.Write("Level042", LevelText({"# # # # #", "# S . E #", "# # # # #"}));
    MakeView();

    EXPECT_TRUE(view->LoadLevel(0));
    EXPECT_EQ(view->LevelName(), "Prefabs/Levels/Level001");
    // The start is in the second column, and columns count from zero in the world, so x is 1.
    EXPECT_EQ(HeroPosition().x, 1.0f);

    EXPECT_TRUE(view->LoadLevel(41));
    EXPECT_EQ(view->LevelName(), "Prefabs/Levels/Level042");
    EXPECT_TRUE(view->IsLevelLoaded());
    ASSERT_NE(Hero(), nullptr);
    // One character after two loads shows that the first level's character was removed.
    EXPECT_EQ(view->CharacterManager().Characters().size(), 1u);
}

TEST_F(LevelViewLoading, AMissingLevelIsReportedByFileAndDoesNotStart) {
    TempResources resources;
    resources.Write("Level001", LevelText({"# # # #", "# S E #", "# # # #"}));
    MakeView();
    // A good level is loaded first so that the failing load has something to clear away.
    ASSERT_TRUE(view->LoadLevel(0));
    ASSERT_FALSE(view->EntityManager().Entities().empty());

    Engine::LogCapture log;
    // Index 7 asks for Level008, which was not written.
    EXPECT_FALSE(view->LoadLevel(7));
    EXPECT_TRUE(log.Contains("Prefabs/Levels/Level008.json"));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_NE(view->LoadError().find("Prefabs/Levels/Level008.json"), std::string::npos);
    EXPECT_FALSE(view->IsLevelLoaded());
    // The old level is gone and no new one stands: no character, nothing to play.
    EXPECT_TRUE(view->EntityManager().Entities().empty());
    EXPECT_EQ(Hero(), nullptr);
    Frames(120);
    // The state stays Playing even with no level standing, so it does not tell whether there is
    // one; IsLevelLoaded does.
    EXPECT_EQ(view->GetState(), State::Playing);
    EXPECT_TRUE(events.empty());

    // Resetting an unloaded level builds nothing.
    view->ResetLevel();
    EXPECT_TRUE(view->EntityManager().Entities().empty());
}

TEST_F(LevelViewLoading, AMalformedLevelFileNamesFileRowAndColumn) {
    TempResources resources;
    // "?" is not a token of the main tile set. It is the third token of the second row, and the
    // position must survive into the view's own error text.
    resources.Write("Level003", LevelText({"# # # #", "# S ? #", "# # # #"}));
    MakeView();
    Engine::LogCapture log;
    EXPECT_FALSE(view->LoadLevel(2));
    EXPECT_NE(view->LoadError().find("Level003.json"), std::string::npos) << view->LoadError();
    EXPECT_NE(view->LoadError().find("row 2"), std::string::npos) << view->LoadError();
    EXPECT_NE(view->LoadError().find("column 3"), std::string::npos) << view->LoadError();
    EXPECT_TRUE(log.Contains("Level003.json"));
    EXPECT_EQ(Hero(), nullptr);
}

TEST_F(LevelViewLoading, ATemplateWithoutATileMapIsRefused) {
    MakeView();
    Engine::LogCapture log;
    // Templates are passed in directly here, so no resource folder is needed. A null template and
    // an object without a tile map are each refused with one logged error, which makes the two
    // counted below.
    EXPECT_FALSE(view->LoadLevelTemplate(nullptr, "Nothing"));
    EXPECT_FALSE(view->LoadLevelTemplate(Engine::Object::Create("Bare"), "Bare"));
    EXPECT_NE(view->LoadError().find("Bare"), std::string::npos);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_FALSE(view->IsLevelLoaded());
}

// ---- building ----

class LevelViewBuilding : public LevelViewRig {};

struct StartCase {
    const char* token;
    MoveDirection direction;
};

// Combines the rig with a test parameter, so each start token gets a stage and runtime of its own.
class LevelViewStart : public LevelViewRig, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelViewStart, TheCharacterFacesTheStartTileAngleMinus90) {
    const std::string start = GetParam().token;
    ASSERT_TRUE(Load({"# # # # #", "# . . . #", "# . " + start + " . #", "# . . . #", "# # # # #"}));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(view->CharacterManager().Direction(), GetParam().direction);
    // The start sits in the middle of a 5 by 5 level, and so at (2, 2) whichever way it is turned.
    EXPECT_EQ(HeroPosition().x, 2.0f);
    EXPECT_EQ(HeroPosition().y, 2.0f);
    // The skin comes from the rig's fixed skin service and is not part of the level.
    EXPECT_EQ(Hero()->IconIndex(), static_cast<int>(Skin::Koala));
}

// The facing is the tile's angle less 90 degrees, counted counterclockwise from the right: S gives
// -90, down; S@90 gives 0, right; S@180 gives 90, up; S@270 gives 180, left.
INSTANTIATE_TEST_SUITE_P(Angles, LevelViewStart,
                         ::testing::Values(StartCase{"S", MoveDirection::Down}, StartCase{"S@90", MoveDirection::Right},
                                           StartCase{"S@180", MoveDirection::Up}, StartCase{"S@270", MoveDirection::Left}));

// Loads twice into the same view, so a counter that was not cleared between builds would show 2
// instead of 0 at the end.
TEST_F(LevelViewBuilding, CountsTheDotsOfEachBuild) {
    ASSERT_TRUE(Load({"# # # # # #", "# S o o E #", "# # # # # #"}));
    EXPECT_EQ(view->TotalDots(), 2);
    ASSERT_TRUE(Load({"# # # #", "# S E #", "# # # #"}));
    EXPECT_EQ(view->TotalDots(), 0);
}

TEST_F(LevelViewBuilding, TheOverriddenCoinSpawnRateIsAPercentage) {
    // Draws for the four dot tiles in scan order: below 0.25 makes a coin.
    auto draws = std::make_shared<std::vector<float>>(std::vector<float>{0.2f, 0.3f, 0.24f, 0.26f});
    // The draws sit behind a shared pointer, so copies of this callback consume one common list
    // and the lambda can shorten it without being mutable. Once the list is empty it answers 1.0,
    // which is not below the rate and leaves a tile as a dot.
    auto random = [draws](float lo, float hi) {
        EXPECT_EQ(lo, 0.0f);
        EXPECT_FLOAT_EQ(hi, 1.0f);
        const float value = draws->empty() ? 1.0f : draws->front();
        if (!draws->empty()) draws->erase(draws->begin());
        return value;
    };
    DefaultConfigManager::Values tuning = TestTuning();
    tuning.overrideCoinSpawnRate = true;
    // 25 means a rate of 0.25. The draws 0.2 and 0.24 fall below it and make coins, while 0.3 and
    // 0.26 leave dots, hence two of each.
    tuning.coinSpawnRate = 25;
    MakeView(tuning, random);
    ASSERT_TRUE(Load({"# # # # # # # #", "# S o o o o E #", "# # # # # # # #"}));
    EXPECT_EQ(view->TotalDots(), 2);
    EXPECT_EQ(view->EntityManager().FindEntities<Coin>().size(), 2u);
}

TEST_F(LevelViewBuilding, WithoutOverrideTheBoosterAndSkinDecideTheCoinSpawnRate) {
    // Takes the place of the rig's booster service before the stage is made. The rig's second
    // value of 0.0 leaves the dot tiles as dots in the other tests; with 1.0 both become coins and
    // no dot is left to count.
    Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(3.0, 1.0));
    MakeView();
    ASSERT_TRUE(Load({"# # # # # #", "# S o o E #", "# # # # # #"}));
    EXPECT_EQ(view->TotalDots(), 0);
    EXPECT_EQ(view->EntityManager().FindEntities<Coin>().size(), 2u);
}

TEST_F(LevelViewBuilding, ARestartReusesThePooledEntitiesAndKeepsOneCharacter) {
    ASSERT_TRUE(Load({"# # # # # # #", "# S c o * E #", "# # # # # # #"}));
    const std::size_t entities = view->EntityManager().Entities().size();
    // Read after the first build, so it marks how many instances one full level needed.
    const int made = stage->Creator().NextInstanceId();
    for (int i = 0; i < 3; ++i) {
        view->ResetLevel();
        EXPECT_EQ(view->EntityManager().Entities().size(), entities);
        EXPECT_EQ(view->CharacterManager().Characters().size(), 1u);
        ASSERT_NE(Hero(), nullptr);
        EXPECT_TRUE(Hero()->IsAlive());
    }
    // The next id has not moved after three rebuilds, so they were served from the pool without
    // creating an instance.
    EXPECT_EQ(stage->Creator().NextInstanceId(), made);
}

TEST_F(LevelViewBuilding, AResetRemovesGunsTogetherWithTheirBullets) {
    ASSERT_TRUE(Load({"# # # # # #", "# . . . . #", "# . . . . #", "# . . . . #", "# . G . . #", "# S . . . #", "# # # # # #"}));
    // The gun holds its fire until the character's first move, so a swipe is needed before a
    // bullet can appear.
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return !view->EntityManager().FindEntities<Bullet>().empty(); }, 3));
    view->ResetLevel();
    EXPECT_TRUE(view->EntityManager().FindEntities<Bullet>().empty());
    // Entities left after the reset must belong to the new build; one that died with the old level
    // must not remain in the list.
    for (Entity* entity : view->EntityManager().Entities()) EXPECT_TRUE(entity->IsAlive());
    // The rebuilt level waits for the first move again.
    Frames(120);
    EXPECT_TRUE(view->EntityManager().FindEntities<Bullet>().empty());
}

TEST_F(LevelViewBuilding, TheCameraFollowsTheCharacterAndLosesItsBoundaryAtEachReset) {
    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>();
    auto& rig = cameraObject->AddComponent<Engine::CameraRig>();
    // The view has to be made here with the rig, because Load would otherwise make one without it.
    MakeView(TestTuning(), {}, &rig);
    ASSERT_TRUE(Load({"# # # # #", "# S . E #", "# # # # #"}));
    ASSERT_NE(view->Camera(), nullptr);
    // One frame is run before the camera's target is checked.
    Frames(1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(rig.HasCameraTarget(Hero()->GetTransform()));
    // Setting a boundary installs a hook on the rig. The reset has to take it off again, or the
    // limits of one attempt would carry over into the next.
    view->Camera()->SetBoundary(5, 3);
    EXPECT_TRUE(rig.HasPositionDeltaHook(*view->Camera()));
    view->ResetLevel();
    EXPECT_FALSE(rig.HasPositionDeltaHook(*view->Camera()));
}

TEST_F(LevelViewBuilding, WithoutAGivenRigTheScenesRigIsUsedIfThereIsOne) {
    MakeView();
    EXPECT_EQ(view->Camera(), nullptr);
    // `view` points into the stage, so it is cleared together with it and does not dangle until
    // the next MakeView sets it.
    stage.reset();
    view = nullptr;
    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<Engine::CameraRig>();
    // No rig is passed this time either; the camera must come from the one now present in the
    // scene.
    MakeView();
    EXPECT_NE(view->Camera(), nullptr);
}

// ---- the outcome ----

class LevelViewOutcome : public LevelViewRig {};

TEST_F(LevelViewOutcome, CompletionIsReportedAfterTheEndDelayOfFrameTime) {
    ASSERT_TRUE(Load({"# # # #", "# S E #", "# # # #"}));
    Swipe(MoveDirection::Right);
    // Frames of 0.5 s against an end delay of 1.5 s.
    Frames(1, 0.5f);
    ASSERT_EQ(events, std::vector<std::string>{"LevelCompleting"});
    EXPECT_EQ(view->GetState(), State::Completing);
    EXPECT_EQ(Sounds(Audio::Goal), 1);
    // The character is gone as soon as completion begins, not when it is reported.
    EXPECT_EQ(Hero(), nullptr);
    Frames(1, 0.5f);
    EXPECT_EQ(view->GetState(), State::Completing);
    Frames(1, 0.5f);
    EXPECT_EQ(view->GetState(), State::Completed);
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleting", "LevelCompleted"}));
    // Further frames must not repeat the report.
    Frames(10, 0.5f);
    EXPECT_EQ(Count("LevelCompleted"), 1);
}

TEST_F(LevelViewOutcome, PickupsAreCountedAndCoinsReported) {
    ASSERT_TRUE(Load({"# # # # # # # #", "# S c o * o E #", "# # # # # # # #"}));
    // The "c" tile is a coin from the start and does not count as a dot, so the total is the two
    // "o" tiles.
    EXPECT_EQ(view->TotalDots(), 2);
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Completed; }));
    EXPECT_EQ(Count("CoinCollected"), 1);
    EXPECT_EQ(view->CollectedDots(), 2);
    EXPECT_EQ(view->CollectedStars(), 1);
    // Collecting does not lower the total, so collected and total can be compared at the end.
    EXPECT_EQ(view->TotalDots(), 2);
}

// Pauses twice, once before the first move and once during the end delay, since the world and the
// delay timer both have to stand still.
TEST_F(LevelViewOutcome, WhilePausedNeitherTheWorldNorTheTimersAdvance) {
    ASSERT_TRUE(Load({"# # # # # # # #", "# S . . . . E #", "# # # # # # # #"}));
    view->SetPaused(true);
    Swipe(MoveDirection::Right);
    Frames(300);
    EXPECT_EQ(HeroPosition().x, 1.0f);
    EXPECT_EQ(swipes->queue.size(), 1u);  // the controller never asked
    view->SetPaused(false);
    // The swipe queued during the pause was kept and is what carries the character to the exit
    // now.
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Completing; }));
    view->SetPaused(true);
    Frames(300);
    EXPECT_EQ(view->GetState(), State::Completing);
    view->SetPaused(false);
    // The division is cut down to whole steps, and the extra step makes up for the lost fraction
    // so that the full 1.5 s has passed.
    Frames(static_cast<int>(1.5f / kStep) + 1);
    EXPECT_EQ(view->GetState(), State::Completed);
}

TEST_F(LevelViewOutcome, AFailureIsReportedAfterTheEndDelay) {
    ASSERT_TRUE(Load({"# # # # # #", "# S . . ^ #", "# # # # # #"}));
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Failing; }));
    EXPECT_EQ(events, std::vector<std::string>{"LevelFailing"});
    EXPECT_EQ(Sounds(Audio::Die), 1);
    // As with completion, the character is removed when the failure begins and not when it is
    // reported.
    EXPECT_EQ(Hero(), nullptr);
    // The limit of 1.6 s leaves little room beyond the end delay of 1.5 s, so a report that came
    // much later would fail here.
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Failed; }, 1.6f));
    EXPECT_EQ(events, (std::vector<std::string>{"LevelFailing", "LevelFailed"}));
}

// The star lies on the way to the spike, so it is collected during the dash that is later rolled
// back. This separates what the rollback restores from what it keeps.
TEST_F(LevelViewOutcome, AReviveAfterTheFailureBringsTheCharacterBackAfterASecond) {
    ASSERT_TRUE(Load({"# # # # # # #", "# S . * . ^ #", "# # # # # # #"}));
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Failed; }));
    EXPECT_EQ(view->CollectedStars(), 1);

    ASSERT_TRUE(view->Revive());
    EXPECT_EQ(view->GetState(), State::Reviving);
    EXPECT_FALSE(view->Revive());  // once
    // A second of unpaused frames: a pause in between does not count.
    Frames(30);
    view->SetPaused(true);
    Frames(120);
    view->SetPaused(false);
    EXPECT_EQ(view->GetState(), State::Reviving);
    EXPECT_EQ(Hero(), nullptr);
    Frames(31);
    EXPECT_EQ(view->GetState(), State::Playing);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Sounds(Audio::Revive), 1);
    // The rollback undid the fatal dash: the character stands where it began, at rest.
    EXPECT_EQ(HeroPosition().x, 1.0f);
    EXPECT_TRUE(Hero()->IsStopped());
    EXPECT_FALSE(view->StateManager().IsEnded());
    // The position goes back to the start of the dash, but the star stays counted.
    EXPECT_EQ(view->CollectedStars(), 1);
    // Still the one report from before the revival; coming back does not raise another.
    EXPECT_EQ(Count("LevelFailed"), 1);
}

TEST_F(LevelViewOutcome, AReviveWhileFailingSkipsTheFailedReport) {
    ASSERT_TRUE(Load({"# # # # # #", "# S . . ^ #", "# # # # # #"}));
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Failing; }));
    // The revival is asked for during the end delay, so it must also stop the pending failure
    // report.
    ASSERT_TRUE(view->Revive());
    // Long enough for both the end delay and the revival's second to run out, so a report that was
    // still pending would show up.
    Frames(300);
    EXPECT_EQ(view->GetState(), State::Playing);
    EXPECT_EQ(Count("LevelFailed"), 0);
    EXPECT_NE(Hero(), nullptr);
}

// Asks for a revival while playing, completing and completed; it has to be refused in these three
// states without side effects.
TEST_F(LevelViewOutcome, AReviveWithoutAFailureIsRefused) {
    ASSERT_TRUE(Load({"# # # #", "# S E #", "# # # #"}));
    EXPECT_FALSE(view->Revive());  // playing
    EXPECT_EQ(view->GetState(), State::Playing);
    // Longer than the second a revival takes, so one started by mistake would have added a second
    // character by now.
    Frames(120);
    EXPECT_EQ(view->CharacterManager().Characters().size(), 1u);

    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Completing; }));
    EXPECT_FALSE(view->Revive());
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Completed; }));
    EXPECT_FALSE(view->Revive());
    // Gives a wrongly started revival time to act; the level must stay completed, with no
    // character and no revive sound.
    Frames(120);
    EXPECT_EQ(view->GetState(), State::Completed);
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_EQ(Sounds(Audio::Revive), 0);
}

TEST_F(LevelViewOutcome, AResetWhileFailingStartsAFreshAttempt) {
    ASSERT_TRUE(Load({"# # # # # # #", "# S o * o ^ #", "# # # # # # #"}));
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Failing; }));
    EXPECT_EQ(view->CollectedDots(), 2);
    EXPECT_EQ(view->CollectedStars(), 1);

    // The end delay of the failed attempt is still running here. The reset must drop it, or the
    // fresh attempt would be reported as failed a moment later.
    view->ResetLevel();
    EXPECT_EQ(view->GetState(), State::Playing);
    EXPECT_EQ(view->CollectedDots(), 0);
    EXPECT_EQ(view->CollectedStars(), 0);
    // The total is counted anew by the rebuild and not added to the old one, so it is 2 and not 4.
    EXPECT_EQ(view->TotalDots(), 2);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(HeroPosition().x, 1.0f);
    // Outlasts the dropped delay, so a leftover timer would have fired by the end of these frames.
    Frames(300);
    EXPECT_EQ(Count("LevelFailed"), 0);
    EXPECT_EQ(view->GetState(), State::Playing);
}

// ---- the shield and the simulation switches ----

TEST_F(LevelViewOutcome, TheShieldNeedsACharacterInPlay) {
    ASSERT_TRUE(Load({"# # # #", "# S E #", "# # # #"}));
    // The shield is available before the first move; a character standing in the level is enough.
    view->UseShield();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->IsShieldEnabled());
    Swipe(MoveDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == State::Completing; }));
    view->UseShield();  // no character: nothing
    EXPECT_EQ(Hero(), nullptr);
}

// The spike that ends the level in the failure tests costs just the shield here. The character is
// back where the dash began, the state stays Playing and no event is raised.
TEST_F(LevelViewOutcome, ASpikeHitWithTheShieldUpIsNoFailure) {
    ASSERT_TRUE(Load({"# # # # # #", "# S . . ^ #", "# # # # # #"}));
    view->UseShield();
    Swipe(MoveDirection::Right);
    Frames(120);
    EXPECT_EQ(view->GetState(), State::Playing);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_FALSE(Hero()->IsShieldEnabled());
    EXPECT_EQ(HeroPosition().x, 1.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelViewOutcome, PauseAndResumeSimulationReachEveryUpdater) {
    ASSERT_TRUE(Load({"# # # # # #", "# S c o E #", "# # # # # #"}));
    // The callbacks below record positions in this list, so it is fetched once and kept, giving
    // the same order for registering and comparing.
    const auto& updaters = view->EntityManager().FindComponents<Updater>();
    ASSERT_FALSE(updaters.empty());
    std::vector<int> paused, resumed;
    for (std::size_t i = 0; i < updaters.size(); ++i) {
        updaters[i]->OnPause([&paused, i] { paused.push_back(static_cast<int>(i)); });
        updaters[i]->OnResume([&resumed, i] { resumed.push_back(static_cast<int>(i)); });
    }
    view->PauseSimulation();
    view->ResumeSimulation();
    std::vector<int> lastFirst;
    // Both calls are expected to run from the last updater to the first; with three updaters that
    // is 2, 1, 0. The index is unsigned, so the loop tests it before lowering it and stops at 0
    // without wrapping around.
    for (std::size_t i = updaters.size(); i-- > 0;) lastFirst.push_back(static_cast<int>(i));
    EXPECT_EQ(paused, lastFirst);
    EXPECT_EQ(resumed, lastFirst);
}

}  // namespace
}  // namespace Ruskel::LevelViewTesting
