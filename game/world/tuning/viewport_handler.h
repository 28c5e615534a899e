#pragma once
// ViewportHandler: sits on the scene's camera and sizes it when its object is created, so that
// `unitsSize` world units fit across the view's height (Portrait) or width (Landscape). It then knows the
// view's Width and Height in world units and nine anchor points (corners, edge centres and centre, in
// world positions with z 0) around the camera's position. Nothing happens per frame.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {
class Camera;
}

namespace Ruskel {

class ViewportHandler : public Engine::Cloneable<ViewportHandler> {
public:
    enum class Constraint { Landscape = 0, Portrait = 1 };

    ViewportHandler() = default;
    ViewportHandler(float unitsSize, Constraint constraint) : unitsSize_(unitsSize), constraint_(constraint) {}
    ViewportHandler(const ViewportHandler&) = default;

    Engine::Color WireColor() const { return wireColor_; }
    void SetWireColor(Engine::Color color) { wireColor_ = color; }
    float UnitsSize() const { return unitsSize_; }
    Constraint GetConstraint() const { return constraint_; }

    // The orthographic size for the settings and an aspect (width / height).
    static float ComputeOrthographicSize(float unitsSize, Constraint constraint, float aspect);

    float Width() const { return width_; }
    float Height() const { return height_; }
    Engine::Vec3 BottomLeft() const { return bottomLeft_; }
    Engine::Vec3 BottomCenter() const { return bottomCenter_; }
    Engine::Vec3 BottomRight() const { return bottomRight_; }
    Engine::Vec3 MiddleLeft() const { return middleLeft_; }
    Engine::Vec3 MiddleCenter() const { return middleCenter_; }
    Engine::Vec3 MiddleRight() const { return middleRight_; }
    Engine::Vec3 TopLeft() const { return topLeft_; }
    Engine::Vec3 TopCenter() const { return topCenter_; }
    Engine::Vec3 TopRight() const { return topRight_; }

    // The camera of the same object (nullptr when it has none).
    Engine::Camera* GetCamera() const { return camera_; }

protected:
    void Awake() override;

private:
    Engine::Color wireColor_ = Engine::Color::White();
    float unitsSize_ = 1.0f;
    Constraint constraint_ = Constraint::Portrait;
    Engine::Camera* camera_ = nullptr;
    float width_ = 0;
    float height_ = 0;
    Engine::Vec3 bottomLeft_, bottomCenter_, bottomRight_;
    Engine::Vec3 middleLeft_, middleCenter_, middleRight_;
    Engine::Vec3 topLeft_, topCenter_, topRight_;
};

}  // namespace Ruskel
