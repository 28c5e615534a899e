/*
 * Searches the hierarchy afresh on each call, so no list goes stale.
 */
#include "engine/tilemap/tile_layer_group.h"

#include "engine/tilemap/tile_layer.h"

namespace Engine {

std::vector<TileLayer*> TileLayerGroup::Layers() const { return GetComponentsInChildren<TileLayer>(true); }

}  // namespace Engine
