#pragma once
// CircleCollider2D: a circle of `radius` around the offset point (scaled by the larger scale axis).
#include "engine/physics/collider_2d.h"

namespace Engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    CircleCollider2D(const CircleCollider2D&) = default;

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
