#pragma once
// MultiTileHandler: runs every handler in order; handled when at least one was, with the entities of the
// handled ones joined in order.
#include <vector>

#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

class MultiTileHandler final : public ITileHandler {
public:
    MultiTileHandler& AddHandler(TileHandlerPtr handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

private:
    std::vector<TileHandlerPtr> handlers_;
};

}  // namespace Ruskel
