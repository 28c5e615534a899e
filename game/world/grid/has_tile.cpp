/*
 * Looks the tile layer up on first request and keeps the reference.
 */
#include "game/world/grid/has_tile.h"

#include "engine/core/object.h"

namespace Ruskel {

Engine::TileLayer* HasTile::TileMap() const {
    if (!tileMap_) tileMap_ = GetComponentInChildren<Engine::TileLayer>(true);
    return tileMap_.Get();
}

}  // namespace Ruskel
