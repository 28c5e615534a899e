#pragma once
// RaycastHit2D: one result of a ray cast, line cast or collider cast.
#include "engine/core/math.h"

namespace Engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: no hit
    Vec2 point{};                    // where the ray meets the shape's surface, world units
    Vec2 normal{};                   // the surface normal there (unit length, facing the ray's origin side)
    float distance = 0;              // from the ray's origin to `point`
    float fraction = 0;              // distance / the cast's length (0 for an unlimited cast)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
