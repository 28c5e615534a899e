#pragma once
// StartHandler: moves the start location to the cell and turns it to the tile's angle; makes nothing.
#include "engine/core/transform.h"
#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

class StartHandler final : public ITileHandler {
public:
    explicit StartHandler(Engine::Transform& startLocation) : startLocation_(&startLocation) {}
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

private:
    Engine::Transform* startLocation_;
};

}  // namespace Ruskel
