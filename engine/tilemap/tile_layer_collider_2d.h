#pragma once
// TileLayerCollider2D: the boxes of one kind (solid or trigger) that a TileLayer's cells make: one box
// one cell across per listed cell, centred on the cell's point of the object's local space.
//
// A TileLayer owns at most one of each kind on its object and fills them at its refresh; like any
// collider it attaches to the nearest Rigidbody2D on its object or up the parent chain, so a layer on a
// child of a moving body moves with it.
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/tilemap/tile_grid.h"
#include "engine/tilemap/tile_set.h"

namespace Engine {

class TileLayerCollider2D : public Cloneable<TileLayerCollider2D, Collider2D> {
public:
    // `kind` is Box (solid boxes) or Trigger (trigger boxes; None counts as Box); it sets the trigger
    // flag once, here, so code that switches colliders to triggers for a while (and back) can.
    explicit TileLayerCollider2D(TileColliderKind kind = TileColliderKind::Box);
    TileLayerCollider2D(const TileLayerCollider2D&) = default;

    TileColliderKind Kind() const { return kind_; }
    const std::vector<TileCoord>& Cells() const { return cells_; }
    // Replaces the boxes; the shapes are rebuilt before the next physics step.
    void SetCells(std::vector<TileCoord> cells);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    TileColliderKind kind_;
    std::vector<TileCoord> cells_;
};

}  // namespace Engine
