#pragma once
// ITileHandler: turns one decoded tile at one grid cell into what the level needs there: pooled entities
// placed and turned by the tile, a tile copied into a layer, or a marker moved.
//
// A handled tile answers IsHandled true with the entities made for it in creation order (possibly none);
// a tile that is not handled answers IsHandled false. Entities come from the level's pools
// (ParseUtils::CreateEntity) and are placed at (X, Y) x Size; the tile's angle is
// ParseUtils::ConvertTileDataToDeltaAngle. Handlers compose: a table picks one by tile id, wrappers
// adjust what an inner handler made, a multi handler runs several, a random handler picks one by weight.
#include <memory>

#include "game/world/grid/grid_info.h"
#include "game/world/grid/handle_result.h"
#include "game/world/grid/tile_data.h"

namespace Ruskel {

class IEntityManager;

class ITileHandler {
public:
    virtual ~ITileHandler() = default;
    virtual HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) = 0;
};

using TileHandlerPtr = std::shared_ptr<ITileHandler>;

}  // namespace Ruskel
