/*
 * Converts between world units and output pixels for an orthographic view, and keeps a shared list
 * of enabled cameras from which Main picks. OnEnable and OnDisable maintain that list, with
 * listed_ guarding against double entries. The conversions take their scale from the output height
 * and centre on the transform's position.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace Engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Unlist(Camera* c) {
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}

}  // namespace

Camera::Camera(const Camera& other)
    : Cloneable<Camera>(other),
      orthographicSize_(other.orthographicSize_),
      aspectOverride_(other.aspectOverride_),
      background_(other.background_) {}

// The list holds raw pointers, so a camera still listed must leave it before its memory goes.
Camera::~Camera() {
    if (listed_) Unlist(this);
}

// The earliest enabled camera wins; one that is disabled and enabled again goes to the back.
Camera* Camera::Main() {
    for (Camera* c : Enabled())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::OnEnable() {
    if (!listed_) Enabled().push_back(this);
    listed_ = true;
}

void Camera::OnDisable() {
    if (listed_) Unlist(this);
    listed_ = false;
}

void Camera::SetOrthographicSize(float halfHeight) {
    // A size of zero or less would divide by zero in every conversion.
    orthographicSize_ = std::max(halfHeight, 1e-4f);
}

PixelSize Camera::OutputSize() const {
    if (Display* d = Display::Current()) {
        PixelSize s = d->OutputSize();
        // An empty display size falls through to the default, sparing Aspect a zero height.
        if (s.width > 0 && s.height > 0) return s;
    }
    return kDefaultOutput;
}

float Camera::Aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    PixelSize s = OutputSize();
    return static_cast<float>(s.width) / static_cast<float>(s.height);
}

float Camera::PixelsPerUnit(PixelSize output) const {
    return static_cast<float>(output.height) / (2.0f * orthographicSize_);
}

Rect Camera::ViewRect() const {
    Vec3 p = GetTransform().Position();
    float h = orthographicSize_;
    float w = h * Aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

// Screen y grows downwards, hence the flipped sign. With half-height 5 and 1920x1080 output, a
// unit is 108 pixels, so a point one unit right of and above the camera lands at (1068, 432).
Vec2 Camera::WorldToScreen(Vec3 world, PixelSize output) const {
    Vec3 c = GetTransform().Position();
    float ppu = PixelsPerUnit(output);
    return {(world.x - c.x) * ppu + output.width / 2.0f, output.height / 2.0f - (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, PixelSize output) const {
    Vec3 c = GetTransform().Position();
    float ppu = PixelsPerUnit(output);
    return {(screen.x - output.width / 2.0f) / ppu + c.x, (output.height / 2.0f - screen.y) / ppu + c.y, 0.0f};
}

}  // namespace Engine
