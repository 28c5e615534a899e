/*
 * Pins down how angles, directions, velocities and speeds convert into one another. Three tables
 * of cases feed parameterised fixtures that hold no state, so each row is a complete input with
 * its answer, and a row can be added without touching a test body. A separate loop then ties two
 * conversions together by going from direction to angle and back. Angles and speeds are compared
 * with plain float equality, so the expected numbers are exact.
 */
#include "game/common/move_direction.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Ruskel::MoveDirection;
using Ruskel::Vec2Int;
using Engine::Vec2;

// Matches none of the four directions in the tables. The conversions answer zero for it and
// GetOpposite hands it back unchanged, so no caller gets an exception.
const MoveDirection kOutside = static_cast<MoveDirection>(7);

struct AngleCase {
    float angle;
    MoveDirection expected;
};

class FromAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(FromAngle, MapsTheReducedAngle) {
    EXPECT_EQ(Ruskel::MoveDirectionUtils::FromAngle(GetParam().angle), GetParam().expected) << GetParam().angle;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromAngle,
    ::testing::Values(AngleCase{0.0f, MoveDirection::Right}, AngleCase{90.0f, MoveDirection::Up},
                      AngleCase{180.0f, MoveDirection::Left}, AngleCase{270.0f, MoveDirection::Down},
                      AngleCase{360.0f, MoveDirection::Right}, AngleCase{-90.0f, MoveDirection::Down},
                      AngleCase{-180.0f, MoveDirection::Left}, AngleCase{-270.0f, MoveDirection::Up},
                      AngleCase{450.0f, MoveDirection::Up}, AngleCase{720.0f + 180.0f, MoveDirection::Left},
                      AngleCase{45.0f, MoveDirection::Right}, AngleCase{135.0f, MoveDirection::Right},
                      AngleCase{359.9995f, MoveDirection::Right}, AngleCase{89.9995f, MoveDirection::Up},
                      AngleCase{90.0005f, MoveDirection::Up}, AngleCase{270.0009f, MoveDirection::Down},
                      AngleCase{90.01f, MoveDirection::Right}, AngleCase{269.98f, MoveDirection::Right},
                      // Angles read back from a physics body drift a little.
                      AngleCase{-90.0000025f, MoveDirection::Down},
                      AngleCase{std::numeric_limits<float>::quiet_NaN(), MoveDirection::Right}));

// The velocity columns hold the results for speeds 2 and 3, which are fixed in the test body;
// changing a speed there means working out every row again.
struct DirectionCase {
    MoveDirection direction;
    float angle;
    Vec2 velocityOf2;
    Vec2Int velocityIntOf3;
    MoveDirection opposite;
    bool vertical;
};

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, Conversions) {
    const DirectionCase& c = GetParam();
    EXPECT_EQ(Ruskel::ComputeAngle(c.direction), c.angle);
    EXPECT_EQ(Ruskel::ComputeVelocity(c.direction, 2.0f), c.velocityOf2);
    EXPECT_EQ(Ruskel::ComputeVelocityInt(c.direction, 3), c.velocityIntOf3);
    EXPECT_EQ(Ruskel::GetOpposite(c.direction), c.opposite);
    EXPECT_EQ(Ruskel::IsVertical(c.direction), c.vertical);
    // Also spelt through the extensions namespace.
    EXPECT_EQ(Ruskel::MoveDirectionExtensions::ComputeAngle(c.direction), c.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Direction,
    ::testing::Values(
        DirectionCase{MoveDirection::Left, 180.0f, {-2, 0}, {-3, 0}, MoveDirection::Right, false},
        DirectionCase{MoveDirection::Right, 0.0f, {2, 0}, {3, 0}, MoveDirection::Left, false},
        DirectionCase{MoveDirection::Up, 90.0f, {0, 2}, {0, 3}, MoveDirection::Down, true},
        DirectionCase{MoveDirection::Down, 270.0f, {0, -2}, {0, -3}, MoveDirection::Up, true},
        DirectionCase{kOutside, 0.0f, {0, 0}, {0, 0}, kOutside, false}));

// kOutside is left out on purpose: its angle is 0, which would come back as Right.
TEST(Direction, AngleRoundTrips) {
    for (auto d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down}) {
        EXPECT_EQ(Ruskel::MoveDirectionUtils::FromAngle(Ruskel::ComputeAngle(d)), d);
    }
}

struct SpeedCase {
    MoveDirection direction;
    float expected;
};

class ComputeSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ComputeSpeed, ComponentAlongTheDirection) {
    // The two components differ in size and sign, so picking the wrong axis or sign shows up. Down
    // gives -(-5) = 5, and Left gives -3, a negative speed meaning movement against the direction.
    EXPECT_EQ(Ruskel::ComputeSpeed(GetParam().direction, Vec2{3.0f, -5.0f}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeSpeed,
                         ::testing::Values(SpeedCase{MoveDirection::Left, -3.0f}, SpeedCase{MoveDirection::Right, 3.0f},
                                           SpeedCase{MoveDirection::Up, -5.0f}, SpeedCase{MoveDirection::Down, 5.0f},
                                           SpeedCase{kOutside, 0.0f}));

}  // namespace
