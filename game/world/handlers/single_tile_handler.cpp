/*
 * Keeps a table from tile id to handler and forwards each non-empty tile to the handler stored for
 * its id. The Add builders fill the table by combining small handlers and storing them through
 * Set, so the order of the builder calls decides which handler an id ends up with. One handler
 * object may serve several ids. The layers and the start transform given to the builders are held
 * by address inside the handlers, so they must outlive this table.
 */
#include "game/world/handlers/single_tile_handler.h"

#include <memory>

#include "game/world/enemies/monster.h"
#include "game/world/enemies/roller.h"
#include "game/world/guns/gun.h"
#include "game/world/handlers/distance_handler.h"
#include "game/world/handlers/entity_handler.h"
#include "game/world/handlers/has_tile_handler.h"
#include "game/world/handlers/multi_tile_handler.h"
#include "game/world/handlers/patroller_handler.h"
#include "game/world/handlers/start_handler.h"
#include "game/world/handlers/teleporter_handler.h"
#include "game/world/handlers/tile_map_handler.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/door.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/spring.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"

namespace Ruskel {

namespace {

// Each call makes a new handler and returns it as the base pointer, ready to be stored in the
// table or wrapped in another handler.
template <class T>
TileHandlerPtr MakeEntityHandler() {
    return std::make_shared<EntityHandler<T>>();
}

}  // namespace

HandleResult SingleTileHandler::Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) {
    // Emptiness is tested before the id is used, so an empty tile never reaches the table,
    // whatever its id reads as.
    if (data.IsEmpty()) return HandleResult::NotHandled();
    ITileHandler* handler = Find(static_cast<TileType>(data.TileId()));
    return handler ? handler->Handle(manager, info, data) : HandleResult::NotHandled();
}

// The table keeps its share of the handler, so the raw pointer must not be deleted, nor relied on
// after Set replaces the entry. An entry holding a null handler looks the same as no entry.
ITileHandler* SingleTileHandler::Find(TileType type) const {
    const auto it = handlers_.find(type);
    return it == handlers_.end() ? nullptr : it->second.get();
}

SingleTileHandler& SingleTileHandler::Set(TileType type, TileHandlerPtr handler) {
    // Indexing inserts or overwrites. An insert that kept an existing entry would stop later
    // builders from replacing earlier ones.
    handlers_[type] = std::move(handler);
    return *this;
}

const std::vector<TileType>& SingleTileHandler::WallTypes() {
    // Built once, on the first call, so the returned reference stays valid between calls.
    static const std::vector<TileType> types{
        TileType::Wall_00, TileType::Wall_01, TileType::Wall_02, TileType::Wall_03, TileType::Wall_04,
        TileType::Wall_05, TileType::Wall_06, TileType::Wall_07, TileType::Wall_08, TileType::Wall_09,
        TileType::Wall_10, TileType::Wall_11, TileType::Wall_12, TileType::Wall_13,
    };
    return types;
}

const std::vector<TileType>& SingleTileHandler::SpikeTypes() {
    static const std::vector<TileType> types{TileType::Spike_0, TileType::Spike_1, TileType::Spike_2,
                                             TileType::Spike_3, TileType::Spike_4};
    return types;
}

// Mask 11 is 8 + 2 + 1, so bits 0, 1 and 3 give Up, Right, Left. Bits above 3 are ignored, and
// mask 0 gives an empty list.
std::vector<MoveDirection> SingleTileHandler::MaskDirections(int mask) {
    constexpr MoveDirection kSides[] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down,
                                        MoveDirection::Left};
    std::vector<MoveDirection> directions;
    for (int bit = 0; bit < 4; ++bit)
        if (mask & (1 << bit)) directions.push_back(kSides[bit]);
    return directions;
}

SingleTileHandler& SingleTileHandler::AddStartHandler(Engine::Transform& startLocation) {
    auto multi = std::make_shared<MultiTileHandler>();
    // Both handlers are given the same tile, so the entity and the start location agree on cell
    // and angle.
    multi->AddHandler(MakeEntityHandler<Start>()).AddHandler(std::make_shared<StartHandler>(startLocation));
    return Set(TileType::Start, std::move(multi));
}

SingleTileHandler& SingleTileHandler::AddCommonHandlers() {
    Set(TileType::Exit, MakeEntityHandler<Exit>());
    Set(TileType::Blink, MakeEntityHandler<Blink>());
    Set(TileType::Spring, MakeEntityHandler<Spring>());
    Set(TileType::Coin, MakeEntityHandler<Coin>());
    Set(TileType::Roller, MakeEntityHandler<Roller>());
    Set(TileType::Balloon, MakeEntityHandler<Balloon>());
    Set(TileType::Door, MakeEntityHandler<Door>());
    // This entry makes a plain Monster. AddPatrollerHandlers writes the same id, so it has to be
    // called after this builder for monsters to patrol.
    Set(TileType::Monster, MakeEntityHandler<Monster>());
    return Set(TileType::Gun, MakeEntityHandler<Gun>());
}

