// The one-way door and the blink gate on real Box2D.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/door.h"
#include "game/world/entity/updater.h"
#include "game/world/state/hit_rollback.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::Blink;
using Ruskel::Door;
using Ruskel::MoveDirection;

bool IsTrigger(const Ruskel::Entity& entity) { return entity.GetObject().GetComponent<Engine::Collider2D>()->IsTrigger(); }
bool Shows(const Ruskel::Entity& entity, const char* child) { return entity.GetObject().FindChild(child)->ActiveSelf(); }

class DoorTest : public ContentRig {};

TEST_F(DoorTest, OpensQuietlyAndClosesBehindTheCharacter) {
    Door& door = Spawn<Door>(3, 0);
    EXPECT_FALSE(door.IsClosed());
    EXPECT_TRUE(IsTrigger(door));
    EXPECT_TRUE(Shows(door, "Opened"));
    EXPECT_FALSE(Shows(door, "Closed"));
    EXPECT_EQ(audio->Count(Audio::DoorClosed), 0);

    Wall(6, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return door.IsClosed(); }, 60));
    EXPECT_GT(Position(character).x, 3.9f);
    EXPECT_FALSE(IsTrigger(door));
    EXPECT_FALSE(Shows(door, "Opened"));
    EXPECT_TRUE(Shows(door, "Closed"));
    EXPECT_EQ(audio->Count(Audio::DoorClosed), 1);
    ASSERT_EQ(Count<Ruskel::DoorEffect>(), 1u);
    EXPECT_EQ(manager.FindEntities<Ruskel::DoorEffect>()[0]->GetTransform().LocalPosition(), Engine::Vec3(3, 0, 0));

    // At the wall, then back: the closed door stops the character beside it.
    StepFor(0.5f);
    ASSERT_TRUE(character.IsStopped());
    ASSERT_TRUE(Dash(MoveDirection::Left));
    StepFor(0.5f);
    EXPECT_TRUE(character.IsStopped());
    EXPECT_NEAR(Position(character).x, 4.0f, 1e-3f);
    EXPECT_EQ(audio->Count(Audio::DoorClosed), 1);
}

TEST_F(DoorTest, StaysClosedAfterAHitRollback) {
    Door& door = Spawn<Door>(2, 0);
    Wall(5, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(0.8f);
    ASSERT_TRUE(door.IsClosed());
    Ruskel::HitRollback::Run(manager, false);
    StepFor(0.2f);
    EXPECT_TRUE(door.IsClosed());
}

// An open door has nothing to do at a step: its update sleeps (a level full of doors costs nothing),
// and wakes once it is closed, so that a rollback that puts the character back inside it opens it.
TEST_F(DoorTest, ItsUpdateSleepsWhileItIsOpenAndWakesWhenItCloses) {
    Door& door = Spawn<Door>(2, 0);
    const Ruskel::Updater& updater = *door.GetObject().GetComponent<Ruskel::Updater>();
    EXPECT_FALSE(updater.IsAwake());
    Wall(5, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return door.IsClosed(); }, 60));
    EXPECT_TRUE(updater.IsAwake());
    door.Open();
    EXPECT_FALSE(updater.IsAwake());
}

class BlinkTest : public ContentRig {
protected:
    float closing() const { return config.BlinkClosingDuration(); }
};

TEST_F(BlinkTest, OpensWithItsSoundWhenTheLevelIsBuilt) {
    Blink& blink = Spawn<Blink>(3, 0);
    EXPECT_FALSE(blink.IsClosed());
    EXPECT_TRUE(IsTrigger(blink));
    EXPECT_TRUE(Shows(blink, "Opened"));
    EXPECT_FALSE(Shows(blink, "Closed"));
    EXPECT_EQ(audio->Count(Audio::BlinkOpened), 1);
}

