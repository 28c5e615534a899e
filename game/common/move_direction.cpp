/*
 * Converts directions to and from angles, vectors and speeds. UnitVector is the shared base of
 * both velocity functions, while angles and speeds have their own switches, so a new direction has
 * to be added to each of them.
 */
#include "game/common/move_direction.h"

#include <cmath>

namespace Ruskel {
namespace {

constexpr float kAngleTolerance = 0.001f;

bool Near(float a, float b) { return std::fabs(a - b) <= kAngleTolerance; }

// The switch has no default: a value cast from an int outside the enum, such as 7, falls through
// to the zero vector below.
Vec2Int UnitVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
    }
    return {};
}

}  // namespace

namespace MoveDirectionUtils {

MoveDirection FromAngle(float angle) {
    // floor makes negative angles wrap upwards too: -90 gives -90 + 360 = 270, which is Down, and
    // 450 gives 450 - 360 = 90, which is Up.
    const float reduced = angle - 360.0f * std::floor(angle / 360.0f);
    if (Near(reduced, 0.0f) || Near(reduced, 360.0f)) return MoveDirection::Right;
    if (Near(reduced, 90.0f)) return MoveDirection::Up;
    if (Near(reduced, 180.0f)) return MoveDirection::Left;
    if (Near(reduced, 270.0f)) return MoveDirection::Down;
    // Diagonals such as 45 end here, and so does NaN, because every comparison with it is false.
    return MoveDirection::Right;
}

}  // namespace MoveDirectionUtils

inline namespace MoveDirectionExtensions {

float ComputeAngle(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return 180.0f;
        case MoveDirection::Right: return 0.0f;
        case MoveDirection::Up: return 90.0f;
        case MoveDirection::Down: return 270.0f;
    }
    return 0.0f;
}

Engine::Vec2 ComputeVelocity(MoveDirection direction, float speed) {
    const Vec2Int unit = UnitVector(direction);
    return {static_cast<float>(unit.x) * speed, static_cast<float>(unit.y) * speed};
}

Vec2Int ComputeVelocityInt(MoveDirection direction, int speed) { return UnitVector(direction) * speed; }

// Undoes ComputeVelocity for the four directions: Left at speed 3 gives {-3, 0}, and this answers
// 3 again. Movement against the direction comes out negative, and the sideways component is
// ignored.
float ComputeSpeed(MoveDirection direction, Engine::Vec2 velocity) {
    switch (direction) {
        case MoveDirection::Left: return -velocity.x;
        case MoveDirection::Right: return velocity.x;
        case MoveDirection::Up: return velocity.y;
        case MoveDirection::Down: return -velocity.y;
    }
    return 0.0f;
}

MoveDirection GetOpposite(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return MoveDirection::Right;
        case MoveDirection::Right: return MoveDirection::Left;
        case MoveDirection::Up: return MoveDirection::Down;
        case MoveDirection::Down: return MoveDirection::Up;
    }
    return direction;
}

bool IsVertical(MoveDirection direction) {
    return direction == MoveDirection::Up || direction == MoveDirection::Down;
}

}  // namespace MoveDirectionExtensions

}  // namespace Ruskel
