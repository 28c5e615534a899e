#pragma once
// Bounds2D: an axis-aligned box in world units (a collider's bounds).
#include "engine/core/math.h"

namespace Engine {

struct Bounds2D {
    Vec2 min{};
    Vec2 max{};

    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Extents() const { return (max - min) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace Engine
