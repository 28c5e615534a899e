/*
 * Sets up the chain of level parsers and runs it over a map, with the coin rate and random source
 * fixed in the tile table at construction, so a new rate needs a new MapParser.
 */
#include "game/world/parsers/map_parser.h"

#include <utility>

#include "game/world/handlers/single_tile_handler.h"
#include "game/world/parsers/platform_parser.h"
#include "game/world/parsers/rotator_parser.h"
#include "game/world/parsers/single_tile_parser.h"
#include "game/world/parsers/tile_map_parser.h"

namespace Ruskel {

MapParser::MapParser(Engine::Transform& startLocation, float coinSpawnRate, RandomFloat random) {
    auto table = std::make_shared<SingleTileHandler>();
    table->AddStartHandler(startLocation)
        .AddCommonHandlers()
        .AddCoinHandler(coinSpawnRate, std::move(random))
        .AddStarHandler()
        .AddPatrollerHandlers()
        .AddTeleporterHandlers();
    parsers_.push_back(std::make_unique<RotatorParser>(handledTiles_));
    parsers_.push_back(std::make_unique<PlatformParser>(handledTiles_));
    parsers_.push_back(std::make_unique<TileMapParser>(handledTiles_, 0, 0));
    parsers_.push_back(std::make_unique<SingleTileParser>(handledTiles_, std::move(table)));
}

MapParser::~MapParser() = default;

void MapParser::Parse(IEntityManager& manager, ITileMap& map) {
    // Without this, a second Parse would take the cells claimed by the first one as done and leave
    // them out.
    handledTiles_.Clear();
    for (const auto& parser : parsers_) parser->Parse(manager, map);
}

}  // namespace Ruskel
