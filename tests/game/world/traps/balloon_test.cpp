/*
 * Checks that balloons burn to one shared rhythm, that their flames hit only where they should,
 * and that a hit rollback puts them out. Most tests spawn balloons, make a first move and step the
 * simulation up to and past the expected moment of a burst. The clock starts with the player's
 * move, not with the spawn, so tests that need a burst either dash first or call Activate
 * themselves. A second fixture shortens the cooldown below one step to separate activations from
 * the time the flames last.
 */
#include "game/world/traps/balloon.h"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/animator.h"
#include "game/world/state/hit_rollback.h"
#include "game/world/traps/balloon_activity.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::Balloon;
using Ruskel::MoveDirection;

// More than a getter: each call also checks that the flames' collider and the animators agree with
// IsLethal, so a balloon that looks and acts differently fails wherever it is queried.
bool Burns(const Balloon& balloon) {
    const auto* collider = balloon.GetObject().FindChild("Flames")->GetComponent<Engine::Collider2D>();
    // Starts true and is ANDed over the animators, so a lethal balloon passes only if all of them
    // have the fire parameter set.
    bool fire = true;
    for (const Engine::Animator* animator : balloon.GetObject().GetComponentsInChildren<Engine::Animator>(true))
        fire = fire && animator->GetBool(Balloon::kFireParameter);
    EXPECT_EQ(collider->IsEnabled(), balloon.IsLethal());
    EXPECT_EQ(fire, balloon.IsLethal());
    return balloon.IsLethal();
}

class BalloonTest : public ContentRig {
protected:
    // The player's first move, far from everything.
    Ruskel::Character& Move() {
        // Ten cells from the character's start, so the dash runs for a while and then ends, on a
        // row 20 units above balloons placed on row 0.
        Wall(-20, 20);
        Ruskel::Character& character = PushCharacter(-10, 20);
        EXPECT_TRUE(Dash(MoveDirection::Left));
        return character;
    }
    float cooldown() const { return config.BalloonCooldown(); }
    float burning() const { return config.BalloonEffectiveDuration(); }
};

TEST_F(BalloonTest, NothingBurnsBeforeThePlayerHasMoved) {
    Balloon& balloon = Spawn<Balloon>(0, 0);
    EXPECT_FALSE(Burns(balloon));
    StepFor(cooldown() * 3);
    EXPECT_FALSE(Burns(balloon));
    // The clock itself stands still; a clock that ran with its bursts held back would show time
    // here.
    EXPECT_FLOAT_EQ(balloonActivity->Elapsed(), 0.0f);
    EXPECT_EQ(audio->Count(Audio::Balloon), 0);
}

TEST_F(BalloonTest, AllBalloonsBurnTogetherEveryCooldownWithOneSound) {
    Balloon& a = Spawn<Balloon>(0, 0);
    Balloon& b = Spawn<Balloon>(5, 0);
    Move();
    // Stopping just short of the cooldown and then allowing only a few more steps pins the burst
    // down from both sides.
    StepFor(cooldown() - 0.05f);
    EXPECT_FALSE(Burns(a));
    ASSERT_TRUE(StepUntil([&] { return a.IsLethal(); }, 6));
    EXPECT_TRUE(Burns(b));
    // One sound for two balloons: it belongs to the burst, not to the balloon.
    EXPECT_EQ(audio->Count(Audio::Balloon), 1);

    // Lethal for the effective time, then calm until the next burst.
    StepFor(burning() - 0.05f);
    EXPECT_TRUE(Burns(a));
    ASSERT_TRUE(StepUntil([&] { return !a.IsLethal(); }, 6));
    EXPECT_FALSE(Burns(b));
    // With the burning time already passed, this comes to a little less than one cooldown since
    // the first burst. The interval thus runs from burst to burst and includes the time the flames
    // last.
    StepFor(cooldown() - burning() - 0.1f);
    EXPECT_EQ(audio->Count(Audio::Balloon), 1);
    ASSERT_TRUE(StepUntil([&] { return a.IsLethal(); }, 12));
    EXPECT_EQ(audio->Count(Audio::Balloon), 2);
}

