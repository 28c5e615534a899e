/*
 * Runs tile handlers one tile at a time and checks what they answer: whether the tile was handled,
 * which entities came out, and where and at which angle they stand. Tile encodes a type and a turn
 * into the word a level would hold, Run passes it to a handler with a cell position, and the
 * result is compared with hand-worked values. SingleTileHandler is the lookup table that most
 * tests fill by chained Add calls, where a later entry for the same type replaces an earlier one.
 * Other handlers spread a tile over several entities, pick one at random, or write into a tile
 * layer and return no entity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tilemap/tile_cell.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/enemies/monster.h"
#include "game/world/enemies/roller.h"
#include "game/world/guns/gun.h"
#include "game/world/enemies/patroller.h"
#include "game/world/grid/has_tile.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_type.h"
#include "game/world/handlers/distance_handler.h"
#include "game/world/handlers/entity_handler.h"
#include "game/world/handlers/multi_tile_handler.h"
#include "game/world/handlers/patroller_handler.h"
#include "game/world/handlers/random_handler.h"
#include "game/world/handlers/single_tile_handler.h"
#include "game/world/handlers/start_handler.h"
#include "game/world/handlers/teleporter_handler.h"
#include "game/world/handlers/tile_map_handler.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/door.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/spring.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::GridInfo;
using Ruskel::HandleResult;
using Ruskel::ITileHandler;
using Ruskel::MoveDirection;
using Ruskel::SingleTileHandler;
using Ruskel::TileMap;
using Ruskel::TileType;
namespace TileCell = Engine::TileCell;

// A decoded tile of the main set (or the teleporter set for ids of 100 and above), turned counter-clockwise
// by `quarterTurns` quarter turns the way a level file writes it.
TileMap::TileData Tile(TileType type, int quarterTurns = 0, std::uint32_t extraFlags = 0) {
    // The offset is taken off before encoding and added back by decoding. Type 107 is stored as
    // index 7 with offset 100 and reads as 107 again, just as it would from a teleporter layer.
    const int id = static_cast<int>(type);
    const int offset = id >= 100 ? 100 : 0;
    // The extra flags are combined by XOR, so a flag that the turn already set is cleared instead
    // of kept. Three turns with a vertical flip give rotation plus flip.
    return TileMap::TileData(
        TileCell::Make(static_cast<std::uint32_t>(id - offset), 0, TileCell::QuarterTurnFlags(quarterTurns) ^ extraFlags),
        offset);
}

// Answers fixed results (or makes an Exit when asked to).
class FakeHandler final : public ITileHandler {
public:
    // NotHandled and HandledEmpty both yield no entity and differ only in the flag, which is the
    // difference that MultiTileHandler has to respect.
    enum class Kind { NotHandled, HandledEmpty, MakesExit };
    explicit FakeHandler(Kind kind) : kind_(kind) {}
    HandleResult Handle(Ruskel::IEntityManager& manager, const GridInfo& info, const Ruskel::ITileData& data) override {
        // Counted before the answer is chosen, so a call that ends in NotHandled shows up as well.
        ++calls;
        switch (kind_) {
            case Kind::NotHandled: return HandleResult::NotHandled();
            case Kind::HandledEmpty: return HandleResult::Handled();
            case Kind::MakesExit: return Ruskel::EntityHandler<Ruskel::Exit>().Handle(manager, info, data);
        }
        // Reached only for a value outside the enum; it gives the function a return on that path
        // too.
        return {};
    }
    int calls = 0;

private:
    Kind kind_;
};

// Shortcuts for one handler call on a single tile. Position and angle are read in world space, so
// they would include a shift or turn of the parent.
class HandlersTest : public LevelWorldRig {
protected:
    // The default cell has different x and y, so swapped coordinates would show.
    HandleResult Run(ITileHandler& handler, const Ruskel::ITileData& tile, int x = 3, int y = 4) {
        return handler.Handle(manager, GridInfo{x, y, 1.0f}, tile);
    }
    static Engine::Vec3 At(const Ruskel::Entity* e) { return e->GetTransform().Position(); }
    static float Angle(const Ruskel::Entity* e) { return e->GetTransform().RotationZ(); }
};

// The table is filled with many entries, but wall, spike and spike trap handlers are left out on
// purpose. The plain Teleporter type has no entry either, since teleporter handlers cover the
// separate ids from 100 up.
TEST_F(HandlersTest, EmptyTilesAndIdsWithoutAnEntryAreNotHandled) {
    SingleTileHandler table;
    table.AddStartHandler(startLocation->GetTransform()).AddCommonHandlers().AddCoinHandler(0.5f).AddStarHandler();
    table.AddPatrollerHandlers().AddTeleporterHandlers();
    const TileMap::TileData empty(TileCell::kEmpty, 0);
    EXPECT_FALSE(Run(table, empty).IsHandled);
    for (TileType type : {TileType::Teleporter, TileType::Spike, TileType::Projectile, TileType::Wall_00,
                          TileType::Spike_0, TileType::SpikeTrap_1111, TileType::Platform, TileType::Rotator_Clockwise}) {
        SCOPED_TRACE(static_cast<int>(type));
        const HandleResult result = Run(table, Tile(type));
        EXPECT_FALSE(result.IsHandled);
        EXPECT_TRUE(result.Entities.empty());
    }
    // Checked on the manager and not just on the results: a refused tile must not leave an entity
    // behind.
    EXPECT_TRUE(manager.Entities().empty());
}

// Each quarter turn adds 90 degrees counter-clockwise, and the turn leaves the position alone.
TEST_F(HandlersTest, EntityHandlerPlacesAndTurnsByTheTile) {
    Ruskel::EntityHandler<Ruskel::Exit> handler;
    for (int turns = 0; turns < 4; ++turns) {
        const HandleResult result = Run(handler, Tile(TileType::Exit, turns), 2, 5);
        ASSERT_TRUE(result.IsHandled);
        ASSERT_EQ(result.Entities.size(), 1u);
        EXPECT_EQ(At(result.Entities[0]), Engine::Vec3(2, 5, 0));
        EXPECT_EQ(Angle(result.Entities[0]), 90.0f * static_cast<float>(turns));
    }
    // The size of the cell scales the placement.
    const HandleResult half = handler.Handle(manager, GridInfo{3, 5, 0.5f}, Tile(TileType::Exit));
    // Cell (3, 5) times 0.5 is (1.5, 2.5).
    EXPECT_EQ(At(half.Entities[0]), Engine::Vec3(1.5f, 2.5f, 0));
}

// Each type of the common table makes one entity of its class. The tiles carry one quarter turn,
// so the same pass also shows that the entities take on the tile's angle.
TEST_F(HandlersTest, TheCommonTableMakesTheEntityOfEachTile) {
    SingleTileHandler table;
    table.AddCommonHandlers();
    struct Case {
        TileType type;
        const Ruskel::EntityClassInfo& kind;
    };
    const std::vector<Case> cases = {
        {TileType::Exit, Ruskel::EntityClassInfo::Of<Ruskel::Exit>()},
        {TileType::Blink, Ruskel::EntityClassInfo::Of<Ruskel::Blink>()},
        {TileType::Spring, Ruskel::EntityClassInfo::Of<Ruskel::Spring>()},
        {TileType::Coin, Ruskel::EntityClassInfo::Of<Ruskel::Coin>()},
        {TileType::Roller, Ruskel::EntityClassInfo::Of<Ruskel::Roller>()},
        {TileType::Balloon, Ruskel::EntityClassInfo::Of<Ruskel::Balloon>()},
        {TileType::Door, Ruskel::EntityClassInfo::Of<Ruskel::Door>()},
        {TileType::Monster, Ruskel::EntityClassInfo::Of<Ruskel::Monster>()},
        {TileType::Gun, Ruskel::EntityClassInfo::Of<Ruskel::Gun>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.Name());
        const HandleResult result = Run(table, Tile(c.type, 1));
        ASSERT_EQ(result.Entities.size(), 1u);
        // IsA also accepts a class further down the chain, so an entry may produce a more special
        // class than the one listed.
        EXPECT_TRUE(result.Entities[0]->GetEntityClass().IsA(c.kind));
        EXPECT_EQ(Angle(result.Entities[0]), 90.0f);
    }
}

// The order of the Add calls matters: the patroller entry is added second and so wins over the
// plain monster. Its turn picks a walking direction instead of an angle: unturned is Left, and
// each quarter turn goes on counter-clockwise through Down, Right and Up.
TEST_F(HandlersTest, ThePatrollerTableReplacesThePlainMonsterEntry) {
    SingleTileHandler table;
    table.AddCommonHandlers().AddPatrollerHandlers();
    struct Case {
        int turns;
        MoveDirection direction;
    };
    for (const Case& c : std::vector<Case>{{0, MoveDirection::Left},
                                           {1, MoveDirection::Down},
                                           {2, MoveDirection::Right},
                                           {3, MoveDirection::Up}}) {
        const HandleResult result = Run(table, Tile(TileType::Monster, c.turns));
        ASSERT_EQ(result.Entities.size(), 1u);
        auto* monster = dynamic_cast<Ruskel::Monster*>(result.Entities[0]);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(Angle(monster), 0.0f);  // upright
        EXPECT_EQ(monster->GetPatroller()->Direction(), c.direction) << c.turns;
    }
}

// Used on its own, the handler starts from Up, so one quarter turn gives Left. In the table above
// an unturned tile means Left, so the two don't share a default.
TEST_F(HandlersTest, PatrollerHandlerDefaultsToUp) {
    // The inner handler makes the monster; this one then sets its direction.
    Ruskel::PatrollerHandler handler(std::make_shared<Ruskel::EntityHandler<Ruskel::Monster>>());
    EXPECT_EQ(handler.DefaultDirection(), MoveDirection::Up);
    const HandleResult result = Run(handler, Tile(TileType::Monster, 1));
    EXPECT_EQ(dynamic_cast<Ruskel::Monster*>(result.Entities[0])->GetPatroller()->Direction(), MoveDirection::Left);
}

// The base comes first in the result and the spikes follow, one cell away from it each. Code that
// reads the list depends on that order.
TEST_F(HandlersTest, SpikeTrapTurnedByNinetyHasItsUpSpikeOnTheCellToTheLeft) {
    SingleTileHandler table;
    table.AddSpikeTrapHandlers();
    const HandleResult result = Run(table, Tile(TileType::SpikeTrap_1111, 1), 3, 4);
    ASSERT_EQ(result.Entities.size(), 5u);
    ASSERT_NE(dynamic_cast<Ruskel::SpikeTrapBase*>(result.Entities[0]), nullptr);
    EXPECT_EQ(At(result.Entities[0]), Engine::Vec3(3, 4, 0));
    EXPECT_EQ(Angle(result.Entities[0]), 0.0f);  // the base is not turned: its tile shows the turn
    // Spikes in mask order Up, Right, Down, Left, each turned by 90 degrees.
    const std::vector<Engine::Vec3> cells = {{2, 4, 0}, {3, 5, 0}, {4, 4, 0}, {3, 3, 0}};
    // Each angle is the side's own plus the turn: Up 0 + 90, Right -90 + 90 = 0, Down 180 + 90 =
    // 270, Left 90 + 90 = 180. The cells turn likewise: Up (0, 1) becomes (-1, 0), so (3, 4) leads
    // to (2, 4).
    const std::vector<float> angles = {90.0f, 0.0f, 270.0f, 180.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(dynamic_cast<Ruskel::SpikeTrap*>(result.Entities[i + 1]), nullptr);
        EXPECT_EQ(At(result.Entities[i + 1]), cells[i]) << i;
        EXPECT_FLOAT_EQ(Angle(result.Entities[i + 1]), angles[i]) << i;
    }
    // The base shows the tile exactly as authored, flags included.
    const auto* hasTile = result.Entities[0]->GetObject().GetComponent<Ruskel::HasTile>();
    ASSERT_NE(hasTile, nullptr);
    // The base keeps a one-cell layer picture of its own tile. Its object stays at angle 0, so
    // dropping the flags here, or turning the object too, would show the picture in the wrong
    // position.
    EXPECT_EQ(hasTile->TileMap()->GetCell(0, 0), TileCell::Make(21, 0, TileCell::QuarterTurnFlags(1)));
}

// The mask digits are read from the right as Up, Right, Down, Left. So 0010 has a spike on the
// right only, 0011 has Up and Right, and 1010 has Right and Left. The V2 types use the same
// reading.
TEST_F(HandlersTest, SpikeTrapMasksPickTheirSides) {
    SingleTileHandler table;
    table.AddSpikeTrapHandlers();
    struct Case {
        TileType type;
        std::vector<Engine::Vec3> spikes;  // around (3, 4), unturned
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {TileType::SpikeTrap_0010, {{4, 4, 0}}, {-90}},
        {TileType::SpikeTrap_0010_V2, {{4, 4, 0}}, {-90}},
        {TileType::SpikeTrap_0011, {{3, 5, 0}, {4, 4, 0}}, {0, -90}},
        {TileType::SpikeTrap_1010_V2, {{4, 4, 0}, {2, 4, 0}}, {-90, 90}},
        {TileType::SpikeTrap_1011, {{3, 5, 0}, {4, 4, 0}, {2, 4, 0}}, {0, -90, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const HandleResult result = Run(table, Tile(c.type), 3, 4);
        // One more than the spikes, for the base at the front.
        ASSERT_EQ(result.Entities.size(), c.spikes.size() + 1);
        for (std::size_t i = 0; i < c.spikes.size(); ++i) {
            EXPECT_EQ(At(result.Entities[i + 1]), c.spikes[i]);
            EXPECT_FLOAT_EQ(Angle(result.Entities[i + 1]), c.angles[i]);
        }
    }
}

// The portal id is the tile id minus 100, so the first one is 0 and that value must not be read as
// "no portal".
TEST_F(HandlersTest, TeleporterTilesGiveTheirPortalIds) {
    SingleTileHandler table;
    table.AddTeleporterHandlers();
    for (int i : {0, 7, 19}) {
        // The cast builds the type from its number, which relies on the teleporter types being
        // numbered without gaps from 100.
        const HandleResult result = Run(table, Tile(static_cast<TileType>(100 + i)));
        ASSERT_EQ(result.Entities.size(), 1u);
        auto* teleporter = dynamic_cast<Ruskel::Teleporter*>(result.Entities[0]);
        ASSERT_NE(teleporter, nullptr);
        EXPECT_EQ(teleporter->PortalId(), i);
    }
}

// The join asks each handler in turn and doesn't stop at the first that handled the tile. One
// handled answer is enough for the whole to count as handled, and an empty one adds nothing to the
// entities.
TEST_F(HandlersTest, MultiHandlerJoinsTheHandledAnswers) {
    // The test keeps its own shared pointers, so that the call counters can still be read after
    // the handlers were passed on.
    auto none = std::make_shared<FakeHandler>(FakeHandler::Kind::NotHandled);
    auto empty = std::make_shared<FakeHandler>(FakeHandler::Kind::HandledEmpty);
    auto one = std::make_shared<FakeHandler>(FakeHandler::Kind::MakesExit);
    Ruskel::MultiTileHandler multi;
    multi.AddHandler(none).AddHandler(empty).AddHandler(one);
    const HandleResult result = Run(multi, Tile(TileType::Exit));
    EXPECT_TRUE(result.IsHandled);
    ASSERT_EQ(result.Entities.size(), 1u);
    EXPECT_NE(dynamic_cast<Ruskel::Exit*>(result.Entities[0]), nullptr);
    // Three calls in all: the one that refuses and the one that answers empty didn't cut the round
    // short.
    EXPECT_EQ(none->calls + empty->calls + one->calls, 3);

    Ruskel::MultiTileHandler nothing;
    nothing.AddHandler(none);
    // A join whose only handler refuses is not handled, and neither is one without handlers.
    EXPECT_FALSE(Run(nothing, Tile(TileType::Exit)).IsHandled);
    EXPECT_FALSE(Ruskel::MultiTileHandler().Handle(manager, GridInfo{}, Tile(TileType::Exit)).IsHandled);
}

// With rate 0.3 the coin owns draws from 0 up to but not including 0.3, and the dot owns the rest.
// The draw may also hit the very top of the range, where no entry lies above it, so those cases
// check that the pick still lands on an entry that has a weight.
TEST_F(HandlersTest, RandomHandlerPicksByWeight) {
    struct Case {
        float rate;
        float draw;  // the fraction of the range drawn
        bool coin;
    };
    const std::vector<Case> cases = {
        {0.3f, 0.0f, true}, {0.3f, 0.29f, true}, {0.3f, 0.3f, false}, {0.3f, 0.99f, false},
        {0.3f, 1.0f, false},  // the top of the range: the last entry
        {1.0f, 0.5f, true},   {1.0f, 1.0f, true},  // rate 1: every draw is a coin, the top one too
        {1.5f, 1.0f, true},   // a rate above 1 never reaches the dot
        {0.0f, 0.0f, false},  {0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.draw);
        // Started at -1, which is outside the range, so the checks below also fail if the draw
        // wasn't used.
        float lo = -1, hi = -1;
        SingleTileHandler table;
        // Stands in for the random source: it notes the range it was asked for and returns a fixed
        // fraction of it, which makes the boundaries testable.
        table.AddCoinHandler(c.rate, [&](float a, float b) {
            lo = a;
            hi = b;
            return a + (b - a) * c.draw;
        });
        const HandleResult result = Run(table, Tile(TileType::Dot));
        ASSERT_EQ(result.Entities.size(), 1u);
        EXPECT_EQ(dynamic_cast<Ruskel::Coin*>(result.Entities[0]) != nullptr, c.coin);
        EXPECT_EQ(dynamic_cast<Ruskel::Dot*>(result.Entities[0]) != nullptr, !c.coin);
        EXPECT_EQ(lo, 0.0f);
        // The range ends at 1 for each rate in the list, 1.5 included, so the draw is the same
        // whatever the coin's share.
        EXPECT_FLOAT_EQ(hi, 1.0f);
    }
    // With no entries there is nothing to pick from, and the tile counts as not handled.
    EXPECT_FALSE(Ruskel::RandomHandler().Handle(manager, GridInfo{}, Tile(TileType::Dot)).IsHandled);
}

// Samples the real random source. The upper bound itself is allowed, which is why the picking
// above has to cope with a draw at the top.
TEST_F(HandlersTest, TheDefaultRandomDrawStaysInTheClosedRange) {
    const Ruskel::RandomFloat draw = Ruskel::DefaultRandomFloat();
    for (int i = 0; i < 1000; ++i) {
        const float r = draw(0.0f, 0.7f);
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, 0.7f);
    }
}

// The handler shifts the cell by its offset: (5, 6) plus (-2, 1) is (3, 7). It answers handled
// with no entities, because the tile lives on in the layer alone.
TEST_F(HandlersTest, TileMapHandlerCopiesTheTileWithItsFlagsAtTheOffsetCell) {
    Engine::Object* holder = Engine::Object::Create("Layer", view);
    auto& layer = holder->AddComponent<Engine::TileLayer>("tileset");
    Ruskel::TileMapHandler handler(layer, -2, 1);
    const HandleResult result = Run(handler, Tile(TileType::Wall_03, 3, TileCell::kFlagFlipVertical), 5, 6);
    EXPECT_TRUE(result.IsHandled);
    EXPECT_TRUE(result.Entities.empty());
    // Three turns leave only the rotation flag, and the XOR in Tile adds the vertical flip. Both
    // must arrive unchanged, since the layer draws by them.
    EXPECT_EQ(layer.GetCell(3, 7), TileCell::Make(5, 0, TileCell::kFlagRotate90 | TileCell::kFlagFlipVertical));

    SingleTileHandler table;
    // Walls and spikes go to the same layer with different offsets, so the two groups end up in
    // separate cells.
    table.AddWallHandlers(layer, 0, 0).AddSpikeHandlers(layer, 10, 0);
    for (TileType wall : SingleTileHandler::WallTypes()) EXPECT_TRUE(Run(table, Tile(wall), 0, 0).IsHandled);
    // Each wall was written to the same cell, so the last one in the list, 46, is what remains.
    // The spikes below leave 12 in the same way.
    EXPECT_EQ(layer.GetCell(0, 0), TileCell::Make(46));
    for (TileType spike : SingleTileHandler::SpikeTypes()) EXPECT_TRUE(Run(table, Tile(spike), 0, 0).IsHandled);
    EXPECT_EQ(layer.GetCell(10, 0), TileCell::Make(12));
}

// Calling this builder adds no table entry, so these tiles stay unhandled until other handlers are
// added.
TEST_F(HandlersTest, TheTileOnlyBuilderSetsNoEntry) {
    Engine::Object* holder = Engine::Object::Create("Layer", view);
    auto& layer = holder->AddComponent<Engine::TileLayer>("tileset");
    SingleTileHandler table;
    table.AddTileOnlyHandlers(layer, 0, 0);
    // Covers the main set from 0 to its last wall, 46. The ids from 100 up are not looked at.
    for (int id = 0; id <= 46; ++id) EXPECT_EQ(table.Find(static_cast<TileType>(id)), nullptr) << id;
}

// Besides making an entity, this handler changes an outside transform: the start location takes
// over the cell as its local position and the tile's turn as its rotation.
TEST_F(HandlersTest, TheStartTileMakesAStartAndMovesTheStartLocation) {
    SingleTileHandler table;
    table.AddStartHandler(startLocation->GetTransform());
    const HandleResult result = Run(table, Tile(TileType::Start, 1), 4, 2);
    ASSERT_EQ(result.Entities.size(), 1u);
    EXPECT_NE(dynamic_cast<Ruskel::Start*>(result.Entities[0]), nullptr);
    EXPECT_EQ(startLocation->GetTransform().LocalPosition(), Engine::Vec3(4, 2, 0));
    EXPECT_EQ(startLocation->GetTransform().LocalRotationZ(), 90.0f);
}

// The default direction enters the angle only; the position comes from the listed direction,
// turned with the tile, times the distance.
TEST_F(HandlersTest, DistanceHandlerDefaultDirectionSetsTheBaseAngle) {
    Ruskel::DistanceHandler<Ruskel::Exit> handler(2, {MoveDirection::Right});
    handler.SetDefaultDirection(MoveDirection::Left);
    const HandleResult result = Run(handler, Tile(TileType::Exit, 1), 0, 0);
    // One direction gives one entity, placed at the full distance of two cells. The cell in
    // between stays free.
    ASSERT_EQ(result.Entities.size(), 1u);
    // Right turned by 90 is Up: two cells up; angle 90 + 0 - 180.
    EXPECT_EQ(At(result.Entities[0]), Engine::Vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(Angle(result.Entities[0]), -90.0f);
}

}  // namespace
