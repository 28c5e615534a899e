/*
 * Covers how teleporters find their partners and how a dash passes through a linked pair. Setting
 * an id is what links a teleporter, so the order in which a test sets the ids decides who is
 * paired with whom. A crossing has two halves: touching the entry puts the character at the exit
 * and marks both ends as teleporting, and leaving the exit clears both marks. The last tests
 * interrupt this between the halves, with a rollback or a stop on the destination, and check when
 * the marks go.
 */
#include "game/world/pickups/teleporter.h"

#include <gtest/gtest.h>

#include "game/world/effects/effect_kinds.h"
#include "game/world/state/hit_rollback.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::MoveDirection;
using Ruskel::Teleporter;

class TeleporterTest : public ContentRig {
protected:
    // Spawns a teleporter and then gives it its id. The link is made inside SetPortalId, so tests
    // can read it without a step.
    Teleporter& Portal(float x, float y, int id) {
        Teleporter& teleporter = Spawn<Teleporter>(x, y);
        teleporter.SetPortalId(id);
        return teleporter;
    }
};

TEST_F(TeleporterTest, TeleportersOfOneIdPairUp) {
    Teleporter& a = Portal(0, 0, 3);
    Teleporter& other = Portal(5, 5, 4);
    Teleporter& b = Portal(9, 0, 3);
    EXPECT_EQ(a.LinkedTeleporter(), &b);
    EXPECT_EQ(b.LinkedTeleporter(), &a);
    EXPECT_EQ(other.LinkedTeleporter(), nullptr);

    // A third of the same id takes the first one found; that one's earlier partner keeps pointing at it.
    Teleporter& c = Portal(0, 9, 3);
    EXPECT_EQ(c.LinkedTeleporter(), &a);
    // Links need not be mutual: a now names c while b still names a. Code that follows a link
    // cannot assume that the partner points back.
    EXPECT_EQ(a.LinkedTeleporter(), &c);
    EXPECT_EQ(b.LinkedTeleporter(), &a);

    // A new id unlinks from the old partner first.
    c.SetPortalId(4);
    // Teleporter b still has id 3 and still names a, but unlinking only clears a; it does not look
    // for another partner.
    EXPECT_EQ(a.LinkedTeleporter(), nullptr);
    EXPECT_EQ(c.LinkedTeleporter(), &other);
    EXPECT_EQ(other.LinkedTeleporter(), &c);

    // The same id again changes nothing.
    c.SetPortalId(4);
    EXPECT_EQ(c.LinkedTeleporter(), &other);
}

TEST_F(TeleporterTest, ATeleporterComesBackFromItsPoolUnlinked) {
    Teleporter& a = Portal(0, 0, 7);
    Teleporter& b = Portal(4, 0, 7);
    ASSERT_EQ(a.LinkedTeleporter(), &b);
    b.Kill();
    Teleporter& again = Spawn<Teleporter>(8, 0);
    // The checks below mean something only if the pool handed back the same object; `b` and
    // `again` are then one teleporter.
    ASSERT_EQ(&again, &b);
    EXPECT_EQ(again.PortalId(), Teleporter::kNoPortal);
    // The partner's link has to go as well, or a would lead to a teleporter that now stands
    // elsewhere without an id.
    EXPECT_EQ(a.LinkedTeleporter(), nullptr);
    EXPECT_FALSE(again.IsTeleporting());
}

