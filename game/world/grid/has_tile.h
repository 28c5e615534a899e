#pragma once
// HasTile: the tile layer of an entity that shows its own tile (a spike trap's base draws the authored
// tile into cell (0, 0) of it). The layer is the one set on the template, else the first TileLayer of
// the object's subtree; a clone looks its own layer up (references between components are not
// carried over by cloning).
#include "engine/core/ref.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/entity_component.h"

namespace Ruskel {

class HasTile : public Engine::Cloneable<HasTile, EntityComponent> {
public:
    HasTile() = default;
    HasTile(const HasTile& other) : Cloneable(other) {}

    void SetTileMap(Engine::TileLayer* layer) { tileMap_ = layer; }
    Engine::TileLayer* TileMap() const;

private:
    mutable Engine::Ref<Engine::TileLayer> tileMap_;
};

}  // namespace Ruskel
