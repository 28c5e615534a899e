/*
 * Holds a list of cells and turns each into a one by one box when shapes are built.
 */
#include "engine/tilemap/tile_layer_collider_2d.h"

namespace Engine {

TileLayerCollider2D::TileLayerCollider2D(TileColliderKind kind)
    : kind_(kind == TileColliderKind::Trigger ? TileColliderKind::Trigger : TileColliderKind::Box) {
    if (kind_ == TileColliderKind::Trigger) SetTrigger(true);
}

void TileLayerCollider2D::SetCells(std::vector<TileCoord> cells) {
    // An equal list returns early, so a refresh that changes nothing costs no shape rebuild.
    if (cells == cells_) return;
    cells_ = std::move(cells);
    ShapeChanged();
}

void TileLayerCollider2D::BuildShapes(ShapeBuilder& builder) const {
    for (TileCoord c : cells_) builder.AddBox({static_cast<float>(c.x), static_cast<float>(c.y)}, {1, 1});
}

}  // namespace Engine