TEST_F(TeleporterTest, AnUnpairedTeleporterIsCrossedUnchanged) {
    Teleporter& lone = Portal(3, 0, 5);
    Wall(6, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(1.0f);
    EXPECT_NEAR(Position(character).x, 5.0f, 1e-3f);  // stopped against the wall
    EXPECT_FALSE(lone.IsTeleporting());
    EXPECT_EQ(audio->Count(Audio::Teleport), 0);
    EXPECT_EQ(Count<Ruskel::TeleportInEffect>(), 0u);
}

TEST_F(TeleporterTest, ThePairSendsTheCharacterOnAtTheSameVelocity) {
    Teleporter& entry = Portal(3, 0, 3);
    Teleporter& exit = Portal(3, 10, 3);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    // Copied before the crossing, to be compared exactly with the velocity after it.
    const Engine::Vec2 velocity = character.Body()->Velocity();

    ASSERT_TRUE(StepUntil([&] { return entry.IsTeleporting(); }, 60));
    // Both ends are marked as teleporting, so this flag is what tells the entry from the exit.
    EXPECT_TRUE(entry.IsSourceTeleporter());
    EXPECT_TRUE(exit.IsTeleporting());
    EXPECT_FALSE(exit.IsSourceTeleporter());
    // The character is already at the exit's centre in the step that marks the entry; only y has
    // changed, from 0 to 10.
    EXPECT_NEAR(Position(character).x, 3.0f, 1e-4f);
    EXPECT_NEAR(Position(character).y, 10.0f, 1e-4f);
    EXPECT_EQ(character.Body()->Velocity(), velocity);
    EXPECT_EQ(audio->Count(Audio::Teleport), 1);
    ASSERT_EQ(Count<Ruskel::TeleportInEffect>(), 1u);
    EXPECT_EQ(manager.FindEntities<Ruskel::TeleportInEffect>()[0]->GetTransform().LocalPosition(), Engine::Vec3(3, 0, 0));
    // The second effect belongs to leaving the exit, which has not happened yet.
    EXPECT_EQ(Count<Ruskel::TeleportOutEffect>(), 0u);

    // Leaving the destination ends the teleport, with the effect there.
    ASSERT_TRUE(StepUntil([&] { return !exit.IsTeleporting(); }, 60));
    EXPECT_FALSE(entry.IsTeleporting());
    // More than half a cell beyond the exit's centre: the teleport ends on leaving, not on
    // arriving.
    EXPECT_GT(Position(character).x, 3.5f);
    EXPECT_NEAR(Position(character).y, 10.0f, 1e-4f);
    ASSERT_EQ(Count<Ruskel::TeleportOutEffect>(), 1u);
    EXPECT_EQ(manager.FindEntities<Ruskel::TeleportOutEffect>()[0]->GetTransform().LocalPosition(), Engine::Vec3(3, 10, 0));
    // Leaving adds an effect but no second sound.
    EXPECT_EQ(audio->Count(Audio::Teleport), 1);
}

TEST_F(TeleporterTest, AHitBeforeLeavingTheDestinationDoesNotLeaveThePairStuck) {
    Teleporter& entry = Portal(3, 0, 2);
    Teleporter& exit = Portal(3, 10, 2);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return entry.IsTeleporting(); }, 60));

    // A hazard's rollback while the character is still inside the destination: back to where the dash
    // began; the character never leaves the destination as a mover.
    Ruskel::HitRollback::Run(manager, false);
    EXPECT_FALSE(entry.IsTeleporting());
    EXPECT_FALSE(exit.IsTeleporting());
    EXPECT_FALSE(entry.IsSourceTeleporter());
    // Gives the physics a few steps with the moved body: the character has to stay at the start
    // and not be sent on again.
    Step(3);
    EXPECT_NEAR(Position(character).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position(character).y, 0.0f, 1e-4f);

    // The pair works again.
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return entry.IsTeleporting(); }, 60));
    EXPECT_NEAR(Position(character).y, 10.0f, 1e-4f);
    // One sound for each crossing; the rollback added none.
    EXPECT_EQ(audio->Count(Audio::Teleport), 2);
}

TEST_F(TeleporterTest, StoppingOnTheDestinationEndsTheTeleportOnlyWhenDashingOut) {
    Teleporter& entry = Portal(3, 0, 1);
    Teleporter& exit = Portal(3, 10, 1);
    Wall(4, 10);  // the character stops on the destination
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return entry.IsTeleporting(); }, 60));
    StepFor(0.5f);
    ASSERT_TRUE(character.IsStopped());
    EXPECT_NEAR(Position(character).x, 3.0f, 1e-3f);
    // Coming to rest on the destination is not leaving it, so the pair stays marked for as long as
    // the character stands there.
    EXPECT_TRUE(exit.IsTeleporting());

    // The wall blocks the way right, so the character leaves through another side, which ends the
    // teleport just the same.
    ASSERT_TRUE(Dash(MoveDirection::Up));
    ASSERT_TRUE(StepUntil([&] { return !exit.IsTeleporting(); }, 60));
    EXPECT_FALSE(entry.IsTeleporting());
    EXPECT_EQ(Count<Ruskel::TeleportOutEffect>(), 1u);
}

}  // namespace
