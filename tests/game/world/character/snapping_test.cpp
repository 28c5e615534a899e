#include "game/world/character/snapping.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Ruskel {
namespace {

using Engine::Vec2;
using Snapping::Pose;

TEST(SnappingTest, NearestRoundsHalvesToEven) {
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                          {2.4999f, 2}, {2.5001f, 3}, {-0.4f, -0.0f}, {7.0f, 7}};
    for (const Case& c : cases) EXPECT_EQ(Snapping::Nearest(c.x), c.expected) << c.x;
}

TEST(SnappingTest, SnapToWorldTakesTheNearestCellAndRightAngle) {
    struct Case {
        Pose in;
        Pose out;
    };
    const Case cases[] = {
        {{{2.5f, 3.5f}, 0}, {{2, 4}, 0}},
        {{{1.04f, -2.96f}, 89.9f}, {{1, -3}, 90}},
        {{{0.49f, 0.51f}, 135}, {{0, 1}, 180}},   // 1.5 quarter turns round to 2
        {{{5, 5}, 45}, {{5, 5}, 0}},              // 0.5 quarter turns round to 0
        {{{5, 5}, -90.0001f}, {{5, 5}, -90}},
        {{{5, 5}, 359.99f}, {{5, 5}, 360}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Snapping::SnapToWorld(c.in), c.out) << c.in.position.x << "," << c.in.position.y << " "
                                                      << c.in.rotation;
    }
}

struct EntityCase {
    const char* name;
    Pose target;
    Vec2 point;
    Vec2 normal;
    bool edge;
    Vec2 position;
    float rotation;
};

TEST(SnappingTest, SnapToEntityTable) {
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    const EntityCase cases[] = {
        // A block at the origin, the character landing on its right face a little above the centre line:
        // half a unit off the face, a whole number of units along it (0 here), facing left into it.
        {"edge right, near centre", {{0, 0}, 0}, {0.5f, 0.2f}, {1, 0}, true, {1, 0}, 180},
        // On the top face, 1.3 units right of the block's centre (a long block): along-face offset 1.
        {"edge top, offset 1.3", {{0, 0}, 0}, {1.3f, 0.5f}, {0, 1}, true, {1, 1}, 270},
        // Exactly at the centre line: no shift along the face.
        {"edge left, on centre", {{4, 2}, 0}, {3.5f, 2}, {-1, 0}, true, {3, 2}, 360},
        // Halfway between two whole offsets (2.5): the even one wins.
        {"edge bottom, halfway", {{0, 0}, 0}, {2.5f, -0.5f}, {0, -1}, true, {2, -1}, 90},
        // A turned block (90): its own grid; the normal (-1, 0) is face 90 of the block, delta 90.
        {"edge on turned block", {{0, 0}, 90}, {-0.5f, 0.7f}, {-1, 0}, true, {-1, 1}, 360},
        // Corners of an unturned block: 30 degrees -> beside the right face, turned to 180;
        // 60 degrees -> beside the top face, turned to 270.
        // The physics engine's point lies between the surfaces, a little off the face: same cell.
        {"edge right, point off the face", {{0, 0}, 0}, {0.4975f, 0.2f}, {1, 0}, true, {1, 0}, 180},
        {"edge on a 3-wide block", {{5, 5}, 0}, {6.2f, 5.509f}, {0, 1}, true, {6, 6}, 270},
        {"corner 30", {{0, 0}, 0}, {0.5f, 0.5f}, {c30, s30}, false, {1, 0}, 180},
        {"corner 60", {{0, 0}, 0}, {0.5f, 0.5f}, {s30, c30}, false, {0, 1}, 270},
        {"corner 30, point off the corner", {{0, 0}, 0}, {0.503f, 0.498f}, {c30, s30}, false, {1, 0}, 180},
        // Bottom-left corner, normal at -135 + 10 = -125 degrees: nearest face -90 (bottom), on the left.
        {"corner -125", {{0, 0}, 0}, {-0.5f, -0.5f}, {std::cos(Engine::Rad(-125)), std::sin(Engine::Rad(-125))},
         false, {0, -1}, 90},
    };
    for (const EntityCase& c : cases) {
        const Snapping::EntitySnap snap = Snapping::SnapToEntity(c.target, c.point, c.normal);
        EXPECT_EQ(snap.edge, c.edge) << c.name;
        EXPECT_NEAR(snap.pose.position.x, c.position.x, 1e-5f) << c.name;
        EXPECT_NEAR(snap.pose.position.y, c.position.y, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(snap.pose.rotation, c.rotation) << c.name;
    }
}

TEST(SnappingTest, AnEdgeSnapKeepsAWholeUnitOffsetAlongTheFaceFromTheBlockCentre) {
    const Pose target{{3.25f, -1.75f}, 0};
    for (float along = -2.4f; along <= 2.4f; along += 0.3f) {
        const Vec2 point{target.position.x + along, target.position.y + 0.5f};
        const Snapping::EntitySnap snap = Snapping::SnapToEntity(target, point, {0, 1});
        ASSERT_TRUE(snap.edge);
        const float offset = snap.pose.position.x - target.position.x;
        EXPECT_NEAR(offset, std::nearbyint(offset), 1e-5f) << along;
        EXPECT_NEAR(snap.pose.position.y, target.position.y + 1.0f, 1e-5f);
    }
}

TEST(SnappingTest, TheLoggedDescriptionNamesEveryQuantity) {
    const Snapping::EntitySnap snap = Snapping::SnapToEntity({{0, 0}, 0}, {0.5f, 0.25f}, {1, 0});
    EXPECT_EQ(Snapping::DescribeContact({0.5f, 0.25f}, {1, 0}, snap),
              "contactPoint = 0.5 0.25 normal = 1 0 angle = 0 0 deltaAngle = 0 nearestAngle = 0");
}

}  // namespace
}  // namespace Ruskel