TEST_F(BalloonTest, AHitRollbackPutsOutEveryBalloonAndTheRhythmWaitsForTheNextMove) {
    Balloon& a = Spawn<Balloon>(0, 0);
    Balloon& b = Spawn<Balloon>(5, 0);
    Ruskel::Character& character = Move();
    ASSERT_TRUE(StepUntil([&] { return a.IsLethal(); }, 120));
    // The run also clears the triggered flag, which is why no further burst comes until the player
    // moves again.
    Ruskel::HitRollback::Run(manager, true);
    EXPECT_FALSE(Burns(a));
    EXPECT_FALSE(Burns(b));

    StepFor(cooldown() * 2);
    EXPECT_FALSE(a.IsLethal());
    EXPECT_EQ(audio->Count(Audio::Balloon), 1);

    // The next burst comes a full cooldown after the next move.
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 120));
    // The character must have come to rest before it can dash again; this dash restarts the
    // rhythm. Waiting almost a full cooldown afterwards shows that no time from before the
    // rollback is carried over.
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(cooldown() - 0.05f);
    EXPECT_FALSE(a.IsLethal());
    ASSERT_TRUE(StepUntil([&] { return a.IsLethal(); }, 6));
}

TEST_F(BalloonTest, TheFlamesHitACharacterBesideTheBalloon) {
    int failed = 0;
    state.AddObserver({{}, [&] { ++failed; }, {}});
    Spawn<Balloon>(3, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));
    EXPECT_NEAR(Position(character).x, 2.0f, 1e-3f);  // stopped by the balloon's block
    // Touching the balloon's block is harmless in itself; only the burst that follows fails the
    // attempt.
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(StepUntil([&] { return failed > 0; }, 120));
    EXPECT_EQ(failed, 1);
}

TEST_F(BalloonTest, DiagonalNeighboursAreOutOfTheFlames) {
    int failed = 0;
    state.AddObserver({{}, [&] { ++failed; }, {}});
    Balloon& balloon = Spawn<Balloon>(3, 1);
    // Stops the character at (2, 0), one cell across and one down from the balloon at (3, 1), so
    // the two touch only diagonally.
    Wall(3, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));
    ASSERT_NEAR(Position(character).x, 2.0f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return balloon.IsLethal(); }, 120));
    // Gives the physics a few steps to report a contact after the flames are lit.
    Step(5);
    EXPECT_EQ(failed, 0);
}

TEST_F(BalloonTest, ABurningBalloonIgnoresActivationsUntilItsFlamesGoOut) {
    Balloon& balloon = Spawn<Balloon>(0, 0);
    // Lights the balloon directly, with no character or first move, so the shared rhythm cannot
    // interfere with the timing.
    balloon.Activate();
    ASSERT_TRUE(balloon.IsLethal());
    const int half = static_cast<int>(burning() / 2 / kStep);
    Step(half);
    balloon.Activate();  // does not restart its time
    int steps = half;
    // The count goes on from the steps already taken, and the limit of 200 ends the loop should
    // the flames never go out. A restarted timer would give about one and a half times the
    // effective duration.
    while (balloon.IsLethal() && steps < 200) {
        Step();
        ++steps;
    }
    // Gone out a full effective time after the first activation, not the second.
    EXPECT_NEAR(steps * kStep, burning(), 1.5f * kStep);
}

// Balloons whose cooldown is shorter than a step.
class BalloonRhythmTest : public ContentRig {
protected:
    // Static because the constructor calls it to build the base class's argument, before the
    // fixture itself exists.
    static Ruskel::DefaultConfigManager::Values Values() {
        Ruskel::DefaultConfigManager::Values v = TestValues();
        v.balloonCooldown = 0.01f;
        return v;
    }
    BalloonRhythmTest() : ContentRig(Values()) {}
};

TEST_F(BalloonRhythmTest, EveryStepActivatesButTheFlamesLastTheirTime) {
    Balloon& balloon = Spawn<Balloon>(0, 0);
    Wall(-20, 20);
    PushCharacter(-10, 20);
    ASSERT_TRUE(Dash(MoveDirection::Left));
    Step();
    ASSERT_TRUE(balloon.IsLethal());
    // Starts at 1 for the lethal step already taken; the step on which the flames go out is not
    // counted.
    int lethalSteps = 1;
    while (balloon.IsLethal() && lethalSteps < 200) {
        Step();
        if (balloon.IsLethal()) ++lethalSteps;
    }
    // Out once BalloonEffectiveDuration has passed since the first activation (the ones in between were
    // ignored), then lit again by the very next one.
    EXPECT_NEAR(lethalSteps * kStep, config.BalloonEffectiveDuration(), 2 * kStep);
    // The sound follows the activations, including those that a burning balloon ignores, so there
    // is at least one for each lethal step.
    EXPECT_GE(audio->Count(Audio::Balloon), lethalSteps);
    Step();
    EXPECT_TRUE(balloon.IsLethal());
}

TEST_F(BalloonTest, ALevelWithoutBalloonsStaysSilent) {
    // The move matters: without it, silence would prove nothing, since the rhythm would not have
    // started.
    Move();
    StepFor(cooldown() * 3);
    EXPECT_EQ(audio->Count(Audio::Balloon), 0);
}

}  // namespace
