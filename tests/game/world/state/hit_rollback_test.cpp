// The hit rollback of a character that rides a carrier, on small levels of real physics.
#include <gtest/gtest.h>

#include "game/world/rotators/platform.h"
#include "game/world/rotators/rotator.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::Character;
using Ruskel::MoveDirection;

class ShieldedRiderTest : public LevelWorldRig {
protected:
    // Counts failures; with the shield up there must be none.
    ShieldedRiderTest() {
        Ruskel::StateObserver observer;
        observer.Failed = [this] { ++failed; };
        state.AddObserver(std::move(observer));
    }

    // The character at the start location, shielded.
    Character& Start(MoveDirection direction) {
        const Engine::Vec3 start = startLocation->GetTransform().LocalPosition();
        Character& character = PushCharacter(start.x, start.y, direction);
        character.EnableShield();
        return character;
    }

    Engine::Vec2 At(const Character& character) const { return character.Body()->Position(); }

    int failed = 0;
};

// A hit on a rider with the shield up sends it back to where its dash began and leaves it there: the
// weld to its carrier is undone first (it used to pull the character back onto the carrier, inside the
// spike, where it then sat unharmed).
TEST_F(ShieldedRiderTest, AHitOnAPlatformRiderSendsItBackToWhereItsDashBegan) {
    // The platform patrols right along row 1 and carries its rider (row 2) into the spike at (6, 2).
    Parse(Grid({
        "# # # # # # # # #",  // y = 6
        "# S . . . . . . #",  // y = 5: the start, above the platform
        "# . . . . . . . #",
        "# . . . . . . . #",
        "# . . . . . ^ . #",  // y = 2
        "# P@180 . . . . . . #",
        "# # # # # # # # #",  // y = 0
    }));
    ASSERT_EQ(Live<Ruskel::Platform>().size(), 1u);
    Character& character = Start(MoveDirection::Up);
    ASSERT_EQ(At(character), Engine::Vec2(1, 5));
    ASSERT_TRUE(Dash(MoveDirection::Down));
    ASSERT_GT(StepUntil([&] { return character.IsConnected(); }, 120), 0);
    ASSERT_GT(StepUntil([&] { return !character.IsShieldEnabled(); }, 300), 0) << "never carried into the spike";
    EXPECT_FALSE(character.IsConnected());

    // Back where the dash began, and it stays there while the platform goes on.
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_NEAR(At(character).x, 1.0f, 1e-3f) << "step " << i;
        ASSERT_NEAR(At(character).y, 5.0f, 1e-3f) << "step " << i;
    }
    EXPECT_TRUE(character.IsStopped());
    EXPECT_FALSE(character.IsConnected());
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(character.IsAlive());
}

TEST_F(ShieldedRiderTest, AHitOnARotatorRiderSendsItBackToWhereItsDashBegan) {
    // A clockwise rotator at (2, 3) with arms (3, 3) and (4, 3). The rider sits on (4, 3), at (4, 4),
    // which a quarter turn carries to (3, 1): a spike. The corner walls only fix the grid's extent.
    Parse(Grid({
        "# . . . . . #",  // y = 6
        ". . . . S . .",  // y = 5: the start at (4, 5)
        ". . . . . . .",
        ". . ) # # . .",  // y = 3
        ". . . . . . .",
        ". . . ^ . . .",  // y = 1
        "# . . . . . #",  // y = 0
    }));
    ASSERT_EQ(Live<Ruskel::Rotator>().size(), 1u);
    Ruskel::Rotator& rotator = *Live<Ruskel::Rotator>().front();
    Character& character = Start(MoveDirection::Up);
    ASSERT_EQ(At(character), Engine::Vec2(4, 5));
    ASSERT_TRUE(Dash(MoveDirection::Down));
    ASSERT_GT(StepUntil([&] { return character.IsConnected(); }, 120), 0);
    ASSERT_NEAR(At(character).y, 4.0f, 1e-3f);
    rotator.Activate();
    ASSERT_GT(StepUntil([&] { return !character.IsShieldEnabled(); }, 120), 0) << "never turned into the spike";
    EXPECT_FALSE(character.IsConnected());

    ASSERT_GT(StepUntil([&] { return !rotator.IsTurning(); }), -1);
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_NEAR(At(character).x, 4.0f, 1e-3f) << "step " << i;
        ASSERT_NEAR(At(character).y, 5.0f, 1e-3f) << "step " << i;
    }
    EXPECT_FALSE(character.IsConnected());
    EXPECT_EQ(failed, 0);
}

}  // namespace
