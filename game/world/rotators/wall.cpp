/*
 * Finds the wall's tile layer on creation, and searches again on request while none is held.
 */
#include "game/world/rotators/wall.h"

#include "engine/core/object.h"

namespace Ruskel {

void Wall::Awake() { tileMap_ = GetObject().GetComponentInChildren<Engine::TileLayer>(true); }

Engine::TileLayer* Wall::TileMap() const {
    if (!tileMap_) tileMap_ = GetObject().GetComponentInChildren<Engine::TileLayer>(true);
    return tileMap_.Get();
}

}  // namespace Ruskel
