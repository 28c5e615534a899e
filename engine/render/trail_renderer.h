#pragma once
// TrailRenderer: a ribbon left behind a moving object.
//
// While emitting, each frame the object's world position is added as a new point once it lies at least
// the minimum vertex distance from the last one; each point lives `time` seconds. The ribbon runs from
// the object (start width and colour) to the oldest point (end width and colour), optionally textured
// along its length.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
public:
    TrailRenderer() = default;
    // A clone has the settings but none of the points.
    TrailRenderer(const TrailRenderer& other);

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float Width() const { return startWidth_; }
    // Sets both widths.
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    void SetWidths(float start, float end) { startWidth_ = start; endWidth_ = end; }
    float EndWidth() const { return endWidth_; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    // Sets both colours.
    void SetColor(Color color) { startColor_ = endColor_ = color; }
    void SetColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    void SetTexture(Sprite texture) { texture_ = std::move(texture); }
    const Sprite& Texture() const { return texture_; }

    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Removes every point: the ribbon starts afresh from where the object is.
    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }

    // Ages the points by dt and records the current position (the Update hook calls it each frame).
    void Advance(float dt);

    void Render(const RenderContext& context) override;

protected:
    void Update(float dt) override { Advance(dt); }

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    float time_ = 0.5f;
    float startWidth_ = 0.3f;
    float endWidth_ = 0.3f;
    Color startColor_ = Color::White();
    Color endColor_ = Color(1, 1, 1, 0);
    float minVertexDistance_ = 0.05f;
    Sprite texture_;
    bool emitting_ = true;
    std::vector<Point> points_;  // oldest first
};

}  // namespace Engine
