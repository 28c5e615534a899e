/*
 * Describes the collider as one box and calls ShapeChanged only when the size differs.
 */
#include "engine/physics/box_collider_2d.h"

namespace Engine {

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const { builder.AddBox(Offset(), size_); }

}  // namespace Engine
