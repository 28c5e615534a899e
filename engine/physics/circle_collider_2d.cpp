/*
 * Describes the collider as one circle and calls ShapeChanged only when the radius differs.
 */
#include "engine/physics/circle_collider_2d.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.AddCircle(Offset(), radius_); }

}  // namespace Engine
