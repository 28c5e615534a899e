#pragma once
// Wall: the entity that owns a layer of wall tiles: the level's static walls, or the walls (and the hub)
// of one rotator's group. Its layer is the first TileLayer of its object's subtree, found when the object
// is created; the layer's solid cells collide as part of the wall's body.
#include "engine/core/ref.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Wall : public EntityClass<Wall> {
public:
    Wall() = default;
    // A clone finds the layer of its own subtree.
    Wall(const Wall& other) : EntityClass(other) {}

    Engine::TileLayer* TileMap() const;

protected:
    void Awake() override;

private:
    mutable Engine::Ref<Engine::TileLayer> tileMap_;
};

}  // namespace Ruskel
