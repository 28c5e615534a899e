/*
 * Checks the spring first as plain arithmetic and then with a body dashing into it. A rotation
 * gives a four-bit mask of open sides, and the mask with the moving direction gives the way out,
 * or nothing. Read together, the two tables fix the bits: 1 is up, 2 right, 4 down and 8 left. The
 * contact tests then show the same rule in motion: a dash in by an open side is turned at the
 * centre, and one by a closed side goes straight on.
 */
#include "game/world/pickups/spring.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::MoveDirection;
using Ruskel::Spring;

// A rotation in degrees and the mask expected for it.
struct MaskCase {
    float rotation;
    int mask;
};

class SpringMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(SpringMaskTest, OpenSidesTurnWithTheSpring) {
    EXPECT_EQ(Spring::BounceMaskFor(GetParam().rotation), GetParam().mask) << GetParam().rotation;
}

// Each quarter turn moves the two open sides one bit down, with 1 wrapping round to 8: 9, 12, 6,
// 3. Angles outside 0 to 360 wrap too: -450 is five quarter turns back, the same as 270, so 3. An
// angle slightly off, such as 89.6, goes to the nearest quarter turn.
INSTANTIATE_TEST_SUITE_P(Rotations, SpringMaskTest,
                         ::testing::Values(MaskCase{0, 9}, MaskCase{90, 12}, MaskCase{180, 6}, MaskCase{270, 3},
                                           MaskCase{360, 9}, MaskCase{-90, 3}, MaskCase{-180, 6}, MaskCase{89.6f, 12},
                                           // Halfway goes to the even quarter turn: 45 -> 0, 135 -> 180.
                                           MaskCase{45, 9}, MaskCase{135, 6}, MaskCase{720, 9}, MaskCase{-450, 3}));

// An empty `out` means that the spring does not turn a dash in this direction.
struct BounceCase {
    float rotation;
    MoveDirection moving;
    std::optional<MoveDirection> out;
};

class SpringBounceTest : public ::testing::TestWithParam<BounceCase> {};

TEST_P(SpringBounceTest, TheOtherOpenSideIsTheWayOut) {
    const BounceCase& c = GetParam();
    EXPECT_EQ(Spring::BounceFor(Spring::BounceMaskFor(c.rotation), c.moving), c.out)
        << "rotation " << c.rotation << " moving " << static_cast<int>(c.moving);
}

constexpr std::optional<MoveDirection> kNone = std::nullopt;

// All four directions at each of the four rotations. A body enters by the side opposite to its
// motion: moving right at rotation 0 it comes in by the left (8), which is in mask 9, and leaves
// by the remaining bit, up (1). Moving left it comes in by the right (2), which is not in 9, so
// there is no bounce.
INSTANTIATE_TEST_SUITE_P(
    Table, SpringBounceTest,
    ::testing::Values(BounceCase{0, MoveDirection::Right, MoveDirection::Up}, BounceCase{0, MoveDirection::Left, kNone},
                      BounceCase{0, MoveDirection::Up, kNone}, BounceCase{0, MoveDirection::Down, MoveDirection::Left},
                      BounceCase{90, MoveDirection::Right, MoveDirection::Down}, BounceCase{90, MoveDirection::Left, kNone},
                      BounceCase{90, MoveDirection::Up, MoveDirection::Left}, BounceCase{90, MoveDirection::Down, kNone},
                      BounceCase{180, MoveDirection::Right, kNone}, BounceCase{180, MoveDirection::Left, MoveDirection::Down},
                      BounceCase{180, MoveDirection::Up, MoveDirection::Right}, BounceCase{180, MoveDirection::Down, kNone},
                      BounceCase{270, MoveDirection::Right, kNone}, BounceCase{270, MoveDirection::Left, MoveDirection::Up},
                      BounceCase{270, MoveDirection::Up, kNone},
                      BounceCase{270, MoveDirection::Down, MoveDirection::Right}));

class SpringContactTest : public ContentRig {};

TEST_F(SpringContactTest, ADashRightIntoAnUnturnedSpringLeavesUpFromItsCentreAtBounceSpeed) {
    Spring& spring = Spawn<Spring>(3, 0);
    EXPECT_EQ(spring.GetBounceMask(), 9);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    // The player's dash has sounded once, so the count of 2 further down is the bounce's own
    // sound.
    ASSERT_EQ(audio->Count(Audio::Dash), 1);

    ASSERT_TRUE(StepUntil([&] { return character.GetDirection() == MoveDirection::Up; }, 60));
    // Turned at the spring's centre: it now travels along x = 3 at the bounce speed.
    EXPECT_NEAR(Position(character).x, 3.0f, 1e-4f);
    EXPECT_NEAR(Position(character).y, 0.0f, 1e-4f);
    EXPECT_NEAR(character.Body()->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(character.Body()->Velocity().y, config.BounceSpeed(), 1e-3f);
    EXPECT_EQ(audio->Count(Audio::Dash), 2);
    // A few more steps show that the character keeps to the new line and is not turned again.
    Step(5);
    EXPECT_NEAR(Position(character).x, 3.0f, 1e-4f);
    EXPECT_GT(Position(character).y, 0.5f);
    // The bounce is no move of the player's: one dash on the undo stack.
    EXPECT_EQ(state.Actions().size(), 1u);
}

// Coming from x = 6 the character enters by the right side, bit 2, which mask 9 leaves closed.
TEST_F(SpringContactTest, ADashInByAClosedSidePassesTheSpring) {
    Spawn<Spring>(3, 0);
    Ruskel::Character& character = PushCharacter(6, 0);
    ASSERT_TRUE(Dash(MoveDirection::Left));
    Step(40);  // well past the spring
    EXPECT_EQ(character.GetDirection(), MoveDirection::Left);
    EXPECT_LT(Position(character).x, 2.0f);
    EXPECT_NEAR(Position(character).y, 0.0f, 1e-4f);
    // A bounce would have added a second dash sound.
    EXPECT_EQ(audio->Count(Audio::Dash), 1);
}

TEST_F(SpringContactTest, ATurnedSpringTurnsTheOtherWay) {
    // Turned by 180 the mask is 6, right and down: a dash up comes in from below and leaves to the
    // right.
    Spawn<Spring>(0, 3, 180);
    Ruskel::Character& character = PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Up));
    ASSERT_TRUE(StepUntil([&] { return character.GetDirection() == MoveDirection::Right; }, 60));
    EXPECT_NEAR(Position(character).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position(character).y, 3.0f, 1e-4f);
}

}  // namespace