SingleTileHandler& SingleTileHandler::AddCoinHandler(float coinSpawnRate, RandomFloat random) {
    auto coinOrDot = std::make_shared<RandomHandler>(std::move(random));
    // The weights add up to 1, which makes the rate a probability. With rate 0.25, a draw of 0.1
    // is below 0.25 and gives a Coin; a draw of 0.6 leaves 0.35, which is below 0.75, and gives a
    // Dot. A rate above 1 acts like 1 and a negative one like 0.
    coinOrDot->AddHandler(coinSpawnRate, MakeEntityHandler<Coin>()).AddHandler(1.0f - coinSpawnRate, MakeEntityHandler<Dot>());
    return Set(TileType::Dot, std::move(coinOrDot));
}

SingleTileHandler& SingleTileHandler::AddStarHandler() { return Set(TileType::Star, MakeEntityHandler<Star>()); }

SingleTileHandler& SingleTileHandler::AddPatrollerHandlers() {
    auto patroller = std::make_shared<PatrollerHandler>(MakeEntityHandler<Monster>());
    // Without this call the patrol would be based on the wrapper's own default, Up.
    patroller->SetDefaultDirection(MoveDirection::Left);
    return Set(TileType::Monster, std::move(patroller));
}

SingleTileHandler& SingleTileHandler::AddTeleporterHandlers() {
    // One inner handler is shared by the twenty wrappers, which differ only in their portal id.
    const TileHandlerPtr teleporter = MakeEntityHandler<Teleporter>();
    for (int i = 0; i < 20; ++i) {
        // Relies on the teleporter ids having consecutive values in TileType: i = 7 must land on
        // Teleporter_07. An enumerator put between them would shift the portal ids after it.
        const auto type = static_cast<TileType>(static_cast<int>(TileType::Teleporter_00) + i);
        Set(type, std::make_shared<TeleporterHandler>(teleporter, i));
    }
    return *this;
}

SingleTileHandler& SingleTileHandler::AddWallHandlers(Engine::TileLayer& layer, int offsetX, int offsetY) {
    // One copier is enough for the whole group, because it takes the tile id from the tile data
    // and not from the table key.
    const TileHandlerPtr copy = std::make_shared<TileMapHandler>(layer, offsetX, offsetY);
    for (TileType type : WallTypes()) Set(type, copy);
    return *this;
}

SingleTileHandler& SingleTileHandler::AddSpikeHandlers(Engine::TileLayer& layer, int offsetX, int offsetY) {
    const TileHandlerPtr copy = std::make_shared<TileMapHandler>(layer, offsetX, offsetY);
    for (TileType type : SpikeTypes()) Set(type, copy);
    return *this;
}

SingleTileHandler& SingleTileHandler::AddSpikeTrapHandlers(Engine::TileLayer& /*layer*/, int /*offsetX*/,
                                                           int /*offsetY*/) {
    return AddSpikeTrapHandlers();
}

SingleTileHandler& SingleTileHandler::AddSpikeTrapHandlers() {
    // The base does not depend on the mask, so every trap shares this handler, while the spikes
    // handler is made anew for each mask.
    const TileHandlerPtr base = std::make_shared<HasTileHandler<SpikeTrapBase>>();
    struct MaskTiles {
        int mask;
        TileType first;
        TileType second;
    };
    // The digits in an id name are the mask in binary, highest bit first: 1010 is 10, which
    // selects Right and Left. The last row repeats its single id so that the loop can treat all
    // rows alike; its second Set stores the same handler again.
    constexpr MaskTiles kMasks[] = {
        {2, TileType::SpikeTrap_0010, TileType::SpikeTrap_0010_V2},
        {3, TileType::SpikeTrap_0011, TileType::SpikeTrap_0011_V2},
        {10, TileType::SpikeTrap_1010, TileType::SpikeTrap_1010_V2},
        {11, TileType::SpikeTrap_1011, TileType::SpikeTrap_1011_V2},
        {15, TileType::SpikeTrap_1111, TileType::SpikeTrap_1111},
    };
    for (const MaskTiles& m : kMasks) {
        auto spikes = std::make_shared<DistanceHandler<SpikeTrap>>(1, MaskDirections(m.mask));
        spikes->SetDefaultDirection(MoveDirection::Up);
        auto trap = std::make_shared<MultiTileHandler>();
        trap->AddHandler(base).AddHandler(std::move(spikes));
        // The pointer is copied, not moved, because the second id needs it too.
        Set(m.first, trap);
        Set(m.second, trap);
    }
    return *this;
}

SingleTileHandler& SingleTileHandler::AddTileOnlyHandlers(Engine::TileLayer& layer, int offsetX, int offsetY) {
    // The layer handler exists, but no tile id is given to it: such tiles stay out of every layer.
    const TileHandlerPtr unused = std::make_shared<TileMapHandler>(layer, offsetX, offsetY);
    (void)unused;
    return *this;
}

}  // namespace Ruskel
