#pragma once
// TileOnly: an entity that only shows tiles: the level-wide layer of tiles that no handler turns into
// anything else (TileMap: the first TileLayer of its object's subtree, found when the object is created).
#include "game/world/grid/tile_layer_entity.h"

namespace Ruskel {

class TileOnly : public TileLayerEntity<TileOnly> {};

}  // namespace Ruskel
