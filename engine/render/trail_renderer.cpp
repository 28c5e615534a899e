/*
 * Keeps a list of ageing points behind the object and turns it into a mesh with two vertices per
 * point. Advance ages the points, drops the expired ones and may record the current position.
 * Render works on a copy of the list and adds the live position to it, so the ribbon reaches the
 * object between recorded points. After emission stops, the remaining points go on ageing and the
 * ribbon runs out.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace Engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Cloneable<TrailRenderer, Renderer>(other),
      time_(other.time_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      minVertexDistance_(other.minVertexDistance_),
      texture_(other.texture_),
      emitting_(other.emitting_) {}

void TrailRenderer::Advance(float dt) {
    if (dt < 0) dt = 0;
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age >= time_; });
    if (!emitting_) return;
    Vec2 here = GetTransform().Position().XY();
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, 0});
}

void TrailRenderer::Render(const RenderContext& context) {
    // The ribbon's spine: the points, oldest first, ending at the object while it emits.
    std::vector<Point> spine = points_;
    Vec2 here = GetTransform().Position().XY();
    // A last point already at the object is not repeated, as two equal positions give no direction
    // for the ribbon.
    if (emitting_ && (spine.empty() || Distance(spine.back().position, here) > 1e-5f)) spine.push_back({here, 0});
    // A ribbon needs two points, and this check also keeps the divisions by time_ and n - 1 below
    // from dividing by zero.
    if (spine.size() < 2 || time_ <= 0) return;

    float ppu = ScreenSpace() ? 1.0f : context.PixelsPerUnit();
    float z = GetTransform().Position().z;
    auto toScreen = [&](Vec2 p) { return ScreenSpace() ? p : context.WorldToScreen({p.x, p.y, z}); };

    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(spine.size() * 2);
    const std::size_t n = spine.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Direction along the ribbon at this point (averaged at inner points).
        Vec2 ahead = spine[std::min(i + 1, n - 1)].position;
        Vec2 behind = spine[i == 0 ? 0 : i - 1].position;
        Vec2 along = Normalized(ahead - behind);
        Vec2 normal{-along.y, along.x};
        // An age of 0.25 with a time of 0.5 gives 0.5, halfway between the start and end widths
        // and colours.
        float life = std::clamp(spine[i].age / time_, 0.0f, 1.0f);  // 0 at the head, 1 at the tail
        float half = Lerp(startWidth_, endWidth_, life) * 0.5f;
        Color color = Lerp(startColor_, endColor_, life);
        Vec2 centre = toScreen(spine[i].position);
        // Screen y points down: flip the normal's y to keep the ribbon's sides in place.
        Vec2 offset = ScreenSpace() ? normal * half : Vec2{normal.x, -normal.y} * (half * ppu);
        // The texture is spread by point number, not by distance: five points get 0, 0.25, 0.5,
        // 0.75 and 1, starting at the oldest.
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices.push_back({centre + offset, color, {u, 0}});
        vertices.push_back({centre - offset, color, {u, 1}});
        if (i > 0) {
            int a = static_cast<int>(2 * (i - 1));
            // Joins this point's vertex pair to the previous one with two triangles; for i = 1
            // they are 0, 1, 2 and 1, 3, 2.
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    context.DrawTriangles(texture_.IsValid() ? &texture_ : nullptr, vertices, indices);
}

}  // namespace Engine
