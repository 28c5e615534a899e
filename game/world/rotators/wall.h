#pragma once
// Wall: the entity that owns a layer of wall tiles: the level's static walls, or the walls (and the hub)
// of one rotator's group. Its layer is the first TileLayer of its object's subtree, found when the object
// is created; the layer's solid cells collide as part of the wall's body.
#include "game/world/grid/tile_layer_entity.h"

namespace Ruskel {

class Wall : public TileLayerEntity<Wall> {};

}  // namespace Ruskel
