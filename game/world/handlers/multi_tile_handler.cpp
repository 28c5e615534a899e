/*
 * Offers the same tile to each handler and gathers what they make.
 */
#include "game/world/handlers/multi_tile_handler.h"

namespace Ruskel {

HandleResult MultiTileHandler::Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) {
    HandleResult joined;
    for (const TileHandlerPtr& handler : handlers_) {
        HandleResult result = handler->Handle(manager, info, data);
        // A handler that declines adds no entities, but the ones after it still run.
        if (!result.IsHandled) continue;
        joined.IsHandled = true;
        joined.Entities.insert(joined.Entities.end(), result.Entities.begin(), result.Entities.end());
    }
    return joined;
}

}  // namespace Ruskel
