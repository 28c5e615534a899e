/*
 * Builds the level's static tiles in three steps: fetch and empty the pooled entities, fill their
 * layers through a SingleTileParser, then refresh the layers. The handler table ties the steps
 * together, as it is given the layers and the offset that turns a map cell into a layer cell.
 * Cells already in handledTiles_ are passed over, so a parser that claims cells for itself must
 * run earlier.
 */
#include "game/world/parsers/tile_map_parser.h"

#include <memory>

#include "engine/tilemap/tile_layer.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/grid/tile_only.h"
#include "game/world/handlers/single_tile_handler.h"
#include "game/world/parsers/single_tile_parser.h"
#include "game/world/rotators/wall.h"
#include "game/world/traps/spike.h"

namespace Ruskel {

namespace {

// A pooled entity under the view at its origin, upright (a reused object may come back from elsewhere).
template <class T>
T& CreateAtOrigin(IEntityManager& manager) {
    T* entity = ParseUtils::CreateEntity<T>(manager);
    ParseUtils::SetEntityPosition(entity->GetTransform(), 0.0f, 0.0f);
    ParseUtils::SetEntityRotation(entity->GetTransform(), 0.0f);
    return *entity;
}

void Refresh(Engine::TileLayer* layer) {
    if (layer) layer->Refresh();
}

}  // namespace

void TileMapParser::Parse(IEntityManager& manager, ITileMap& map) {
    TileOnly& tileOnly = CreateAtOrigin<TileOnly>(manager);
    Wall& wall = CreateAtOrigin<Wall>(manager);
    Spike& spike = CreateAtOrigin<Spike>(manager);
    Engine::TileLayer* tileOnlyLayer = tileOnly.TileMap();
    Engine::TileLayer* wallLayer = wall.TileMap();
    Engine::TileLayer* spikeLayer = spike.TileMap();
    for (Engine::TileLayer* layer : {tileOnlyLayer, wallLayer, spikeLayer})
        if (layer) layer->Clear();

    auto table = std::make_shared<SingleTileHandler>();
    // The handlers take the layer by reference, so a null layer leaves its handlers out of the
    // table. With offset (-10, -5), map cell (12, 7) goes to layer cell (2, 2).
    if (tileOnlyLayer) table->AddTileOnlyHandlers(*tileOnlyLayer, offsetX_, offsetY_);
    if (wallLayer) table->AddWallHandlers(*wallLayer, offsetX_, offsetY_);
    if (spikeLayer) table->AddSpikeHandlers(*spikeLayer, offsetX_, offsetY_);
    table->AddSpikeTrapHandlers();
    SingleTileParser(handledTiles_, table).Parse(manager, map);

    Refresh(tileOnlyLayer);
    Refresh(wallLayer);
    Refresh(spikeLayer);
}

}  // namespace Ruskel
