#pragma once
// ParseUtils: the placement routines every level parser and tile handler uses.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/grid/tile_data.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel::ParseUtils {

// Places at (gridX * gridSize, gridY * gridSize).
void SetEntityPosition(Engine::Transform& transform, int gridX, int gridY, float gridSize);
// Sets the local position to (x, y), keeping z; a 2D rigid body on the object is moved there at once.
void SetEntityPosition(Engine::Transform& transform, float x, float y);
// Sets the local rotation about the view axis to `angle` degrees, keeping the other two axes; a 2D rigid
// body on the object is turned at once.
void SetEntityRotation(Engine::Transform& transform, float angle);

// The angle in degrees a tile's flags turn its entity by (IsFlippedX takes no part):
//   IsFlippedY false, IsRotated false: 0;  false, true: 270;  true, false: 180;  true, true: 90.
float ConvertTileDataToDeltaAngle(const ITileData& data);

// Flood fill over the grid cells of a width x height grid from (x, y). handler(x, y) accepts a cell; it
// must refuse cells it accepted before, or the fill does not end. From an accepted cell the fill goes on
// to (x - 1, y), then (x, y - 1), then (x + 1, y), each with everything reachable from it, then (x, y + 1).
// Cells outside the grid are not offered. The fill keeps its own stack, so a large open region needs
// memory, not call depth.
void Dfs(int width, int height, int x, int y, const std::function<bool(int, int)>& handler);

// Takes a T from the manager's pool manager, makes it a child of the manager's view keeping its local
// placement, adds it to the manager and answers it. Throws std::logic_error naming the class when the
// level has no pool manager or no template for T.
template <class T>
T* CreateEntity(IEntityManager& manager) {
    IPoolManager* pools = manager.PoolManager();
    if (!pools) throw std::logic_error("ParseUtils::CreateEntity: the entity manager has no pool manager");
    T* entity = pools->template Create<T>();
    if (!entity) {
        throw std::logic_error("ParseUtils::CreateEntity: no entity template for " + EntityClassInfo::Of<T>().Name());
    }
    entity->GetObject().SetParent(&manager.View().GetObject(), false);
    manager.AddEntity(*entity);
    return entity;
}

}  // namespace Ruskel::ParseUtils