TEST_F(BlinkTest, ClosesBehindTheCharacterAndReopensAfterItsClosingTime) {
    Blink& blink = Spawn<Blink>(3, 0);
    Wall(8, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return blink.IsClosed(); }, 60));
    EXPECT_FALSE(IsTrigger(blink));
    EXPECT_TRUE(Shows(blink, "Closed"));
    EXPECT_EQ(audio->Count(Audio::BlinkClosed), 1);
    EXPECT_LE(blink.ClosedTime(), kStep);  // closed in this step, counted in its update

    StepFor(closing() - 0.1f);
    EXPECT_TRUE(blink.IsClosed());
    ASSERT_TRUE(StepUntil([&] { return !blink.IsClosed(); }, 12));
    EXPECT_GE(blink.ClosedTime(), closing());
    EXPECT_EQ(audio->Count(Audio::BlinkOpened), 2);
}

// An open gate the character does not touch has nothing to do at a step: its update sleeps, and is
// awake while the gate is closed (its closing time runs).
TEST_F(BlinkTest, ItsUpdateSleepsWhileItIsOpenAndUntouched) {
    Blink& blink = Spawn<Blink>(3, 0);
    const Ruskel::Updater& updater = *blink.GetObject().GetComponent<Ruskel::Updater>();
    EXPECT_FALSE(updater.IsAwake());
    Wall(8, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return blink.IsClosed(); }, 60));
    EXPECT_TRUE(updater.IsAwake());
    ASSERT_TRUE(StepUntil([&] { return !blink.IsClosed(); }, 600));
    EXPECT_FALSE(updater.IsAwake());
}

TEST_F(BlinkTest, StaysClosedWhileTheCharacterRestsAgainstIt) {
    Blink& blink = Spawn<Blink>(3, 0);
    Wall(8, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return blink.IsClosed(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));  // at the wall
    ASSERT_TRUE(Dash(MoveDirection::Left));
    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));  // back against the gate
    EXPECT_NEAR(Position(character).x, 4.0f, 1e-3f);
    EXPECT_TRUE(blink.IsCharacterAgainst());

    StepFor(closing() * 2);
    EXPECT_TRUE(blink.IsClosed());
    EXPECT_GE(blink.ClosedTime(), closing());

    // Dashing away lets it open.
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return !blink.IsClosed(); }, 30));
    EXPECT_FALSE(blink.IsCharacterAgainst());
}

// Only a character that touched the gate holds it closed: one put beside it, diagonally or flush, does
// not.
TEST_F(BlinkTest, ACharacterBesideTheGateThatNeverTouchedItDoesNotHoldItClosed) {
    Blink& blink = Spawn<Blink>(3, 0);
    blink.Close();
    PushCharacter(4, 1);
    EXPECT_FALSE(blink.IsCharacterAgainst());
    PushCharacter(4, 0);
    EXPECT_FALSE(blink.IsCharacterAgainst());
}

TEST_F(BlinkTest, ItsClosedTimeCountsOnlyWhileThePlayerHasMoved) {
    Blink& blink = Spawn<Blink>(3, 0);
    Wall(8, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return blink.IsClosed(); }, 60));
    StepFor(0.3f);
    const float before = blink.ClosedTime();
    EXPECT_GT(before, 0.0f);

    // A hit rollback clears IsTriggered: the gate's clock stops until the next move.
    Ruskel::HitRollback::Run(manager, true);
    ASSERT_FALSE(state.IsTriggered());
    StepFor(closing() * 2);
    EXPECT_TRUE(blink.IsClosed());
    EXPECT_FLOAT_EQ(blink.ClosedTime(), before);
}

TEST_F(BlinkTest, EnteringBeforeTheFirstMoveDoesNotCloseItOnTheCharacter) {
    // Closing on the body would hold it inside a solid gate for good: the gate stays open while the
    // character overlaps it and closes behind it when it leaves.
    Blink& blink = Spawn<Blink>(0, 0);
    Wall(4, 0);
    ASSERT_FALSE(state.IsTriggered());
    Ruskel::Character& character = PushCharacter(0, 0);  // placed inside the open gate
    Step(30);
    EXPECT_FALSE(blink.IsClosed());
    EXPECT_EQ(audio->Count(Audio::BlinkClosed), 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_TRUE(StepUntil([&] { return blink.IsClosed(); }, 60));
    EXPECT_GT(Position(character).x, 0.9f);
    EXPECT_EQ(audio->Count(Audio::BlinkClosed), 1);
}

}  // namespace
