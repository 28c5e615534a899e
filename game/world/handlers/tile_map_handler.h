#pragma once
// TileMapHandler: copies the tile, flags included, into a layer at layer cell (offsetX + X, offsetY + Y);
// makes nothing. The caller refreshes the layer once every tile is in.
#include "engine/tilemap/tile_layer.h"
#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

class TileMapHandler final : public ITileHandler {
public:
    TileMapHandler(Engine::TileLayer& layer, int offsetX, int offsetY)
        : layer_(&layer), offsetX_(offsetX), offsetY_(offsetY) {}
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

private:
    Engine::TileLayer* layer_;
    int offsetX_;
    int offsetY_;
};

}  // namespace Ruskel
