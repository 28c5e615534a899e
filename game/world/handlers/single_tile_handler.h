#pragma once
// SingleTileHandler: the table that picks a handler by tile id. An empty tile, or one whose id has no
// entry, is not handled. The builders set entries (a later builder replaces an earlier one's entry for
// the same id) and answer the table, so that calls chain:
//
//   AddStartHandler(location)   Start: a Start entity, and the start location moved to the cell
//   AddCommonHandlers()         Exit, Blink, Spring, Coin, Roller, Balloon, Door, Monster, Gun: one
//                               entity of the class of the same name
//   AddCoinHandler(rate)        Dot: a Coin with probability `rate`, else a Dot
//   AddStarHandler()            Star: a Star
//   AddPatrollerHandlers()      Monster: a Monster, upright, patrolling Left turned by the tile's angle
//   AddTeleporterHandlers()     Teleporter_00..19: a Teleporter of portal id 0..19
//   AddWallHandlers(layer...)   the wall ids: the tile copied into `layer` at (offset + cell)
//   AddSpikeHandlers(layer...)  the spike ids: likewise
//   AddSpikeTrapHandlers(...)   the spike-trap ids: a SpikeTrapBase showing the tile, and one SpikeTrap a
//                               cell away on each side of the tile's mask, turned with the tile
//   AddTileOnlyHandlers(...)    no entry (a layer handler nothing refers to)
// Spike-trap masks: bit i selects the i-th of Up, Right, Down, Left.
#include <unordered_map>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/grid/tile_type.h"
#include "game/world/handlers/random_handler.h"
#include "game/world/handlers/tile_handler.h"
#include "game/common/move_direction.h"

namespace Ruskel {

class SingleTileHandler final : public ITileHandler {
public:
    SingleTileHandler() = default;

    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

    // The entry of a tile id (nullptr when none).
    ITileHandler* Find(TileType type) const;
    SingleTileHandler& Set(TileType type, TileHandlerPtr handler);

    SingleTileHandler& AddStartHandler(Engine::Transform& startLocation);
    SingleTileHandler& AddCommonHandlers();
    SingleTileHandler& AddCoinHandler(float coinSpawnRate, RandomFloat random = DefaultRandomFloat());
    SingleTileHandler& AddStarHandler();
    SingleTileHandler& AddPatrollerHandlers();
    SingleTileHandler& AddTeleporterHandlers();
    SingleTileHandler& AddWallHandlers(Engine::TileLayer& layer, int offsetX, int offsetY);
    SingleTileHandler& AddSpikeHandlers(Engine::TileLayer& layer, int offsetX, int offsetY);
    SingleTileHandler& AddSpikeTrapHandlers(Engine::TileLayer& layer, int offsetX, int offsetY);
    // The same: the layer and offsets take no part (every trap draws into its own base).
    SingleTileHandler& AddSpikeTrapHandlers();
    SingleTileHandler& AddTileOnlyHandlers(Engine::TileLayer& layer, int offsetX, int offsetY);

    // The tile ids of the builders.
    static const std::vector<TileType>& WallTypes();
    static const std::vector<TileType>& SpikeTypes();
    // The directions of a spike-trap side mask, in mask bit order.
    static std::vector<MoveDirection> MaskDirections(int mask);

private:
    std::unordered_map<TileType, TileHandlerPtr> handlers_;
};

}  // namespace Ruskel
