/*
 * Follows a spike trap through its cycle: idle, armed by a character's touch, peeking but
 * harmless, lethal, then hidden and idle again. The fixture places one trap at (3, 0), and the
 * tests either dash a character into it or call its trigger handler directly when the exact moment
 * of entry matters. Arming depends on the player having moved, a flag that a hit rollback clears,
 * so a trap can be armed after a rollback only once there has been another move.
 */
#include "game/world/traps/spike_trap.h"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/state/hit_rollback.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::MoveDirection;
using Ruskel::SpikeTrap;

class SpikeTrapTest : public ContentRig {
protected:
    // A reference member has to be bound in the initialiser list; the rig is a base class and is
    // already built when Spawn is called here.
    SpikeTrapTest() : trap(Spawn<SpikeTrap>(3, 0)) {}

    // Visibility and danger are read from different components because they change at different
    // times: during the peek the renderer is on while the collider is still off.
    bool SpikesShown() const {
        return trap.GetObject().FindChild("Spikes")->GetComponent<Engine::SpriteRenderer>()->IsEnabled();
    }
    bool SpikesLethal() const {
        return trap.GetObject().FindChild("Spikes")->GetComponent<Engine::Collider2D>()->IsEnabled();
    }
    // The character's body touching the trap's cell, as the physics reports it.
    void Touch(Ruskel::Character& character) {
        // Calling the handler directly lets a test choose the moment of entry without steering a
        // character into the cell.
        trap.OnTriggerEnter2D(*character.GetObject().GetComponent<Engine::Collider2D>());
    }
    // A character standing elsewhere after a first move, so that IsTriggered holds.
    Ruskel::Character& MovedCharacter() {
        // Row 5 keeps the character clear of the trap on row 0, so the only contacts are those
        // made through Touch. It ends at rest, ready for another dash.
        Wall(-3, 5);
        Ruskel::Character& character = PushCharacter(0, 5);
        EXPECT_TRUE(Dash(MoveDirection::Left));
        EXPECT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));
        return character;
    }

    float activation() const { return config.SpikeTrapActivationDuration(); }
    float appear() const { return config.SpikeTrapAppearDuration(); }

    SpikeTrap& trap;
};

TEST_F(SpikeTrapTest, IsIdleAndHiddenWhenAdded) {
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(trap.IsActivating());
    EXPECT_FALSE(SpikesShown());
    EXPECT_FALSE(SpikesLethal());
}

TEST_F(SpikeTrapTest, BeforeTheFirstMoveTheCharacterDoesNotArmIt) {
    ASSERT_FALSE(state.IsTriggered());
    PushCharacter(3, 0);  // standing in the trap's cell from the start
    // Three times the arming delay: a trap that ignored the missing first move would have popped
    // up by now.
    StepFor(activation() * 3);
    EXPECT_FALSE(trap.IsActivating());
    EXPECT_FALSE(trap.IsPoppingUp());
    EXPECT_EQ(audio->Count(Audio::SpikeTrap), 0);
}

TEST_F(SpikeTrapTest, ADashThroughArmsItAndTheSpikesPopUpLater) {
    // The wall lies well beyond the trap, so the character only passes through the cell. Arming
    // outlasts the contact, and nobody is there when the spikes come up.
    Wall(8, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return trap.IsActivating(); }, 60));
    EXPECT_FALSE(SpikesShown());

    // The timer fires: the spikes peek out, shown but harmless.
    ASSERT_TRUE(StepUntil([&] { return !trap.IsActivating(); }, 60));
    EXPECT_TRUE(trap.IsPoppingUp());
    EXPECT_TRUE(SpikesShown());
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(SpikesLethal());
    EXPECT_EQ(audio->Count(Audio::SpikeTrap), 1);
    EXPECT_LE(trap.SpikeY(), SpikeTrap::kPeekY + 1e-4f);

    // Lethal after the peek and the appear wait; fully up soon after.
    ASSERT_TRUE(StepUntil([&] { return trap.IsActivated(); }, 60));
    EXPECT_TRUE(SpikesLethal());
    // The trap is already lethal while the spikes are still rising; the height is checked only
    // after the move has had time to finish.
    StepFor(SpikeTrap::kMoveDuration + 0.05f);
    EXPECT_NEAR(trap.SpikeY(), SpikeTrap::kUpY, 1e-4f);

    // Down again and idle after the effective time and the retreat.
    ASSERT_TRUE(StepUntil([&] { return !trap.IsPoppingUp(); }, 200));
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(SpikesShown());
    EXPECT_NEAR(trap.SpikeY(), SpikeTrap::kHiddenY, 1e-4f);
}

