#pragma once
// The four directions a character or a hazard moves in, and their conversions to angles (degrees,
// counter-clockwise about the view axis: Right 0, Up 90, Left 180, Down 270) and vectors.
// A value outside the four members has angle 0 and the zero vector.
#include "engine/core/math.h"
#include "game/common/vec2_int.h"

namespace Ruskel {

enum class MoveDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };

namespace MoveDirectionUtils {

// The direction of an angle in degrees, reduced into [0, 360) first: within 0.001 of 0 or 360 Right,
// of 90 Up, of 180 Left, of 270 Down; any other angle Right.
MoveDirection FromAngle(float angle);

}  // namespace MoveDirectionUtils

// Operations on a direction; found by argument-dependent lookup (ComputeAngle(direction)) and also
// spelt MoveDirectionExtensions::ComputeAngle(direction).
inline namespace MoveDirectionExtensions {

float ComputeAngle(MoveDirection direction);
// The unit vector times the speed.
Engine::Vec2 ComputeVelocity(MoveDirection direction, float speed);
Vec2Int ComputeVelocityInt(MoveDirection direction, int speed);
// The velocity's component along the direction (0 for a value outside the four).
float ComputeSpeed(MoveDirection direction, Engine::Vec2 velocity);
// Left and Right swapped, Up and Down swapped; other values unchanged.
MoveDirection GetOpposite(MoveDirection direction);
// True for Up and Down.
bool IsVertical(MoveDirection direction);

}  // namespace MoveDirectionExtensions

}  // namespace Ruskel
