#pragma once
// Camera: an orthographic view of the world, placed by its object's transform.
//
// The orthographic size is half the visible height in world units; the visible width follows from the
// aspect (output width / height). The camera looks at its transform's x and y (its rotation is not
// used). Screen points are output pixels from the top-left corner with y pointing DOWN (SDL's
// convention): the world's +y goes up the screen. Without an open Display the output is taken as
// 540 x 960 pixels, so world code that asks for the aspect works headless.
//
// The main camera is the first camera enabled among those still enabled.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/display.h"

namespace Engine {

class Camera : public Cloneable<Camera> {
public:
    static constexpr PixelSize kDefaultOutput{540, 960};

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    // Output width / height; SetAspect overrides it (<= 0 goes back to the output's).
    float Aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect > 0 ? std::optional<float>(aspect) : std::nullopt; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // The output this camera draws to: the open display's, else kDefaultOutput.
    PixelSize OutputSize() const;
    // Output pixels per world unit.
    float PixelsPerUnit() const { return PixelsPerUnit(OutputSize()); }
    float PixelsPerUnit(PixelSize output) const;
    // The visible world rectangle (x, y at the bottom-left).
    Rect ViewRect() const;

    Vec2 WorldToScreen(Vec3 world) const { return WorldToScreen(world, OutputSize()); }
    Vec2 WorldToScreen(Vec3 world, PixelSize output) const;
    // z of the answer is 0.
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(screen, OutputSize()); }
    Vec3 ScreenToWorld(Vec2 screen, PixelSize output) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    std::optional<float> aspectOverride_;
    Color background_{0.1f, 0.11f, 0.16f, 1.0f};
    bool listed_ = false;
};

}  // namespace Engine
