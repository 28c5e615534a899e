/*
 * Runs the map parser over small hand-written grids and checks which entities it registers, where
 * they stand and which cells it marks as handled. A test builds a level template from rows of
 * tokens, parses it into the rig's manager, then looks the results up by type through Live. What
 * the parser must keep is a claim on cells: a platform, rotator group or spike trap takes its
 * cells first, and tiles left unclaimed go to the main table or into the static layers. The last
 * tests parse more than once, with a KillAll in between, to check that a reset starts clean
 * without piling up objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/tilemap/tile_cell.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/enemies/monster.h"
#include "game/world/enemies/patroller.h"
#include "game/world/enemies/roller.h"
#include "game/world/guns/gun.h"
#include "game/world/grid/tile_only.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/door.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/spring.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/rotators/platform.h"
#include "game/world/rotators/rotator.h"
#include "game/world/rotators/wall.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::MoveDirection;
using Ruskel::Platform;
using Ruskel::Rotator;
using Ruskel::Vec2Int;
using Ruskel::Wall;
namespace TileCell = Engine::TileCell;

// y counts up from the bottom row. The token is in level-file spelling and may carry a turn, as in
// "P@90", but no space, since the rig splits rows at spaces.
struct Put {
    int x, y;
    std::string token;
};

// Rows of a width x height grid (cell (0, 0) bottom left) holding the given tokens; walls at (0, 0) and at
// (width - 1, height - 1) pin the trimmed grid to these coordinates unless `pin` is false.
std::vector<std::string> Rows(int width, int height, const std::vector<Put>& puts, bool pin = true) {
    // Indexed as cells[y][x], without range checks: a Put must lie inside width x height.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(height),
                                                std::vector<std::string>(static_cast<std::size_t>(width), "."));
    // Without tiles in the outer corners the trimmed grid starts at its first used column and row,
    // so a lone tile at (1, 1) would end up at (0, 0).
    if (pin) {
        cells[0][0] = "#";
        cells[static_cast<std::size_t>(height - 1)][static_cast<std::size_t>(width - 1)] = "#";
    }
    // Placed after the pins, so a Put on a corner replaces the wall there, and of two Puts on one
    // cell the later one stays.
    for (const Put& p : puts) cells[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = p.token;
    std::vector<std::string> rows;
    // Written from the top row down because GridLayers flips the rows back: with height 3,
    // cells[2] becomes rows[0] and lands at y = 2 again.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (const std::string& token : cells[static_cast<std::size_t>(y)]) row += (row.empty() ? "" : " ") + token;
        rows.push_back(row);
    }
    return rows;
}

// The rig's Parse makes a new parser each time, so parser->Handled() tells of the latest Parse and
// may be read only after one.
class ParsersTest : public LevelWorldRig {
protected:
    static Engine::Vec3 At(const Ruskel::Entity* e) { return e->GetTransform().Position(); }

    // The live Wall that is not connected to a rotator (the level's static walls).
    Wall* StaticWall() {
        // Answers the first wall that no rotator lists among its entries, or null when each live
        // wall belongs to a group.
        for (Wall* wall : Live<Wall>()) {
            bool connected = false;
            for (Rotator* rotator : Live<Rotator>())
                for (const Rotator::Entry& entry : rotator->Entries()) connected = connected || entry.GetEntity() == wall;
            if (!connected) return wall;
        }
        return nullptr;
    }
};

TEST_F(ParsersTest, AHorizontalBarOfPlatformCellsMakesOnePlatformCoveringItsCells) {
    Parse(Grid(Rows(8, 7, {{2, 5, "P"}, {3, 5, "P"}, {4, 5, "P"}})));
    ASSERT_EQ(Live<Platform>().size(), 1u);
    Platform& platform = *Live<Platform>().front();
    // Bounds count in cells from the seed, both ends included: seed (2, 5) with cells 2 to 4 gives
    // (0, 0) to (2, 0).
    EXPECT_EQ(platform.LowerBound(), Vec2Int(0, 0));
    EXPECT_EQ(platform.UpperBound(), Vec2Int(2, 0));
    EXPECT_EQ(platform.GetTransform().RotationZ(), 0.0f);
    EXPECT_EQ(platform.GetPatroller()->Direction(), MoveDirection::Left);
    for (int x : {2, 3, 4}) EXPECT_TRUE(parser->Handled().Contains(x, 5)) << x;
    // Its origin is the seed cell and its box covers exactly the three cells.
    EXPECT_EQ(At(&platform), Engine::Vec3(2, 5, 0));
    Step();
    const Engine::Bounds2D box = platform.GetObject().GetComponent<Engine::BoxCollider2D>()->Bounds();
    // Cells are centred on whole coordinates, so cells 2 to 4 reach from 1.5 to 4.5: centre 3,
    // width 3.
    EXPECT_NEAR(box.Center().x, 3.0f, 1e-4f);
    EXPECT_NEAR(box.Center().y, 5.0f, 1e-4f);
    EXPECT_NEAR(box.Size().x, 3.0f, 1e-4f);  // three cells, without Box2D's skin
}

TEST_F(ParsersTest, AnLShapedPlatformGroupTakesItsBoundingCorners) {
    // The tiles at (0, 0) and (4, 4) hold the coordinates here in place of the pins.
    Parse(Grid(Rows(5, 5, {{0, 0, "P"}, {1, 0, "P"}, {0, 1, "P"}, {4, 4, "#"}}, false)));
    ASSERT_EQ(Live<Platform>().size(), 1u);
    Platform& platform = *Live<Platform>().front();
    EXPECT_EQ(At(&platform), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(platform.LowerBound(), Vec2Int(0, 0));
    // The corner (1, 1) counts although no platform tile lies there: the bounds are the rectangle
    // around the group, not its shape.
    EXPECT_EQ(platform.UpperBound(), Vec2Int(1, 1));
}

TEST_F(ParsersTest, APlatformCellHoldingASecondTileSeedsAPlatformOfItsOwn) {
    // The main layer's walls fix the coordinates for both layers. The second goes unpinned, as its
    // tokens are looked up in the teleport tile set.
    Parse(GridLayers({{"tileset", Rows(5, 3, {{1, 1, "P"}, {2, 1, "P"}})},
                {"teleport_tileset", Rows(5, 3, {{2, 1, "3"}}, false)}}));
    ASSERT_EQ(Live<Platform>().size(), 2u);
    for (Platform* platform : Live<Platform>()) {
        EXPECT_EQ(platform->Width(), 1);
        EXPECT_EQ(platform->Height(), 1);
    }
    // The teleporter shares the second platform's cell, which the platform claimed.
    EXPECT_TRUE(Live<Ruskel::Teleporter>().empty());
}

TEST_F(ParsersTest, PlatformsPatrolLeftTurnedByTheSeedTile) {
    Parse(Grid(Rows(6, 4, {{2, 2, "P@90"}, {3, 2, "P"}})));
    ASSERT_EQ(Live<Platform>().size(), 1u);
    // Left, (-1, 0), turned by 90 degrees counter-clockwise is (0, -1), down. The turn goes into
    // the patrol alone; the platform itself stays upright.
    EXPECT_EQ(Live<Platform>().front()->GetPatroller()->Direction(), MoveDirection::Down);
    EXPECT_EQ(Live<Platform>().front()->GetTransform().RotationZ(), 0.0f);
}

TEST_F(ParsersTest, ARotatorTakesTheWallRunConnectedToItIntoItsGroupLayer) {
    // Unpinned, so everything shifts by (-1, -1). The gap at column 5 ends the run and leaves the
    // wall at column 6 out of the group.
    Parse(Grid(Rows(9, 3, {{1, 1, ")"}, {2, 1, "#"}, {3, 1, "#1"}, {4, 1, "#"}, {6, 1, "#"}}, false)));
    ASSERT_EQ(Live<Rotator>().size(), 1u);
    Rotator& rotator = *Live<Rotator>().front();
    EXPECT_TRUE(rotator.IsClockwise());
    EXPECT_EQ(At(&rotator), Engine::Vec3(0, 0, 0));  // the trimmed grid starts at the rotator's column
    // The group's wall layer is expected as the rotator's first entry; the cast gives null if
    // another kind of entity stands there.
    auto* group = dynamic_cast<Wall*>(rotator.Entries().front().GetEntity());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(At(group), At(&rotator));
    // Drawn relative to the rotator's cell: the hub at (0, 0), the walls beside it.
    Engine::TileLayer& layer = *group->TileMap();
    EXPECT_EQ(layer.CellCount(), 4u);
    EXPECT_EQ(layer.GetCell(0, 0), TileCell::Make(31));
    EXPECT_EQ(layer.GetCell(1, 0), TileCell::Make(2));
    EXPECT_EQ(layer.GetCell(2, 0), TileCell::Make(3));
    EXPECT_EQ(layer.GetCell(3, 0), TileCell::Make(2));
    // The lone wall is the level's.
    Wall* level = StaticWall();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->TileMap()->CellCount(), 1u);
    // The static layer keeps grid coordinates, unlike the group's: column 6 less the trimmed
    // column is 5.
    EXPECT_EQ(level->TileMap()->GetCell(5, 0), TileCell::Make(2));
}

TEST_F(ParsersTest, ACounterClockwiseRotatorIsMadeWithItsSenseAndAngle) {
    Parse(Grid(Rows(3, 3, {{1, 1, "(@180"}}, false)));
    ASSERT_EQ(Live<Rotator>().size(), 1u);
    EXPECT_FALSE(Live<Rotator>().front()->IsClockwise());
    // The seed tile's angle turns the rotator itself, whereas a platform's only turns its patrol.
    EXPECT_EQ(Live<Rotator>().front()->GetTransform().RotationZ(), 180.0f);
}

TEST_F(ParsersTest, ADotBesideAGroupTileIsNotMadeButADotAloneStopsTheGroup) {
    // A row holds one token per cell, so a second layer of the same tile set is what puts the wall
    // and the dot together at (1, 0).
    Parse(GridLayers({{"tileset", {") # o #"}}, {"tileset", {". o . ."}}}));
    Rotator& rotator = *Live<Rotator>().front();
    auto* group = dynamic_cast<Wall*>(rotator.Entries().front().GetEntity());
    ASSERT_NE(group, nullptr);
    // (1, 0) holds a wall and a dot: it joins, its dot is not made. (2, 0) holds only a dot: the fill stops
    // there, the dot is an ordinary one and the wall behind it is the level's.
    EXPECT_EQ(group->TileMap()->CellCount(), 2u);
    ASSERT_EQ(Live<Ruskel::Dot>().size(), 1u);
    EXPECT_EQ(At(Live<Ruskel::Dot>().front()), Engine::Vec3(2, 0, 0));
    ASSERT_NE(StaticWall(), nullptr);
    EXPECT_EQ(StaticWall()->TileMap()->GetCell(3, 0), TileCell::Make(2));
}

TEST_F(ParsersTest, ARotatorGroupTakesSpikesTrapsAndCommonEntities) {
    Parse(Grid(Rows(6, 3, {{1, 1, ")"}, {2, 1, "^"}, {3, 1, "T0010"}, {1, 2, "c"}, {1, 0, "S"}})));
    Rotator& rotator = *Live<Rotator>().front();
    // The start tile has no entry in the group table: it is left to the main table.
    EXPECT_EQ(Live<Ruskel::Start>().size(), 1u);
    EXPECT_TRUE(parser->Handled().Contains(1, 0));
    // The spike went into the group's spike layer, the trap and the coin into the group.
    Ruskel::Spike* groupSpike = nullptr;
    // The level has a spike layer of its own, so the group's is told apart by standing on the
    // rotator's cell, (1, 1).
    for (Ruskel::Spike* spike : Live<Ruskel::Spike>())
        if (At(spike) == At(&rotator)) groupSpike = spike;
    ASSERT_NE(groupSpike, nullptr);
    // The spike at (2, 1) less the rotator's (1, 1) gives (1, 0).
    EXPECT_EQ(groupSpike->TileMap()->GetCell(1, 0), TileCell::Make(8));
    EXPECT_EQ(Live<Ruskel::SpikeTrapBase>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::SpikeTrap>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 1u);
    // Claiming these cells keeps the main table from making the same entities again, hence the
    // single coin above.
    for (auto cell : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}, std::pair{1, 2}})
        EXPECT_TRUE(parser->Handled().Contains(cell.first, cell.second));
}

TEST_F(ParsersTest, ASpikeTrapSharingItsCellWithATeleporterMakesOnlyTheTrap) {
    Parse(GridLayers({{"tileset", Rows(4, 3, {{1, 1, "T1111"}})}, {"teleport_tileset", Rows(4, 3, {{1, 1, "3"}}, false)}}));
    EXPECT_EQ(Live<Ruskel::SpikeTrapBase>().size(), 1u);
    // One trap for each 1 in the token: four for T1111, against one for T0010 in the test before.
    EXPECT_EQ(Live<Ruskel::SpikeTrap>().size(), 4u);
    EXPECT_TRUE(Live<Ruskel::Teleporter>().empty());
}

TEST_F(ParsersTest, ALevelWithoutRotatorsAndPlatformsStartsWithTheThreeStaticEntities) {
    Parse(Grid(Rows(5, 3, {{1, 1, "S"}, {2, 1, "c"}, {3, 1, "^"}})));
    const std::vector<Ruskel::Entity*>& entities = manager.Entities();
    ASSERT_GE(entities.size(), 3u);
    // The order of registration matters here: the static entities come before those made from
    // tiles.
    EXPECT_NE(dynamic_cast<Ruskel::TileOnly*>(entities[0]), nullptr);
    EXPECT_NE(dynamic_cast<Wall*>(entities[1]), nullptr);
    EXPECT_NE(dynamic_cast<Ruskel::Spike*>(entities[2]), nullptr);
    // The two pins, at (0, 0) and (4, 2).
    EXPECT_EQ(dynamic_cast<Wall*>(entities[1])->TileMap()->CellCount(), 2u);
    EXPECT_EQ(dynamic_cast<Ruskel::Spike*>(entities[2])->TileMap()->GetCell(3, 1), TileCell::Make(8));
    // Tiles only copied into layers leave their cells out of the handled set.
    EXPECT_FALSE(parser->Handled().Contains(0, 0));
    EXPECT_FALSE(parser->Handled().Contains(3, 1));
    EXPECT_TRUE(parser->Handled().Contains(2, 1));
}

TEST_F(ParsersTest, TheMainTableMakesTheEntityOfEveryTile) {
    // Column 12 holds both the star and portal 5. The coin rate of 0 keeps the "o" a dot, so
    // exactly one coin is expected.
    Parse(GridLayers({{"tileset", {"# S E = s c o R B D M@90 G * #"}},
                {"teleport_tileset", {". . . . . . . . . . . . 5 ."}}}),
              0.0f);
    EXPECT_EQ(Live<Ruskel::Start>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Exit>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Blink>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Spring>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Dot>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Roller>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Balloon>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Door>().size(), 1u);
    ASSERT_EQ(Live<Ruskel::Monster>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Monster>().front()->GetPatroller()->Direction(), MoveDirection::Down);
    EXPECT_EQ(Live<Ruskel::Gun>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Star>().size(), 1u);
    // A cell's tiles all go to the main table: the star's cell also makes the teleporter.
    ASSERT_EQ(Live<Ruskel::Teleporter>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Teleporter>().front()->PortalId(), 5);
    EXPECT_EQ(At(Live<Ruskel::Teleporter>().front()), At(Live<Ruskel::Star>().front()));
    // Parsing moves the start location to the cell of the "S", column 1.
    EXPECT_EQ(startLocation->GetTransform().LocalPosition(), Engine::Vec3(1, 0, 0));
}

TEST_F(ParsersTest, TheCoinSpawnRateTurnsDotsIntoCoins) {
    Parse(Grid({"o o o o"}), 1.0f);
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 4u);
    EXPECT_TRUE(Live<Ruskel::Dot>().empty());
    // Live counts whatever is registered, so the first four coins must go before the second parse.
    KillAll();
    int draws = 0;
    // The draws alternate between the ends of the range, lo, hi, lo, hi, so at a rate of 0.5 two
    // dots turn into coins and two stay.
    Parse(Grid({"o o o o"}), 0.5f, [&](float lo, float hi) { return (draws++ % 2 == 0) ? lo : hi; });
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 2u);
    EXPECT_EQ(Live<Ruskel::Dot>().size(), 2u);
}

TEST_F(ParsersTest, ResetsReuseTheStaticEntitiesInsteadOfPilingThemUp) {
    Ruskel::TileMap& map = Grid(Rows(8, 5, {{1, 1, "S"}, {2, 1, "^"}, {3, 3, ")"}, {4, 3, "#"}, {5, 1, "c"}}));
    Parse(map);
    KillAll();
    Parse(map);
    // Counted after one reset, not after the first parse, so that the loop compares resets with a
    // reset.
    const std::size_t objects = view->ChildCount();
    const std::size_t entities = manager.Entities().size();
    for (int i = 0; i < 4; ++i) {
        KillAll();
        Parse(map);
    }
    EXPECT_EQ(view->ChildCount(), objects);
    EXPECT_EQ(manager.Entities().size(), entities);
}

TEST_F(ParsersTest, AReusedGroupLayerShowsOnlyItsNewGroup) {
    Parse(Grid(Rows(8, 3, {{1, 1, ")"}, {2, 1, "#"}, {3, 1, "#"}, {4, 1, "#"}, {1, 2, "^"}})));
    KillAll();
    // The new group has two cells, the hub and one wall; tiles left over from the first parse
    // would show as more, and its spike as a filled spike layer.
    Parse(Grid(Rows(8, 3, {{1, 1, ")"}, {2, 1, "#"}})));
    Rotator& rotator = *Live<Rotator>().front();
    auto* group = dynamic_cast<Wall*>(rotator.Entries().front().GetEntity());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->TileMap()->CellCount(), 2u);
    for (Ruskel::Spike* spike : Live<Ruskel::Spike>()) EXPECT_EQ(spike->TileMap()->CellCount(), 0u);
    // The level's walls: the two pinning walls only.
    ASSERT_NE(StaticWall(), nullptr);
    // The pin at (0, 0) touches the rotator only at a corner, so it stays out of the group.
    EXPECT_EQ(StaticWall()->TileMap()->CellCount(), 2u);
}

TEST_F(ParsersTest, AMapParserEmptiesItsHandledSetAtEveryParse) {
    Ruskel::TileMap& map = Grid(Rows(5, 3, {{1, 1, "S"}, {2, 1, "P"}, {3, 1, "c"}}));
    // One parser used twice, which the rig's Parse would not do. Were the handled cells kept, the
    // second parse would pass over the platform and the coin.
    Ruskel::MapParser mapParser(startLocation->GetTransform(), 0);
    mapParser.Parse(manager, map);
    const std::size_t first = manager.Entities().size();
    KillAll();
    mapParser.Parse(manager, map);
    EXPECT_EQ(manager.Entities().size(), first);
    EXPECT_EQ(Live<Platform>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 1u);
}

}  // namespace
