/*
 * Sizes the camera once in Awake, then derives the view's extents and anchor points from it.
 */
#include "game/world/tuning/viewport_handler.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Ruskel {

// With 16 units and aspect 2, Landscape gives 4 (a view 16 wide and 8 high) and Portrait gives 8
// (16 high).
float ViewportHandler::ComputeOrthographicSize(float unitsSize, Constraint constraint, float aspect) {
    return constraint == Constraint::Landscape ? unitsSize / aspect / 2.0f : unitsSize / 2.0f;
}

void ViewportHandler::Awake() {
    camera_ = GetObject().GetComponent<Engine::Camera>();
    // Without a camera the extents stay 0.
    if (!camera_) return;
    camera_->SetOrthographicSize(ComputeOrthographicSize(unitsSize_, constraint_, camera_->Aspect()));
    height_ = 2.0f * camera_->OrthographicSize();
    width_ = height_ * camera_->Aspect();
    // The anchors are a snapshot; moving the camera later does not move them.
    const Engine::Vec3 p = camera_->GetTransform().Position();
    const float left = p.x - width_ / 2, center = p.x, right = p.x + width_ / 2;
    const float bottom = p.y - height_ / 2, middle = p.y, top = p.y + height_ / 2;
    bottomLeft_ = {left, bottom, 0};
    bottomCenter_ = {center, bottom, 0};
    bottomRight_ = {right, bottom, 0};
    middleLeft_ = {left, middle, 0};
    middleCenter_ = {center, middle, 0};
    middleRight_ = {right, middle, 0};
    topLeft_ = {left, top, 0};
    topCenter_ = {center, top, 0};
    topRight_ = {right, top, 0};
}

}  // namespace Ruskel
