#include "game/world/character/snapping.h"

#include <cmath>
#include <sstream>

namespace Ruskel::Snapping {
namespace {

constexpr float kEdgeTolerance = 0.001f;

Engine::Vec2 UnitAt(float degrees) {
    float sine = 0;
    float cosine = 0;
    Engine::SinCosDeg(degrees, sine, cosine);
    return {cosine, sine};
}

}  // namespace

float Nearest(float x) { return std::nearbyint(x); }

float NearestRightAngle(float degrees) { return Nearest(degrees / 90.0f) * 90.0f; }

Pose SnapToWorld(const Pose& pose) {
    return {{Nearest(pose.position.x), Nearest(pose.position.y)}, NearestRightAngle(pose.rotation)};
}

EntitySnap SnapToEntity(const Pose& target, Engine::Vec2 point, Engine::Vec2 normal) {
    EntitySnap snap;
    snap.angle = Engine::Deg(std::atan2(normal.y, normal.x));
    snap.targetRotation = target.rotation;
    snap.deltaAngle = snap.angle - snap.targetRotation;
    snap.nearestAngle = NearestRightAngle(snap.deltaAngle);

    Engine::Vec2 position;
    if (std::fabs(snap.deltaAngle - snap.nearestAngle) < kEdgeTolerance) {
        // Edge: half a unit off the face, whole units along it from the block's centre.
        snap.edge = true;
        const Engine::Vec2 face{-normal.y, normal.x};
        const Engine::Vec2 offset = point - target.position;
        const float faceLengthSquared = Engine::Dot(face, face);
        const Engine::Vec2 along =
            faceLengthSquared > 0 ? face * (Engine::Dot(offset, face) / faceLengthSquared) : Engine::Vec2{};
        const float length = Engine::Length(along);
        const float whole = Nearest(length);
        position = point + Engine::Normalized(normal) * 0.5f;
        if (length > 0) position += along * ((whole - length) / length);
    } else {
        // Corner: the cell beside the face nearest to the normal, on the corner's side.
        snap.edge = false;
        const Engine::Vec2 face = UnitAt(snap.targetRotation + snap.nearestAngle);
        const Engine::Vec2 along{-face.y, face.x};
        position = point + face * 0.5f + (snap.nearestAngle > snap.deltaAngle ? along * 0.5f : along * -0.5f);
    }
    // The physics engine's contact point lies between the two surfaces (a few thousandths off the face,
    // more at speed). The blocks are whole cells, so the character's centre belongs on the half-unit
    // lattice of the block's face frame: round its offset there, which leaves an exact contact untouched.
    const Engine::Vec2 out = UnitAt(snap.targetRotation + snap.nearestAngle);
    const Engine::Vec2 side{-out.y, out.x};
    const Engine::Vec2 offset = position - target.position;
    const float alongNormal = Nearest(Engine::Dot(offset, out) * 2.0f) / 2.0f;
    const float alongFace = Nearest(Engine::Dot(offset, side) * 2.0f) / 2.0f;
    position = target.position + out * alongNormal + side * alongFace;
    snap.pose = {position, snap.targetRotation + snap.nearestAngle + 180.0f};
    return snap;
}

std::string DescribeContact(Engine::Vec2 point, Engine::Vec2 normal, const EntitySnap& snap) {
    std::ostringstream text;
    text << "contactPoint = " << point.x << ' ' << point.y << " normal = " << normal.x << ' ' << normal.y
         << " angle = " << snap.angle << ' ' << snap.targetRotation << " deltaAngle = " << snap.deltaAngle
         << " nearestAngle = " << snap.nearestAngle;
    return text.str();
}

}  // namespace Ruskel::Snapping
