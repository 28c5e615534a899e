#pragma once
// BoxCollider2D: a box of `size` around the offset point, turned with the object.
#include "engine/physics/collider_2d.h"

namespace Engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace Engine
