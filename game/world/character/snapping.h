#pragma once
// Where a character settles when a solid contact stops it: on the one-unit grid of the level, or on the
// own grid of a sticky block it landed on. Pure functions of the poses and the contact, so that the rules
// can be checked with synthetic contacts; the character applies the answers to its body.
//
// "Nearest" rounds halves to the even neighbour (std::nearbyint in the default rounding mode):
// nearest(2.5) = 2, nearest(3.5) = 4. The arithmetic is single precision throughout.
#include <string>

#include "engine/core/math.h"

namespace Ruskel::Snapping {

// A body's placement: world position and rotation in degrees.
struct Pose {
    Engine::Vec2 position{};
    float rotation = 0;
    bool operator==(const Pose&) const = default;
};

// The whole number nearest to x, halves to even.
float Nearest(float x);
// nearest(degrees / 90) x 90: the grid angle nearest to `degrees`.
float NearestRightAngle(float degrees);

// The nearest grid cell and grid angle: (nearest(x), nearest(y)), nearest(r / 90) x 90.
Pose SnapToWorld(const Pose& pose);

// The result of a snap against a sticky block, with the quantities the character logs.
struct EntitySnap {
    Pose pose;            // the character's new placement
    bool edge = false;    // true: the contact lay on a face; false: on a corner
    float angle = 0;      // signed angle in degrees from (1, 0) to the normal
    float targetRotation = 0;
    float deltaAngle = 0;    // angle - targetRotation
    float nearestAngle = 0;  // nearest(deltaAngle / 90) x 90
};

// The snap against a block at `target` for a contact at `point` whose `normal` points from the block's
// surface towards the character. On an edge the character ends half a unit off the face, at a whole-unit
// offset along the face from the block's centre; on a corner in the cell beside the face nearest to the
// normal, on the corner's side. Either way it turns to face the block (t + N + 180).
// Blocks are whole cells, so the answer is kept on the half-unit lattice of the block's face frame
// (offsets from the block's position rounded to multiples of 0.5): the physics engine reports a contact
// point between the two surfaces, a little off the face, which would otherwise carry into the snap.
EntitySnap SnapToEntity(const Pose& target, Engine::Vec2 point, Engine::Vec2 normal);

// "contactPoint = .. normal = .. angle = .. .. deltaAngle = .. nearestAngle = .." for the debug log.
std::string DescribeContact(Engine::Vec2 point, Engine::Vec2 normal, const EntitySnap& snap);

}  // namespace Ruskel::Snapping