TEST_F(SpikeTrapTest, ACharacterStandingInTheCellIsHitWhenTheSpikesTurnLethal) {
    int failed = 0;
    state.AddObserver({{}, [&] { ++failed; }, {}});
    // Stops the character at x = 3, inside the trap's own cell, before the spikes come out.
    Wall(4, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));
    ASSERT_NEAR(Position(character).x, 3.0f, 1e-3f);
    ASSERT_TRUE(trap.IsActivating());
    // The character never leaves the cell, so there is no new entry: turning lethal must hit
    // whoever is already inside.
    ASSERT_TRUE(StepUntil([&] { return failed > 0; }, 200));
    // Rules out a hit during the peek, the one phase in which the trap is popping up but not yet
    // activated.
    EXPECT_TRUE(trap.IsActivated() || !trap.IsPoppingUp());
    EXPECT_EQ(failed, 1);
}

TEST_F(SpikeTrapTest, ArmingTwiceKeepsTheFirstTimer) {
    Ruskel::Character& character = MovedCharacter();
    Touch(character);
    ASSERT_TRUE(trap.IsActivating());
    StepFor(activation() / 2);
    Touch(character);  // left and came back while armed
    // Now activation() + 0.05 after the first touch but only half the delay and a little after the
    // second. A restarted timer would still be activating here.
    StepFor(activation() / 2 + 0.05f);
    EXPECT_FALSE(trap.IsActivating());
    EXPECT_TRUE(trap.IsPoppingUp());
    EXPECT_EQ(audio->Count(Audio::SpikeTrap), 1);
}

TEST_F(SpikeTrapTest, EnteringWhileTheSpikesPeekArmsItAgain) {
    Ruskel::Character& character = MovedCharacter();
    Touch(character);
    ASSERT_TRUE(StepUntil([&] { return trap.IsPoppingUp(); }, 60));
    ASSERT_FALSE(trap.IsActivated());
    // Unlike a touch while armed, one during the peek starts a new timer, because the first has
    // already fired.
    Touch(character);
    EXPECT_TRUE(trap.IsActivating());
    // The two waits stop 0.05 before and 0.05 after the second timer's end, and the sound count
    // going from 1 to 2 marks when it fired.
    StepFor(activation() - 0.05f);
    EXPECT_EQ(audio->Count(Audio::SpikeTrap), 1);
    StepFor(0.1f);
    EXPECT_EQ(audio->Count(Audio::SpikeTrap), 2);
    EXPECT_FALSE(trap.IsActivating());
}

TEST_F(SpikeTrapTest, AHitRollbackStopsAPopUpWhereItIs) {
    Ruskel::Character& character = MovedCharacter();
    Touch(character);
    ASSERT_TRUE(StepUntil([&] { return trap.IsPoppingUp(); }, 60));
    // Lets the spikes move a little, so that the height kept below is taken from the middle of the
    // pop-up.
    Step(2);
    const float y = trap.SpikeY();
    ASSERT_FALSE(trap.IsActivated());  // still only peeking

    Ruskel::HitRollback::Run(manager, true);
    EXPECT_FALSE(trap.IsPoppingUp());
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(SpikesShown());
    // Waits past the appear time, so a lethal phase still pending after the rollback would show
    // itself.
    StepFor(appear() + 1.0f);
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(SpikesLethal());
    // The rollback hides the spikes but does not move them back to the hidden height; they stay
    // where the motion was cut off.
    EXPECT_FLOAT_EQ(trap.SpikeY(), y);
}

TEST_F(SpikeTrapTest, AHitRollbackWhileLethalOrArmedMakesItIdle) {
    Ruskel::Character& character = MovedCharacter();
    Touch(character);
    ASSERT_TRUE(StepUntil([&] { return trap.IsActivated(); }, 120));
    Ruskel::HitRollback::Run(manager, true);
    EXPECT_FALSE(trap.IsActivated());
    EXPECT_FALSE(SpikesLethal());
    EXPECT_FALSE(SpikesShown());

    // The rollback cleared the triggered flag, so without a new move the next touch would not arm
    // the trap.
    ASSERT_TRUE(Dash(MoveDirection::Right));  // triggered again
    Touch(character);
    ASSERT_TRUE(trap.IsActivating());
    Ruskel::HitRollback::Run(manager, true);
    EXPECT_FALSE(trap.IsActivating());
    // Twice the arming delay without a pop-up shows that the timer was cancelled and not merely
    // hidden from IsActivating.
    StepFor(activation() * 2);
    EXPECT_FALSE(trap.IsPoppingUp());
}

}  // namespace
