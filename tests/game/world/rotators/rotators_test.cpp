/*
 * Drives rotators, their connected pieces, moving platforms and a welded character through fixed
 * physics steps. A test spawns its objects directly or parses a small grid, starts a turn with
 * Activate or lets the rest time after a dash start it, then steps until a state changes and
 * compares angles, positions and sounds. A dash welds the character only once steps have run, so
 * tests of carrying wait for IsConnected first. StepUntil answers a step count, which some tests
 * also use to check how long a turn or a rest takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/enemies/patroller.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/platform.h"
#include "game/world/rotators/rotate_activity.h"
#include "game/world/rotators/rotator.h"
#include "game/world/rotators/sticker.h"
#include "game/world/rotators/wall.h"
#include "game/world/state/hit_rollback.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::Audio;
using Ruskel::CanRotate;
using Ruskel::Character;
using Ruskel::MoveDirection;
using Ruskel::Platform;
using Ruskel::Rotator;
using Ruskel::Sticker;
using Ruskel::Vec2Int;
using Ruskel::Wall;

class RotatorsTest : public LevelWorldRig {
protected:
    // A rotator at the origin with one wall piece at `piece`.
    Rotator& RotatorWithPiece(bool clockwise, Engine::Vec2 piece, Wall** wallOut = nullptr) {
        Rotator& rotator = Spawn<Rotator>(0, 0);
        rotator.SetClockwise(clockwise);
        Wall& wall = Spawn<Wall>(piece.x, piece.y);
        rotator.Connect(wall);
        if (wallOut) *wallOut = &wall;
        return rotator;
    }

    // A closed room of blocks around the cells (0, 0) .. (w - 1, h - 1), shifted by (x0, y0).
    void Room(float x0, float y0, int w, int h) {
        // Cells are centred on whole coordinates, so the middle of w cells lies at x0 + (w - 1) /
        // 2. Floor and ceiling are two cells wider than the room to close the corners. For x0 =
        // 10, y0 = 0 and a 3 x 3 room, the floor is 5 wide and centred at (11, -1), and the left
        // wall is centred at (9, 1).
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        Block(x0 + (fw - 1) / 2, y0 - 1, {fw + 2, 1});
        Block(x0 + (fw - 1) / 2, y0 + fh, {fw + 2, 1});
        Block(x0 - 1, y0 + (fh - 1) / 2, {1, fh});
        Block(x0 + fw, y0 + (fh - 1) / 2, {1, fh});
    }

    // Answers whether the colliders of the connected pieces agree with `triggers`. Without entries
    // the answer is true for either value, so a test has to know that the rotator holds pieces
    // before it relies on this. Each entry needs a Rigidbody2D, since the colliders are reached
    // through it.
    static bool AllTriggers(const Rotator& rotator, bool triggers) {
        bool all = true;
        for (const Rotator::Entry& entry : rotator.Entries()) {
            Engine::Rigidbody2D* body = entry.GetEntity()->GetObject().GetComponent<Engine::Rigidbody2D>();
            for (Engine::Collider2D* c : body->GetAttachedColliders()) all = all && c->IsTrigger() == triggers;
        }
        return all;
    }
};

TEST_F(RotatorsTest, AClockwiseQuarterTurnTakesEighteenStepsAndEndsExactlyOnMinusNinety) {
    Rotator& rotator = RotatorWithPiece(true, {1, 0});
    rotator.Activate();
    ASSERT_TRUE(rotator.IsTurning());
    std::vector<float> angles;
    // The limit of 100 ends the loop when a turn never finishes, so the size check below fails
    // instead of the test hanging.
    while (rotator.IsTurning() && angles.size() < 100) {
        Step();
        angles.push_back(rotator.Body()->Rotation());
    }
    // RotatorRotatingDuration 0.3 s: one 5-degree step per fixed step.
    ASSERT_EQ(angles.size(), 18u);
    // The steps on the way, -5 to -85, may carry rounding and are compared loosely. The last one
    // is left out here because it must be exactly -90, or errors would pile up over later turns.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) EXPECT_FLOAT_EQ(angles[i], -5.0f * static_cast<float>(i + 1));
    EXPECT_EQ(angles.back(), -90.0f);
    Step(10);
    EXPECT_EQ(rotator.Body()->Rotation(), -90.0f);
}

TEST_F(RotatorsTest, ACounterClockwiseTurnEndsOnNinetyAndFollowingTurnsAddUp) {
    Rotator& rotator = RotatorWithPiece(false, {1, 0});
    // The angle is not wrapped: the fourth turn ends on 360, not on 0. Each pass starts from where
    // the one before ended.
    for (float expected : {90.0f, 180.0f, 270.0f, 360.0f}) {
        rotator.Activate();
        ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), 0);
        EXPECT_EQ(rotator.Body()->Rotation(), expected);
    }
}

TEST_F(RotatorsTest, APieceKeepsItsOffsetFromThePivotAndTurnsWithIt) {
    Wall* wall = nullptr;
    Rotator& rotator = RotatorWithPiece(true, {1, 0}, &wall);
    rotator.Activate();
    ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), 0);
    // The offset (1, 0) turned by -90 degrees about the origin is (0, -1). The position gets a
    // tolerance, while the angle is compared exactly.
    const Engine::Vec3 at = wall->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(at.y, -1.0f, 1e-5f);
    EXPECT_EQ(wall->GetTransform().RotationZ(), -90.0f);
}

TEST_F(RotatorsTest, APieceIsKinematicAndStickyWhileConnectedAndRestoredWhenTheRotatorLeaves) {
    Wall* wall = nullptr;
    Rotator& rotator = RotatorWithPiece(true, {1, 0}, &wall);
    auto* body = wall->GetObject().GetComponent<Engine::Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(wall->GetObject().GetComponent<Sticker>()->IsSticky());
    EXPECT_EQ(wall->GetObject().GetComponent<CanRotate>()->GetRotator(), &rotator);

    // Six of the 18 steps put the rotator at -30 degrees, so the kill comes in the middle of a
    // turn. The piece must get back its static body and rotation 0, not keep the partial angle.
    rotator.Activate();
    Step(6);
    ASSERT_TRUE(rotator.IsTurning());
    rotator.Kill();
    EXPECT_EQ(body->BodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_EQ(wall->GetObject().GetComponent<CanRotate>()->GetRotator(), nullptr);
    EXPECT_EQ(wall->GetTransform().RotationZ(), 0.0f);
    EXPECT_FALSE(rotator.IsTurning());
    EXPECT_EQ(rotator.Body()->Rotation(), 0.0f);
    EXPECT_TRUE(rotator.Entries().empty());
}

TEST_F(RotatorsTest, AnEntityWithoutCanRotateIsNotConnected) {
    Rotator& rotator = Spawn<Rotator>(0, 0);
    Engine::Object& block = Block(1, 0);
    rotator.Connect(*block.GetComponent<Ruskel::Entity>());
    EXPECT_TRUE(rotator.Entries().empty());
}

TEST_F(RotatorsTest, ADeadPieceIsDroppedAtTheNextSyncAndStopsBeingSticky) {
    Rotator& rotator = Spawn<Rotator>(0, 0);
    Wall& first = Spawn<Wall>(1, 0);
    Wall& second = Spawn<Wall>(0, 1);
    rotator.Connect(first);
    rotator.Connect(second);
    first.Kill();
    rotator.SyncConnectedEntries();
    ASSERT_EQ(rotator.Entries().size(), 1u);
    EXPECT_EQ(rotator.Entries().front().GetEntity(), &second);
    // The killed piece is still read here, so its object has to outlive Kill.
    EXPECT_FALSE(first.GetObject().GetComponent<Sticker>()->IsSticky());
    EXPECT_TRUE(second.GetObject().GetComponent<Sticker>()->IsSticky());
}

TEST_F(RotatorsTest, AnActivationDuringATurnIsIgnored) {
    Rotator& rotator = RotatorWithPiece(true, {1, 0});
    // The capture begins before the second activation, so a warning about it would be counted:
    // ignoring it has to be silent.
    Engine::LogCapture log;
    rotator.Activate();
    Step(7);
    rotator.Activate();  // still turning: ignored, the turn goes on to its end
    EXPECT_TRUE(rotator.IsTurning());
    const int rest = StepUntil([&] { return !rotator.IsTurning(); });
    // Seven steps before the second call and eleven after it make the usual 18. A restarted turn
    // would give 7 + 18 = 25.
    EXPECT_EQ(7 + rest, 18);
    EXPECT_EQ(rotator.Body()->Rotation(), -90.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    // A new activation once the turn has ended starts the next quarter turn.
    rotator.Activate();
    ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), 0);
    EXPECT_EQ(rotator.Body()->Rotation(), -180.0f);
}

TEST_F(RotatorsTest, RotatorsRestUntilTheFirstMoveAndAfterAHitRollback) {
    // The room lies well away from the rotator at the origin, so the character can dash to start
    // the rest time without touching the turning piece.
    Room(10, 0, 3, 3);
    PushCharacter(11, 1, MoveDirection::Down);
    Rotator& rotator = RotatorWithPiece(true, {1, 0});

    StepFor(3);  // no move yet: no turn
    EXPECT_EQ(rotator.Body()->Rotation(), 0.0f);
    EXPECT_EQ(audio->Count(Audio::Rotate), 0);

    ASSERT_TRUE(Dash(MoveDirection::Left));
    const int rest = StepUntil([&] { return rotator.IsTurning(); }, 300);
    // RotatorRestDuration 2 s of fixed steps (120, give or take the float sum).
    EXPECT_GE(rest, 119);
    EXPECT_LE(rest, 121);
    EXPECT_EQ(audio->Count(Audio::Rotate), 1);

    // A hit rollback while it turns: the turn completes, then the rotators rest until the next move.
    Step(3);
    // Only 3 of the 18 steps are done here. The rollback clears the triggered state at once but
    // must not cut the turn short.
    Ruskel::HitRollback::Run(manager, true);
    EXPECT_FALSE(state.IsTriggered());
    ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), 0);
    EXPECT_EQ(rotator.Body()->Rotation(), -90.0f);
    // Five seconds are well over the 2 s rest, so a rest time still running after the rollback
    // would show as a second turn and a second sound.
    StepFor(5);
    EXPECT_EQ(rotator.Body()->Rotation(), -90.0f);
    EXPECT_EQ(audio->Count(Audio::Rotate), 1);

    ASSERT_TRUE(Dash(MoveDirection::Right));
    // The rest takes 2 s and a turn 0.3 s, so after 2.1 s the second turn is normally under way.
    // The sound count proves that it began.
    StepFor(2.1f);
    EXPECT_TRUE(rotator.IsTurning() || rotator.Body()->Rotation() == -180.0f);
    EXPECT_EQ(audio->Count(Audio::Rotate), 2);
}

TEST_F(RotatorsTest, ALevelWithoutRotatorsNeverPlaysTheRotateSound) {
    // The activity is run by hand, without a move or a rest time, so the missing rotators are what
    // keeps it silent.
    rotateActivity->Activate();
    EXPECT_EQ(audio->Count(Audio::Rotate), 0);
}

TEST_F(RotatorsTest, PiecesAreTriggersWhileTheCharacterIsWeldedAndSolidAgainWhenItDashesAway) {
    // A rotator at (0, 0) with walls at (1, 0) and (2, 0), made by the level parser.
    Parse(Grid({") # #"}));
    ASSERT_EQ(Live<Rotator>().size(), 1u);
    Rotator& rotator = *Live<Rotator>().front();
    // The group's wall entity (and the spike entity, when its template can rotate).
    ASSERT_GE(rotator.Entries().size(), 1u);
    EXPECT_NE(dynamic_cast<Wall*>(rotator.Entries().front().GetEntity()), nullptr);
    EXPECT_TRUE(AllTriggers(rotator, false));

    // Gives the later dash upwards something to stop at: the block's lower face is at 5.5, so the
    // character comes to rest at y = 5.
    Block(1, 6);
    Character& character = PushCharacter(1, 3, MoveDirection::Up);
    ASSERT_TRUE(Dash(MoveDirection::Down));
    ASSERT_GT(StepUntil([&] { return character.IsConnected(); }, 120), 0);
    EXPECT_NEAR(character.Body()->Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(character.Body()->Position().y, 1.0f, 1e-3f);
    EXPECT_TRUE(AllTriggers(rotator, true));

    Step(5);
    ASSERT_TRUE(Dash(MoveDirection::Up));
    EXPECT_FALSE(character.IsConnected());
    // Checked while the character is still in flight: the pieces turn solid on release, not when
    // it lands.
    EXPECT_TRUE(AllTriggers(rotator, false));
    // It flies up to the block without being caught by the piece it left.
    ASSERT_GT(StepUntil([&] { return character.IsStopped(); }, 120), 0);
    EXPECT_FALSE(character.IsConnected());
    EXPECT_NEAR(character.Body()->Position().y, 5.0f, 1e-3f);
}

TEST_F(RotatorsTest, ARotatorCarriesTheWeldedCharacterRoundThePivot) {
    Parse(Grid({") # #"}));
    Rotator& rotator = *Live<Rotator>().front();
    Character& character = PushCharacter(2, 3, MoveDirection::Up);
    ASSERT_TRUE(Dash(MoveDirection::Down));
    ASSERT_GT(StepUntil([&] { return character.IsConnected(); }, 120), 0);
    rotator.Activate();
    ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), 0);
    Step();
    // The character sat on top of (2, 0), at (2, 1); a clockwise quarter turn takes it to (1, -2).
    EXPECT_NEAR(character.Body()->Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(character.Body()->Position().y, -2.0f, 1e-3f);
    EXPECT_TRUE(character.IsConnected());
}

TEST_F(RotatorsTest, PlatformSizeFollowsItsBounds) {
    struct Case {
        Vec2Int lower, upper;
        Engine::Vec2 size, offset;
    };
    // The bounds count cells on either side of the origin, so the lower bound is a distance and
    // not a coordinate. The size is lower + upper + 1 and the offset (upper - lower) / 2: lower
    // {1, 0} and upper {2, 0} give a width of 1 + 2 + 1 = 4 and an x offset of 0.5.
    const std::vector<Case> cases = {
        {{0, 0}, {0, 0}, {1, 1}, {0, 0}},
        {{1, 0}, {2, 0}, {4, 1}, {0.5f, 0}},
        {{0, 0}, {2, 0}, {3, 1}, {1, 0}},
        {{0, 1}, {1, 2}, {2, 4}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        // A killed platform can come back from the pool in the next pass, so both bounds are set
        // each time, even when they are zero.
        Platform& platform = Spawn<Platform>(0, 0);
        platform.SetLowerBound(c.lower);
        platform.SetUpperBound(c.upper);
        auto* box = platform.GetObject().GetComponent<Engine::BoxCollider2D>();
        auto* picture = platform.GetObject().FindChild("Render");
        EXPECT_EQ(box->Size(), c.size);
        EXPECT_EQ(box->Offset(), c.offset);
        EXPECT_EQ(picture->GetComponent<Engine::SpriteRenderer>()->Size(), c.size);
        // The collider shifts by its own offset while the picture child is moved by its local
        // position; the two must agree, or the platform would be drawn beside the place where it
        // collides.
        EXPECT_EQ(picture->GetTransform().LocalPosition(), Engine::Vec3(c.offset.x, c.offset.y, 0));
        EXPECT_EQ(platform.Width(), static_cast<int>(c.size.x));
        EXPECT_EQ(platform.Height(), static_cast<int>(c.size.y));
        platform.Kill();
    }
}

TEST_F(RotatorsTest, EachReversalOfAPlatformPlaysThePlatformSoundOnce) {
    Block(-3, 0);
    Block(3, 0);
    Platform& platform = Spawn<Platform>(0, 0);
    platform.GetPatroller()->SetDirection(MoveDirection::Left);
    EXPECT_FLOAT_EQ(platform.GetPatroller()->Speed(), config.PlatformSpeed());
    EXPECT_FLOAT_EQ(platform.GetPatroller()->TurningDuration(), config.PlatformTurningDuration());
    // The wait ends on the step in which the sound is counted, so the direction must already be
    // reversed by then.
    ASSERT_GT(StepUntil([&] { return audio->Count(Audio::Platform) == 1; }), 0);
    EXPECT_EQ(platform.GetPatroller()->Direction(), MoveDirection::Right);
    ASSERT_GT(StepUntil([&] { return audio->Count(Audio::Platform) == 2; }), 0);
    EXPECT_EQ(platform.GetPatroller()->Direction(), MoveDirection::Left);

    // Back in the pool and out again: one subscription, one sound per reversal.
    platform.Kill();
    Platform& again = Spawn<Platform>(0, 0);
    // Without the same object coming back, the counts below would say nothing about a subscription
    // made twice.
    ASSERT_EQ(&again, &platform);
    again.GetPatroller()->SetDirection(MoveDirection::Left);
    // Waits for at least 3 instead of exactly 3: with two subscriptions the count would jump from
    // 2 to 4, and the wait must still end so that the last check can report it.
    ASSERT_GT(StepUntil([&] { return audio->Count(Audio::Platform) >= 3; }), 0);
    Step();
    EXPECT_EQ(audio->Count(Audio::Platform), 3);
}

TEST_F(RotatorsTest, APlatformStopsFlushAgainstWhatItMeets) {
    // A one-cell platform between walls whose faces are at 0.5 and 5.5: it turns at 1.0 and 5.0.
    Block(0, 0);
    Block(6, 0);
    Platform& platform = Spawn<Platform>(3, 0);
    Ruskel::Patroller& patroller = *platform.GetPatroller();
    patroller.SetDirection(MoveDirection::Left);
    ASSERT_GT(StepUntil([&] { return !patroller.IsMoving(); }), 0);
    Step();  // the last move, up to the wall, is made by the next physics step
    EXPECT_NEAR(platform.GetTransform().Position().x, 1.0f, 1e-4f);
    // The pause has to be over before the next wait; otherwise that wait would end at once on the
    // same stop at the left wall.
    ASSERT_GT(StepUntil([&] { return patroller.IsMoving(); }), 0);
    ASSERT_GT(StepUntil([&] { return !patroller.IsMoving(); }), 0);
    Step();
    EXPECT_NEAR(platform.GetTransform().Position().x, 5.0f, 1e-4f);
}

TEST_F(RotatorsTest, AStickyPlatformCarriesTheCharacter) {
    Block(-4, 0);
    Block(6, 0);
    Platform& platform = Spawn<Platform>(0, 0);
    platform.GetPatroller()->SetDirection(MoveDirection::Right);
    Character& character = PushCharacter(0, 3, MoveDirection::Up);
    ASSERT_TRUE(Dash(MoveDirection::Down));
    ASSERT_GT(StepUntil([&] { return character.IsConnected(); }, 60), 0);

    // The offset is checked in each step, so a rider that lags or slips on the way is caught even
    // if it catches up later.
    for (int i = 0; i < 90; ++i) {
        Step();
        const Engine::Vec2 carrier = platform.GetObject().GetComponent<Engine::Rigidbody2D>()->Position();
        const Engine::Vec2 rider = character.Body()->Position();
        ASSERT_NEAR(rider.x - carrier.x, 0.0f, 0.02f) << "step " << i;
        ASSERT_NEAR(rider.y, 1.0f, 0.02f) << "step " << i;
    }
    // The offsets above would also hold for a platform that stands still, so it must have covered
    // real distance.
    EXPECT_GT(platform.GetTransform().Position().x, 2.0f);
    EXPECT_TRUE(character.IsConnected());
}

}  // namespace
