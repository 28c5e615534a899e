#pragma once
// TileOnly: an entity that only shows tiles: the level-wide layer of tiles that no handler turns into
// anything else. Its layer is the first TileLayer of its object's subtree (inactive ones included),
// found when the object is created.
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class TileOnly : public EntityClass<TileOnly> {
public:
    TileOnly() = default;
    // A clone finds the layer of its own subtree.
    TileOnly(const TileOnly& other) : EntityClass(other) {}

    Engine::TileLayer* TileMap() const;

protected:
    void Awake() override;

private:
    mutable Engine::Ref<Engine::TileLayer> tileMap_;
};

}  // namespace Ruskel
