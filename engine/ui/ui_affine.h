#pragma once
// UiAffine: a 2D affine map of the user-interface layer (x right, y DOWN, as on the screen).
//
//   x' = a*x + c*y + tx,  y' = b*x + d*y + ty
//
// A node's map takes points of its own rectangle (origin at its top-left corner, reference units) to
// output pixels. Rotations are counter-clockwise as seen on the screen, like the engine's transforms.
#include <cmath>

#include "engine/core/math.h"

namespace Engine {

struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr UiAffine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static UiAffine Rotate(float degreesCounterClockwise) {
        float s = 0, co = 1;
        SinCosDeg(degreesCounterClockwise, s, co);
        // On a y-down screen a counter-clockwise turn maps (1, 0) to (cos, -sin).
        return {co, -s, s, co, 0, 0};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * o: applies o first.
    constexpr UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; the identity for a degenerate map (a node scaled to zero takes no touches anyway).
    constexpr UiAffine Inverse() const {
        float det = Determinant();
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Only scale and translation (no rotation or shear) with positive scales.
    constexpr bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // The length a unit step along x and y takes (the drawn scale).
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // The angle (degrees, counter-clockwise on the screen) of the mapped x axis.
    float AngleDegrees() const { return Deg(std::atan2(-b, a)); }
    constexpr bool operator==(const UiAffine&) const = default;
};

}  // namespace Engine
