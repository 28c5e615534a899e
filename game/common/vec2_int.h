/*
 * Supplies a small value type with constexpr arithmetic: the operators work per component, the
 * plain ones return a new vector and the compound ones change the left side.
 */
#pragma once
// A 2D vector of whole numbers (grid steps, integer velocities).

namespace Ruskel {

struct Vec2Int {
    int x = 0, y = 0;

    constexpr Vec2Int() = default;
    constexpr Vec2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2Int operator-() const { return {-x, -y}; }
    constexpr Vec2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr Vec2Int& operator+=(Vec2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2Int& operator-=(Vec2Int o) { x -= o.x; y -= o.y; return *this; }
    // Also gives !=, which C++20 derives from it.
    constexpr bool operator==(const Vec2Int&) const = default;
};

}  // namespace Ruskel
