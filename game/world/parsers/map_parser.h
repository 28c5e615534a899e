#pragma once
// The level parsers: they build a level from a level template's grid (game/world/grid/tile_map.h).
//
// MapParser runs four parsers in a fixed order over the same grid, sharing one set of handled cells:
//   1. RotatorParser: every rotator takes its connected group of walls, spikes, traps and objects;
//   2. PlatformParser: every moving platform takes its connected platform cells;
//   3. TileMapParser: the level's static walls, spikes and spike traps (three level-wide entities);
//   4. SingleTileParser over the main tile table: every remaining tile becomes its entity.
// Every parser scans rows from y = 0 upward and, within a row, columns from x = 0. Parsing runs while no
// activity runs, so every entity is registered when it is added.
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "game/world/handlers/random_handler.h"
#include "game/world/parsers/handled_tiles.h"

namespace Ruskel {

class IEntityManager;
class ITileMap;

class IMapParser {
public:
    virtual ~IMapParser() = default;
    virtual void Parse(IEntityManager& manager, ITileMap& map) = 0;
};

class MapParser final : public IMapParser {
public:
    // The main tile table: AddStartHandler(startLocation), AddCommonHandlers(), AddCoinHandler(rate, random),
    // AddStarHandler(), AddPatrollerHandlers(), AddTeleporterHandlers().
    MapParser(Engine::Transform& startLocation, float coinSpawnRate, RandomFloat random = DefaultRandomFloat());
    ~MapParser() override;

    // Empties the handled set, then runs the four parsers in order.
    void Parse(IEntityManager& manager, ITileMap& map) override;

    const HandledTiles& Handled() const { return handledTiles_; }

private:
    HandledTiles handledTiles_;
    std::vector<std::unique_ptr<IMapParser>> parsers_;
};

}  // namespace Ruskel
