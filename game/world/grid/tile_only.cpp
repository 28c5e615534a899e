/*
 * Looks the tile layer up once and keeps it; a failed search is repeated at the next call.
 */
#include "game/world/grid/tile_only.h"

#include "engine/core/object.h"

namespace Ruskel {

void TileOnly::Awake() { TileMap(); }

Engine::TileLayer* TileOnly::TileMap() const {
    if (!tileMap_) tileMap_ = GetComponentInChildren<Engine::TileLayer>(true);
    return tileMap_.Get();
}

}  // namespace Ruskel
