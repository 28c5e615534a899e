/*
 * Builds the box point by point: each entity adds its position, and each tile layer below it adds
 * its four outer corners in world space. The box stays empty until the first point arrives.
 */
#include "game/world/guns/level_bounds.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/guns/bullet.h"

namespace Ruskel::LevelBounds {

namespace {

void Include(std::optional<Engine::Bounds2D>& box, Engine::Vec2 point) {
    if (!box) {
        // The first point gives a box of zero size; starting from (0, 0) instead would wrongly
        // draw the origin in.
        box = Engine::Bounds2D{point, point};
        return;
    }
    box->min = {std::min(box->min.x, point.x), std::min(box->min.y, point.y)};
    box->max = {std::max(box->max.x, point.x), std::max(box->max.y, point.y)};
}

void IncludeLayer(std::optional<Engine::Bounds2D>& box, const Engine::TileLayer& layer) {
    // A layer whose least index exceeds its greatest has no cells to add.
    if (layer.MinGridX() > layer.MaxGridX() || layer.MinGridY() > layer.MaxGridY()) return;
    // Cells are centred on whole coordinates, so columns 0 to 9 span -0.5 to 9.5.
    const float minX = static_cast<float>(layer.MinGridX()) - 0.5f;
    const float maxX = static_cast<float>(layer.MaxGridX()) + 0.5f;
    const float minY = static_cast<float>(layer.MinGridY()) - 0.5f;
    const float maxY = static_cast<float>(layer.MaxGridY()) + 0.5f;
    const Engine::Transform& transform = layer.GetTransform();
    // All four corners are needed, since a turned layer may have its extremes at any of them.
    for (Engine::Vec2 corner : {Engine::Vec2{minX, minY}, Engine::Vec2{maxX, minY}, Engine::Vec2{minX, maxY},
                                Engine::Vec2{maxX, maxY}})
        Include(box, transform.TransformPoint(Engine::Vec3(corner)).XY());
}

}  // namespace

std::optional<Engine::Bounds2D> Compute(const IEntityManager& manager) {
    std::optional<Engine::Bounds2D> box;
    for (const Entity* entity : manager.Entities()) {
        // A counted bullet would stretch the box along its own flight.
        if (!entity || dynamic_cast<const Bullet*>(entity)) continue;
        Include(box, entity->GetTransform().Position().XY());
        for (const Engine::TileLayer* layer : entity->GetObject().GetComponentsInChildren<Engine::TileLayer>(true))
            IncludeLayer(box, *layer);
    }
    return box;
}

Engine::Bounds2D Grow(const Engine::Bounds2D& bounds, float margin) {
    return {bounds.min - Engine::Vec2{margin, margin}, bounds.max + Engine::Vec2{margin, margin}};
}

}  // namespace Ruskel::LevelBounds
