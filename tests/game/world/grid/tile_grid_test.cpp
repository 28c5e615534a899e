/*
 * Checks the path from raw 32-bit cell words to placed entities: decoding and composing words,
 * turning flags into angles, merging tile layers into one trimmed grid, flood-filling that grid,
 * and creating and placing entities from it. The layer tests build an object tree, write cells
 * into its layers and then read them through TileMap, which adds an offset per tile set so that
 * ids from different sets don't collide. The fill tests record each cell offered to the handler
 * and compare the sequence with a plain recursive version. Tests that need engine objects derive
 * from WorldTest, whose runtime must exist before an object is created.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_layer_group.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/grid/cell_word.h"
#include "game/world/grid/has_tile.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_only.h"
#include "game/world/grid/tile_type.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/pool/default_pool_manager.h"
#include "tests/game/world/entity/world_test_support.h"

namespace {

using namespace WorldSpineTest;
using Ruskel::TileMap;
using Ruskel::TileType;
namespace CellWord = Ruskel::CellWord;
namespace ParseUtils = Ruskel::ParseUtils;

// One word and tile-set offset with the fields they should decode to. An empty cell expects tileId
// -1 whatever the offset is.
struct DecodeCase {
    std::uint32_t word;
    int offset;
    bool empty, flippedX, flippedY, rotated;
    int tileId;
};

// The three top bits hold flip X, flip Y and rotation, and the low 16 bits hold the tile index.
// The offset is added to the index of real tiles only: index 3 with offset 100 gives 103, while an
// empty cell with offset 100 stays -1 instead of becoming 99.
TEST(TileDataDecodeTest, DecodesCellWords) {
    const std::vector<DecodeCase> cases = {
        {0x0000FFFFu, 0, true, false, false, false, -1},
        {0xFFFFFFFFu, 100, true, false, false, false, -1},
        {0xE000FFFFu, 0, true, false, false, false, -1},  // flags do not make an empty cell a tile
        {0x00000000u, 0, false, false, false, false, 0},  // 0 is a real tile
        {0x00000003u, 100, false, false, false, false, 103},
        {0x80000005u, 0, false, true, false, false, 5},
        {0x40000005u, 0, false, false, true, false, 5},
        {0x20000005u, 0, false, false, false, true, 5},
        {0x0001FFFFu, 0, false, false, false, false, 0xFFFF},  // a brush makes the cell a tile
        {0xF123000Au, 0, false, true, true, true, 10},
    };
    for (const DecodeCase& c : cases) {
        const TileMap::TileData tile(c.word, c.offset);
        // Names the failing word in the output (as a decimal number), since the rows share the
        // same checks.
        SCOPED_TRACE(c.word);
        EXPECT_EQ(tile.IsEmpty(), c.empty);
        EXPECT_EQ(tile.IsFlippedX(), c.flippedX);
        EXPECT_EQ(tile.IsFlippedY(), c.flippedY);
        EXPECT_EQ(tile.IsRotated(), c.rotated);
        EXPECT_EQ(tile.TileId(), c.tileId);
    }
}

// Composing masks its inputs, so that an oversized value can't spill into neighbouring bits: index
// 0x12345 keeps its low 16 bits (0x2345) and brush 0x1FFF keeps its low 12 (0xFFF), which gives
// 0x0FFF2345.
TEST(CellWordComposeTest, ComposesWords) {
    EXPECT_EQ(CellWord::Compose(5, 0, true, false, false), 0x80000005u);
    EXPECT_EQ(CellWord::Compose(5, 0, false, true, true), 0x60000005u);
    EXPECT_EQ(CellWord::Compose(0x12345, 0x1FFF, false, false, false), 0x0FFF2345u);
    EXPECT_TRUE(CellWord::IsEmpty(CellWord::kEmpty));
    // Bit 28 is set in this word but belongs to neither field: the index reads 10 and the brush
    // 0x123, not 0x1123.
    EXPECT_EQ(CellWord::TileId(0xF123000Au), 10);
    EXPECT_EQ(CellWord::BrushId(0xF123000Au), 0x123);
    // A decoded tile writes back as the same word, without the brush.
    for (std::uint32_t word : {0x80000005u, 0x60000021u, 0xE0000000u, 0x00000002u}) {
        // OR-ing in 0x00120000 gives each word brush 0x012. The result must equal the word without
        // it, so the flags and the index survive the round trip while the brush is dropped.
        EXPECT_EQ(CellWord::FromTile(TileMap::TileData(word | 0x00120000u, 0)), word);
    }
    // An empty tile reports id -1, so writing it back needs its own case; otherwise -1 would be
    // masked into an index like that of a real tile.
    EXPECT_EQ(CellWord::FromTile(TileMap::TileData(0x0000FFFFu, 0)), CellWord::kEmpty);
}

// Flip Y counts as 180 degrees and rotation as 270, summed modulo 360: both together are 450, so
// 90. Flip X adds nothing, which is why the second row of cases repeats the angles of the first.
TEST(ParseUtilsAngleTest, AngleOfTheFlags) {
    struct Case {
        std::uint32_t word;
        float angle;
    };
    const std::vector<Case> cases = {
        {0x00000002u, 0.0f},    {0x20000002u, 270.0f}, {0x40000002u, 180.0f}, {0x60000002u, 90.0f},
        {0x80000002u, 0.0f},    {0xA0000002u, 270.0f}, {0xC0000002u, 180.0f}, {0xE0000002u, 90.0f},
        // The engine's quarter-turn flags turn entities the same way as the pictures.
        {Engine::TileCell::Make(2, 0, Engine::TileCell::QuarterTurnFlags(1)), 90.0f},
        {Engine::TileCell::Make(2, 0, Engine::TileCell::QuarterTurnFlags(2)), 180.0f},
        {Engine::TileCell::Make(2, 0, Engine::TileCell::QuarterTurnFlags(3)), 270.0f},
    };
    for (const Case& c : cases) {
        // Exact comparison is fine here because multiples of 90 are represented exactly in a
        // float.
        EXPECT_EQ(ParseUtils::ConvertTileDataToDeltaAngle(TileMap::TileData(c.word, 0)), c.angle) << c.word;
    }
}

// Decoded tile ids are cast to and compared with TileType, so the numbers are part of the level
// data's format. Inserting an enumerator in the middle would shift the later ones and make
// existing cells mean other tiles; these samples catch such a shift. The teleporter set starts at
// 100, so Teleporter_03 is 103.
TEST(TileTypeValuesTest, Values) {
    EXPECT_EQ(static_cast<int>(TileType::SpikeTrap_1111), 21);
    EXPECT_EQ(static_cast<int>(TileType::Teleporter), 25);
    EXPECT_EQ(static_cast<int>(TileType::Wall_13), 46);
    EXPECT_EQ(static_cast<int>(TileType::Teleporter_03), 103);
    EXPECT_EQ(static_cast<int>(TileType::Teleporter_19), 119);
}

// Builds level trees for the TileMap tests. A test calls Template first, then fills cells through
// `layers`, and reads the map last.
class LevelTileMapTest : public WorldTest {
protected:
    // A level template: a group over one child layer per tile set.
    TileMap& Template(const std::vector<std::string>& tileSets) {
        // The tree stays inactive while it is put together. The TileMap is added before a test has
        // written a single cell, so it has to take in the layers when it is first read, not when
        // it is constructed.
        root = Engine::Object::Create("Level");
        root->SetActive(false);
        root->AddComponent<Engine::TileLayerGroup>();
        for (const std::string& name : tileSets) {
            Engine::Object* child = Engine::Object::Create(name, root);
            // Kept in the order of tileSets, so layers[i] is the layer of the i-th name. The
            // pointers don't own the layers; those belong to their objects.
            layers.push_back(&child->AddComponent<Engine::TileLayer>(name));
        }
        return root->AddComponent<TileMap>();
    }

    // Null until Template runs. Tests that build their own tree leave it null.
    Engine::Object* root = nullptr;
    std::vector<Engine::TileLayer*> layers;
};

// Layers of "score_tileset" are left out of the map: the cell at (1, 0) holds a score tile and a
// teleporter tile, yet only the latter is returned, as 3 + 100 = 103.
TEST_F(LevelTileMapTest, SelectsLayersAndOffsetsByTileSet) {
    TileMap& map = Template({"tileset", "score_tileset", "teleport_tileset"});
    layers[0]->SetCell(0, 0, CellWord::Compose(2, 0, false, false, false));
    layers[1]->SetCell(1, 0, CellWord::Compose(9, 0, false, false, false));
    layers[2]->SetCell(1, 0, CellWord::Compose(3, 0, false, false, false));
    root->SetActive(true);
    EXPECT_EQ(map.Layers(), (std::vector<Engine::TileLayer*>{layers[0], layers[2]}));
    // Runs parallel to Layers(): the main set starts at 0 and the teleporter set at 100. The
    // skipped layer leaves no gap.
    EXPECT_EQ(map.TilesetOffsets(), (std::vector<int>{0, 100}));
    const auto tiles = map.GetTileData(1, 0);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->TileId(), static_cast<int>(TileType::Teleporter_03));
}

// Both layers hold a tile at the same cell, and the result keeps layer order, so callers can rely
// on the main tile coming first. The ids come out as 35 + 0 and 7 + 100.
TEST_F(LevelTileMapTest, ACellWithTilesInBothLayersYieldsBothMainFirst) {
    TileMap& map = Template({"tileset", "teleport_tileset"});
    layers[0]->SetCell(0, 0, CellWord::Compose(35, 0, false, true, true));
    layers[1]->SetCell(0, 0, CellWord::Compose(7, 0, false, false, false));
    const auto tiles = map.GetTileData(0, 0);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->TileId(), static_cast<int>(TileType::Gun));
    // Flip Y and rotation are both set: 180 + 270 = 450, which is 90 after wrapping.
    EXPECT_EQ(ParseUtils::ConvertTileDataToDeltaAngle(*tiles[0]), 90.0f);
    EXPECT_EQ(tiles[1]->TileId(), static_cast<int>(TileType::Teleporter_07));
    // Built once: the same list afterwards.
    EXPECT_EQ(map.GetTileData(0, 0).data(), tiles.data());
    // Only one cell is occupied, so the grid is 1 by 1 and (5, 5) lies outside it. Such a read
    // gives an empty list and doesn't throw.
    EXPECT_TRUE(map.GetTileData(5, 5).empty());
}

// The grid is the union of the occupied cells of both layers. Columns run from -4 to 10, so the
// width is 10 + 4 + 1 = 15; rows run from -1 to 7, so the height is 7 + 1 + 1 = 9. Neither layer
// reaches all four edges alone.
TEST_F(LevelTileMapTest, TrimsToTheOccupiedCellsAcrossNegativeColumns) {
    TileMap& map = Template({"tileset", "teleport_tileset"});
    layers[0]->SetCell(-4, 2, CellWord::Compose(2, 0, false, false, false));
    layers[0]->SetCell(10, 3, CellWord::Compose(3, 0, false, false, false));
    layers[1]->SetCell(0, -1, CellWord::Compose(0, 0, false, false, false));
    layers[1]->SetCell(2, 7, CellWord::Compose(1, 0, false, false, false));
    EXPECT_EQ(map.Width(), 15);
    EXPECT_EQ(map.Height(), 9);
    EXPECT_EQ(map.MinX(), -4);
    EXPECT_EQ(map.MinY(), -1);
    // Grid (0, y) reads layer column -4.
    ASSERT_EQ(map.GetTileData(0, 3).size(), 1u);
    // Grid row 3 is layer row 3 + MinY = 2, where the first tile was set.
    EXPECT_EQ(map.GetTileData(0, 3)[0]->TileId(), 2);
    ASSERT_EQ(map.GetTileData(14, 4).size(), 1u);
    // Layer cell (10, 3) minus the minimum (-4, -1) is grid cell (14, 4), the last column.
    EXPECT_EQ(map.GetTileData(14, 4)[0]->TileId(), 3);
    ASSERT_EQ(map.GetTileData(4, 0).size(), 1u);
    // Layer cell (0, -1) of the teleporter set holds index 0. That is a real tile and must show up
    // as id 100, not be taken for an empty cell.
    EXPECT_EQ(map.GetTileData(4, 0)[0]->TileId(), 100);
}

// A layer without tiles still counts with its declared bounds. The bounds are inclusive, so 0 to 9
// is ten columns and 0 to 4 is five rows, although the only tile sits at (3, 3).
TEST_F(LevelTileMapTest, AnEmptyLayerWidensTheGridToItsBounds) {
    TileMap& map = Template({"tileset", "teleport_tileset"});
    layers[0]->SetCell(3, 3, CellWord::Compose(2, 0, false, false, false));
    layers[1]->SetGridBounds(0, 0, 9, 4);
    EXPECT_EQ(map.Width(), 10);
    EXPECT_EQ(map.Height(), 5);
}

// Building the level succeeds and the refusal comes with the first read, which is why Template
// stands outside the try block. The message must quote the layer's name, so that the faulty layer
// can be found.
TEST_F(LevelTileMapTest, AnUnknownTileSetCannotBeRead) {
    TileMap& map = Template({"tileset", "walls"});
    try {
        (void)map.Width();
        // FAIL returns from the test and doesn't throw, so the handler below can't mistake it for
        // the expected exception.
        FAIL() << "read a layer of an unknown tile set";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"walls\""), std::string::npos) << e.what();
    }
}

// Without a TileLayerGroup the layer's name isn't checked: "anything" is accepted here, while
// under a group an unknown name throws.
TEST_F(LevelTileMapTest, WithoutAGroupReadsItsSingleLayer) {
    Engine::Object* level = Engine::Object::Create("Level");
    level->SetActive(false);
    Engine::Object* child = Engine::Object::Create("Layer", level);
    auto& layer = child->AddComponent<Engine::TileLayer>("anything");
    layer.SetCell(1, 1, CellWord::Compose(4, 0, false, false, false));
    auto& map = level->AddComponent<TileMap>();
    level->SetActive(true);
    EXPECT_EQ(map.Layers(), (std::vector<Engine::TileLayer*>{&layer}));
    EXPECT_EQ(map.Width(), 1);
    // The only tile is at layer cell (1, 1). Trimming moves it to grid cell (0, 0).
    EXPECT_EQ(map.GetTileData(0, 0)[0]->TileId(), 4);
    EXPECT_EQ(map.GridSize(), 1.0f);

    // A clone reads its own layer.
    Engine::Object* copy = Engine::Object::Instantiate(*level);
    // The clone has to find its layer within its own tree. If it kept the original's pointer, it
    // would read, and after the original is destroyed dangle into, another level.
    auto* copiedMap = copy->GetComponent<TileMap>();
    ASSERT_EQ(copiedMap->Layers().size(), 1u);
    EXPECT_NE(copiedMap->Layers()[0], &layer);
    EXPECT_EQ(copiedMap->GetTileData(0, 0)[0]->TileId(), 4);
}

// Both components find the layer on a child object, and a clone finds the one on its own child.
// Sharing the original's layer would make a tile written for one entity appear on the other.
TEST_F(LevelTileMapTest, TileOnlyAndHasTileFindTheirLayers) {
    Engine::Object* object = Engine::Object::Create("TileOnly");
    Engine::Object* child = Engine::Object::Create("Layer", object);
    auto& layer = child->AddComponent<Engine::TileLayer>("tileset");
    auto& tileOnly = object->AddComponent<Ruskel::TileOnly>();
    auto& hasTile = object->AddComponent<Ruskel::HasTile>();
    EXPECT_EQ(tileOnly.TileMap(), &layer);
    EXPECT_EQ(hasTile.TileMap(), &layer);

    Engine::Object* copy = Engine::Object::Instantiate(*object);
    auto* copiedLayer = copy->GetComponentInChildren<Engine::TileLayer>(true);
    EXPECT_EQ(copy->GetComponent<Ruskel::TileOnly>()->TileMap(), copiedLayer);
    EXPECT_EQ(copy->GetComponent<Ruskel::HasTile>()->TileMap(), copiedLayer);
}

// The fill as written recursively, for comparison on small grids.
void RecursiveDfs(int width, int height, int x, int y, const std::function<bool(int, int)>& handler) {
    // The bounds are tested before the handler, so the handler sees cells inside the grid only.
    // The handler both judges and marks a cell: it must refuse one that it has accepted before, or
    // the fill would never end.
    while (x >= 0 && x < width && y >= 0 && y < height && handler(x, y)) {
        RecursiveDfs(width, height, x - 1, y, handler);
        RecursiveDfs(width, height, x, y - 1, handler);
        RecursiveDfs(width, height, x + 1, y, handler);
        // The fourth direction, y + 1, is taken by the loop instead of another call. The order is
        // therefore x - 1, y - 1, x + 1, y + 1, and Dfs has to match it.
        ++y;
    }
}

using Calls = std::vector<std::pair<int, int>>;

// Offered cells (accepted or not), with a handler that accepts each cell once where `open` says so.
Calls RecordFill(void (*fill)(int, int, int, int, const std::function<bool(int, int)>&), int width, int height,
                 int x, int y, const std::function<bool(int, int)>& open) {
    Calls calls;
    // Chars instead of bools, because std::vector<bool> can't give out the char-like reference
    // that the handler takes below.
    std::vector<char> taken(static_cast<std::size_t>(width * height), 0);
    fill(width, height, x, y, [&](int cx, int cy) {
        // Recorded before the cell is judged, so that refused offers count too. Two fills that
        // accept the same cells but retry neighbours in a different order then still compare as
        // different.
        calls.emplace_back(cx, cy);
        char& t = taken[static_cast<std::size_t>(cy * width + cx)];
        if (t || !open(cx, cy)) return false;
        t = 1;
        return true;
    });
    return calls;
}

// Trace on 2 by 2: (0, 0) is accepted and its left and upper neighbours are outside, so (1, 0)
// follows. From there (0, 0) is refused and (1, 1) accepted, then (0, 1). The remaining four
// offers are refusals met on the way back out.
TEST(ParseUtilsDfsTest, VisitsInTheOrderOfTheRecursiveFill) {
    EXPECT_EQ(RecordFill(&ParseUtils::Dfs, 2, 2, 0, 0, [](int, int) { return true; }),
              (Calls{{0, 0}, {1, 0}, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0, 1}}));

    struct Shape {
        int width, height, x, y;
        std::function<bool(int, int)> open;
    };
    // The shapes cover an open grid, diagonal gaps, a start in a corner with narrow passages, a
    // closed column x = 3 that cuts off the right side, and a closed start cell that gives a
    // single refused offer.
    const std::vector<Shape> shapes = {
        {7, 5, 3, 2, [](int, int) { return true; }},
        {9, 9, 4, 4, [](int x, int y) { return (x + y) % 3 != 0; }},
        {8, 6, 0, 5, [](int x, int y) { return x == 0 || y == 0 || x == 7 || (y == 3 && x > 2); }},
        {6, 6, 2, 2, [](int x, int) { return x != 3; }},
        {5, 5, 0, 0, [](int, int) { return false; }},
    };
    for (const Shape& s : shapes) {
        EXPECT_EQ(RecordFill(&ParseUtils::Dfs, s.width, s.height, s.x, s.y, s.open),
                  RecordFill(&RecursiveDfs, s.width, s.height, s.x, s.y, s.open));
    }
}

// One start is left of the grid and the other is at y = 3, one past the last row. These handlers
// accept everything, so they would never let a fill end that started inside.
TEST(ParseUtilsDfsTest, AStartOutsideTheGridOffersNothing) {
    int calls = 0;
    ParseUtils::Dfs(3, 3, -1, 0, [&](int, int) { return ++calls, true; });
    ParseUtils::Dfs(3, 3, 0, 3, [&](int, int) { return ++calls, true; });
    EXPECT_EQ(calls, 0);
}

// Covers 4,000,000 cells, so Dfs has to keep its pending work outside the call stack.
TEST(ParseUtilsDfsTest, FillsALargeOpenRegionWithoutDeepRecursion) {
    // A region this size needs millions of nested calls recursively.
    const int size = 2000;
    std::vector<char> taken(static_cast<std::size_t>(size) * size, 0);
    std::size_t accepted = 0;
    std::vector<std::pair<int, int>> first;
    ParseUtils::Dfs(size, size, 0, 0, [&](int x, int y) {
        char& t = taken[static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)];
        if (t) return false;
        t = 1;
        // Along the top row the left neighbour is taken and the upper one is outside, so the fill
        // moves right first. The first three cells pin that order on a large grid too.
        if (first.size() < 3) first.emplace_back(x, y);
        ++accepted;
        return true;
    });
    EXPECT_EQ(accepted, static_cast<std::size_t>(size) * size);
    EXPECT_EQ(first, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
}

class ParseUtilsPlacementTest : public WorldTest {};

// Placement sets local x and y to the cell times the size: (2, 3) with size 0.5 becomes (1, 1.5).
// The depth of 3 and the tilt around x and y must survive, and the angle is kept as -90, not
// wrapped to 270.
TEST_F(ParseUtilsPlacementTest, SetsPositionsAndRotations) {
    Engine::Object* view = Engine::Object::Create("View");
    view->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    Engine::Object* plain = Engine::Object::Create("Plain", view);
    plain->GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    plain->GetTransform().SetLocalEulerAngles({1.0f, 2.0f, 0.0f});
    ParseUtils::SetEntityPosition(plain->GetTransform(), 2, 3, 0.5f);
    ParseUtils::SetEntityRotation(plain->GetTransform(), -90.0f);
    EXPECT_EQ(plain->GetTransform().LocalPosition(), (Engine::Vec3{1.0f, 1.5f, 3.0f}));
    EXPECT_EQ(plain->GetTransform().LocalEulerAngles(), (Engine::Vec3{1.0f, 2.0f, -90.0f}));

    Engine::Object* moving = Engine::Object::Create("Body", view);
    auto& body = moving->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
    ParseUtils::SetEntityPosition(moving->GetTransform(), 4.0f, 5.0f);
    ParseUtils::SetEntityRotation(moving->GetTransform(), 90.0f);
    EXPECT_EQ(moving->GetTransform().LocalPosition(), (Engine::Vec3{4.0f, 5.0f, 0.0f}));
    // The body reports world space: local x = 4 under a view at x = 10 is 14. No physics step runs
    // in between, so the helpers must bring the body along at once.
    EXPECT_EQ(body.Position(), (Engine::Vec2{14.0f, 5.0f}));
    EXPECT_EQ(body.Rotation(), 90.0f);
}

// The creator holds the template, the pools draw on the creator and the manager gets a pointer to
// the pools. As locals they are destroyed in reverse order, so the manager goes before the pools
// it points to.
TEST_F(ParseUtilsPlacementTest, CreateEntityTakesFromThePoolAndAddsUnderTheView) {
    Engine::Object* templateObject = Engine::Object::Create("Coin");
    templateObject->SetActive(false);
    templateObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    Ruskel::DefaultEntityCreator creator;
    creator.AddTemplate(templateObject->AddComponent<Coin>());
    Ruskel::DefaultPoolManager pools(creator);
    Engine::Object* view = Engine::Object::Create("View");
    view->GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    Ruskel::DefaultEntityManager manager(view->GetTransform());
    manager.SetPoolManager(&pools);

    Coin* coin = ParseUtils::CreateEntity<Coin>(manager);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetObject().Parent(), view);
    // The template's local position is kept under the view at (5, 5). Had the world position been
    // kept while attaching, x and y would be -5.
    EXPECT_EQ(coin->GetTransform().LocalPosition(), (Engine::Vec3{0.0f, 0.0f, -1.0f}));
    // The new coin is the only one found; the inactive template isn't counted.
    EXPECT_EQ(manager.FindEntities<Coin>(), (std::vector<Coin*>{coin}));

    // A class without a template is an error and not a null result, and the message names the
    // class.
    try {
        ParseUtils::CreateEntity<Gun>(manager);
        FAIL() << "made an entity without a template";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Gun"), std::string::npos);
    }
}

}  // namespace
