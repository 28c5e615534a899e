/*
 * Adds a portal id to what an inner handler made and returns that handler's result.
 */
#include "game/world/handlers/teleporter_handler.h"

#include "game/world/pickups/teleporter.h"

namespace Ruskel {

HandleResult TeleporterHandler::Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) {
    HandleResult result = handler_->Handle(manager, info, data);
    for (Entity* entity : result.Entities)
        if (auto* teleporter = dynamic_cast<Teleporter*>(entity)) teleporter->SetPortalId(portalId_);
    return result;
}

}  // namespace Ruskel
