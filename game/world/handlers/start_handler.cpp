/*
 * Writes through the stored pointer into the caller's transform, so when several start tiles are
 * handled the last one decides the start location.
 */
#include "game/world/handlers/start_handler.h"

#include "game/world/grid/parse_utils.h"

namespace Ruskel {

HandleResult StartHandler::Handle(IEntityManager& /*manager*/, const GridInfo& info, const ITileData& data) {
    ParseUtils::SetEntityPosition(*startLocation_, info.X, info.Y, info.Size);
    ParseUtils::SetEntityRotation(*startLocation_, ParseUtils::ConvertTileDataToDeltaAngle(data));
    return HandleResult::Handled();
}

}  // namespace Ruskel
