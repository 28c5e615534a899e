#include "game/world/input/default_controller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/input/keyboard_input_detector.h"
#include "game/world/state/dash_action.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

// The rig's activities run the rig's controller with its scripted detector in every step.
class ControllerTest : public LevelRig {
protected:
    // Steps that fill the single-precision sum of steps up to `seconds` (the cooldown compares sums).
    static int StepsFor(float seconds) {
        int n = 0;
        for (float sum = 0; sum < seconds; sum += kStep) ++n;
        return n;
    }
};

TEST_F(ControllerTest, NoMoveBeforeTheCooldownHasPassedSinceTheStart) {
    Character& c = Spawn({0, 0});
    detector->held = MoveDirection::Right;
    const int cooldownSteps = StepsFor(config.CharacterMovementCooldown());
    Steps(cooldownSteps - 1);
    EXPECT_EQ(detector->asks, 0);  // the detector is not even asked during the cooldown
    EXPECT_TRUE(c.IsStopped());
    Steps(1);
    EXPECT_EQ(detector->asks, 1);
    EXPECT_FALSE(c.IsStopped());
    EXPECT_EQ(state.Actions().size(), 1u);
    EXPECT_FLOAT_EQ(controller->Elapsed(), 0);
}

TEST_F(ControllerTest, ASwipeDuringTheCooldownIsLostAndTheNextOneAfterItDashes) {
    Character& c = Spawn({3, 3});
    const int cooldown = StepsFor(config.CharacterMovementCooldown());
    Steps(cooldown);
    detector->held = MoveDirection::Left;  // a one-step swipe
    Steps(1);
    detector->held.reset();
    ASSERT_EQ(state.Actions().size(), 1u);
    c.Stop();

    detector->held = MoveDirection::Down;  // during the cooldown
    Steps(1);
    detector->held.reset();
    Steps(cooldown);
    EXPECT_EQ(state.Actions().size(), 1u);
    EXPECT_TRUE(c.IsStopped());

    detector->held = MoveDirection::Up;  // after it
    Steps(1);
    detector->held.reset();
    EXPECT_EQ(state.Actions().size(), 2u);
    EXPECT_EQ(c.GetDirection(), MoveDirection::Up);
}

TEST_F(ControllerTest, InputInsideTheCooldownWindowIsDroppedNotQueued) {
    Character& c = Spawn({3, 3});
    // An accepted move resets the elapsed time...
    Steps(StepsFor(config.CharacterMovementCooldown()));
    detector->held = MoveDirection::Left;
    Steps(1);
    ASSERT_EQ(state.Actions().size(), 1u);
    detector->held.reset();
    c.Stop();  // as if a wall stopped it at once
    // ...a swipe in the next step is inside the cooldown: dropped.
    detector->held = MoveDirection::Down;
    Steps(1);
    detector->held.reset();
    Steps(StepsFor(config.CharacterMovementCooldown()) + 2);
    EXPECT_EQ(state.Actions().size(), 1u);
    EXPECT_TRUE(c.IsStopped());
}

// The keyboard's short taps (down and up between two steps) are moves, but one made during the
// cooldown is dropped at the end of its step, not kept for the first step after the cooldown.
TEST_F(ControllerTest, AKeyTapDuringTheCooldownIsDroppedAndOneAfterItDashes) {
    Character& c = Spawn({3, 3});
    std::uint64_t rightPresses = 0;
    DefaultController keyboard(std::make_shared<KeyboardInputDetector>(
        [](Engine::Key) { return false; },
        [&rightPresses](Engine::Key key) { return key == Engine::Key::Right ? rightPresses : 0; }));
    const int cooldown = StepsFor(config.CharacterMovementCooldown());
    ++rightPresses;
    for (int step = 0; step < cooldown; ++step) keyboard.Process(c, kStep);
    EXPECT_TRUE(state.Actions().empty());
    ++rightPresses;
    keyboard.Process(c, kStep);
    ASSERT_EQ(state.Actions().size(), 1u);
    keyboard.Process(c, kStep);
    EXPECT_EQ(state.Actions().size(), 1u);
}

TEST_F(ControllerTest, ARefusedDashKeepsTheElapsedTimeSoTheNextDirectionIsTriedAtOnce) {
    Character& c = Spawn({3, 3});
    Steps(StepsFor(config.CharacterMovementCooldown()));
    ASSERT_TRUE(c.Dash(MoveDirection::Up, 1));  // moving on its own: every push is refused
    detector->held = MoveDirection::Left;
    const int asked = detector->asks;
    Steps(3);
    EXPECT_TRUE(state.Actions().empty());
    EXPECT_EQ(detector->asks, asked + 3);  // asked at every step: the refusals did not restart the cooldown
    c.Stop();
    Steps(1);
    EXPECT_EQ(state.Actions().size(), 1u);
}

// A hit rollback rewinds the move while its key is still held (or its swipe still moving): that input
// makes no further move; a step without input ends it, and the next direction moves again.
TEST_F(ControllerTest, AfterARollbackTheInputOfTheRewoundMoveMustEndFirst) {
    Character& c = Spawn({3, 3});
    const int cooldown = StepsFor(config.CharacterMovementCooldown());
    Steps(cooldown);
    detector->held = MoveDirection::Left;
    Steps(1);
    ASSERT_EQ(state.Actions().size(), 1u);
    c.Stop();
    state.ResetTriggered();  // what the rollback does before it undoes the dash

    Steps(cooldown * 3);
    EXPECT_EQ(state.Actions().size(), 1u);
    EXPECT_TRUE(c.IsStopped());

    detector->held.reset();
    Steps(1);
    detector->held = MoveDirection::Up;
    Steps(1);
    EXPECT_EQ(state.Actions().size(), 2u);
    EXPECT_EQ(c.GetDirection(), MoveDirection::Up);
}

// Before the first move of an attempt IsTriggered is false too, and a held key moves at once.
TEST_F(ControllerTest, AHeldKeyMovesAtTheStartOfAnAttempt) {
    Character& c = Spawn({3, 3});
    detector->held = MoveDirection::Right;
    Steps(StepsFor(config.CharacterMovementCooldown()));
    EXPECT_FALSE(c.IsStopped());
}

TEST_F(ControllerTest, ADisabledControllerNeitherMovesNorCountsTime) {
    Character& c = Spawn({0, 0});
    controller->SetEnabled(false);
    detector->held = MoveDirection::Up;
    Steps(30);
    EXPECT_EQ(detector->asks, 0);
    EXPECT_FLOAT_EQ(controller->Elapsed(), 0);
    controller->SetEnabled(true);
    Steps(StepsFor(config.CharacterMovementCooldown()));
    EXPECT_FALSE(c.IsStopped());
}

TEST_F(ControllerTest, TheTutorialGatePassesOnlyTheRequiredDirection) {
    Character& c = Spawn({3, 3});
    int updates = 0;
    bool complete = false;
    auto gated = std::make_shared<ScriptedDetector>();
    DefaultController tutorial(gated, TutorialController{[&] { return complete; }, [] { return MoveDirection::Up; },
                                                         [&] { ++updates; }});
    const float wait = config.CharacterMovementCooldown();
    gated->held = MoveDirection::Left;
    tutorial.Process(c, wait);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(state.Actions().empty());
    gated->held = MoveDirection::Up;
    tutorial.Process(c, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(state.Actions().size(), 1u);

    // Once complete, any direction passes and the step is not updated.
    c.Stop();
    complete = true;
    gated->held = MoveDirection::Down;
    tutorial.Process(c, wait);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(state.Actions().size(), 2u);
}

}  // namespace
}  // namespace Ruskel::Testing
