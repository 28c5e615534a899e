#pragma once
// TeleporterHandler: runs its inner handler, then gives every teleporter it made the portal id.
#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

class TeleporterHandler final : public ITileHandler {
public:
    TeleporterHandler(TileHandlerPtr handler, int portalId) : handler_(std::move(handler)), portalId_(portalId) {}
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;
    int PortalId() const { return portalId_; }

private:
    TileHandlerPtr handler_;
    int portalId_;
};

}  // namespace Ruskel
