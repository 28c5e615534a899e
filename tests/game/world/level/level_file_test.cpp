/*
 * Checks how level text becomes tile layers and then live game entities. The plain tests hand
 * strings straight to the token functions and LevelFile::Parse, with Layer and Level writing the
 * JSON. The LevelFileLoadTest fixture points the resource root at a temporary folder, writes files
 * there and goes through LoadLevelTemplate, up to instantiating the template and letting the world
 * rig parse its tile map. Faults count layers, rows and columns from one with the top row first,
 * while cell lookups use x and y from zero with y growing upward. The last test parses the level
 * files found under the current resource root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tilemap/tile_cell.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_sets.h"
#include "game/world/enemies/monster.h"
#include "game/world/enemies/patroller.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_type.h"
#include "game/world/guns/gun.h"
#include "game/world/level/level_file.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/rotators/platform.h"
#include "game/world/rotators/rotator.h"
#include "game/world/rotators/wall.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"
#include "tests/game/world/level/level_world_rig.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::LevelFileData;
using Ruskel::LevelFileError;
using Ruskel::TileType;
namespace LevelFile = Ruskel::LevelFile;
namespace TileCell = Engine::TileCell;

// Parse gets the text and this name separately, so the name only labels faults here and no such
// file has to exist.
constexpr const char* kFile = "Prefabs/Levels/Level007.json";

// A layer object of rows (top first) for texts written in the tests.
std::string Layer(const std::string& tileSet, const std::vector<std::string>& rows, const std::string& extra = "") {
    // Row texts go in unescaped, so a test that wants a tab in a row writes "\\t" in C++ and the
    // JSON parser turns it into the tab. `extra` lands between the rows array and the closing
    // brace and therefore has to start with its own comma, as in ", \"cells\": [...]".
    std::string text = "{\"tileset\": \"" + tileSet + "\", \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ", \"" : "\"") + rows[i] + "\"";
    return text + "]" + extra + "}";
}
// Joins finished layer objects, so a test can also pass a raw string that Layer could not produce,
// such as a layer without a tileset.
std::string Level(const std::vector<std::string>& layers) {
    std::string text = "{\"layers\": [";
    for (std::size_t i = 0; i < layers.size(); ++i) text += (i ? ", " : "") + layers[i];
    return text + "]}";
}

TEST(LevelFileTest, ResourcePathsAreOneBasedWithThreeDigits) {
    // The argument is a zero-based index and the name is index + 1 padded with zeros: 0 gives 001
    // and 41 gives 042. 998 is the last index whose number still fits three digits.
    EXPECT_EQ(LevelFile::ResourcePath(0), "Prefabs/Levels/Level001");
    EXPECT_EQ(LevelFile::ResourcePath(41), "Prefabs/Levels/Level042");
    EXPECT_EQ(LevelFile::ResourcePath(998), "Prefabs/Levels/Level999");
}

TEST(LevelFileTest, EveryTileWithAHandlerHasExactlyOneToken) {
    // Ids in the tested range that must have no token. The fault table below relies on 24 being
    // one of them, where "tile": 24 is refused as not a tile id.
    std::set<int> withoutHandler{24, static_cast<int>(TileType::Teleporter), static_cast<int>(TileType::Spike),
                                 static_cast<int>(TileType::Projectile)};
    for (int id = 0; id <= 46; ++id) {
        const std::string_view token = LevelFile::FindToken(LevelFile::kMainTileSet, id);
        // Both directions are checked at once: an id in the set must have no token, and an id
        // outside it must have one. A new tile therefore needs either a token or an entry in the
        // set.
        EXPECT_EQ(token.empty(), withoutHandler.contains(id)) << id;
        if (!token.empty()) {
            // The round trip from id to token and back catches two ids sharing a text, because the
            // lookup by text could give back just one of them.
            EXPECT_EQ(LevelFile::FindTile(LevelFile::kMainTileSet, token), id);
        }
    }
    // Teleporter tokens are the decimal id itself, from "0" to "19"; "20" is already an unknown
    // token in the fault table.
    for (int id = 0; id < 20; ++id) {
        const std::string_view token = LevelFile::FindToken(LevelFile::kTeleportTileSet, id);
        ASSERT_FALSE(token.empty()) << id;
        EXPECT_EQ(token, std::to_string(id));
    }
    for (std::string_view set : {LevelFile::kMainTileSet, LevelFile::kTeleportTileSet}) {
        std::set<std::string_view> seen;
        for (const LevelFile::Token& t : LevelFile::Tokens(set)) {
            EXPECT_TRUE(seen.insert(t.text).second) << t.text;
            // Spaces and tabs separate the tokens of a row and "@" starts the turn suffix, so a
            // token containing one of them could not be read back from a row.
            EXPECT_EQ(t.text.find_first_of(" \t@"), std::string_view::npos) << t.text;
            // A tile spelled like the empty token would be indistinguishable from a free cell.
            EXPECT_NE(t.text, LevelFile::kEmptyToken);
        }
    }
    // This set yields an empty token list instead of failing, and a layer that names it is
    // expected to be refused as an unknown tile set.
    EXPECT_TRUE(LevelFile::Tokens("score_tileset").empty());
}

TEST(LevelFileTest, TokensBecomeCellWordsWithTheirTurns) {
    struct Case {
        std::string_view token;
        std::optional<std::uint32_t> word;
    };
    // The suffix is an angle in degrees that becomes quarter turns: 90 is 1, 180 is 2 and 270 is
    // 3, while "@0" gives the same word as no suffix. The empty token is a valid word of its own,
    // so "." has a value where "x" and "" have none. Angles between quarter turns, a missing angle
    // and a turned empty cell give no word.
    const std::vector<Case> cases = {
        {".", TileCell::kEmpty},
        {"S", TileCell::Make(0)},
        {"#", TileCell::Make(2)},
        {"#13", TileCell::Make(46)},
        {"M@0", TileCell::Make(34)},
        {"M@90", TileCell::Make(34, 0, TileCell::QuarterTurnFlags(1))},
        {"T1111@180", TileCell::Make(21, 0, TileCell::QuarterTurnFlags(2))},
        {"G@270", TileCell::Make(35, 0, TileCell::QuarterTurnFlags(3))},
        {"M@45", std::nullopt},
        {"M@", std::nullopt},
        {".@90", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelFile::TokenWord(LevelFile::kMainTileSet, c.token), c.word) << c.token;
    // The same text can mean something in one tile set and nothing in another: "7" is a teleporter
    // id here, while "#" belongs to the main set.
    EXPECT_EQ(LevelFile::TokenWord(LevelFile::kTeleportTileSet, "7"), TileCell::Make(7));
    EXPECT_EQ(LevelFile::TokenWord(LevelFile::kTeleportTileSet, "#"), std::nullopt);
}

TEST(LevelFileTest, ParsesLayersRowsAndCells) {
    // The doubled spaces and the leading tab are deliberate input: a run of blanks counts as one
    // separator, and blanks before the first token do not shift the columns.
    const std::string text = Level({
        Layer("tileset", {"#  #  # #", "# S  M@90 #", "# c . E"},
              ", \"cells\": [{\"row\": 3, \"column\": 3, \"tile\": 27, \"flip_vertical\": true},"
              " {\"row\": 2, \"column\": 3, \"token\": \"G@180\"}]"),
        Layer("teleport_tileset", {". . . .", ". . . 12", "\\t. . . ."}),
    });
    // Row 2 has "#", "S", "M@90", "#": the explicit cell (2, 3) would clash; use the free cell instead.
    const std::string fixed = Level({
        Layer("tileset", {"#  #  # #", "# S  M@90 #", "# c . E"},
              ", \"cells\": [{\"row\": 3, \"column\": 3, \"tile\": 27, \"flip_vertical\": true}]"),
        Layer("teleport_tileset", {". . . .", ". . . 12", "\\t. . . ."}),
    });
    // An explicit cell may fill a "." of the rows but may not replace a token. Cell (3, 3) is free
    // in this text, so the clash at (2, 3) with "M@90" is what makes the parse fail.
    EXPECT_THROW(LevelFile::Parse(text, kFile), LevelFileError);
    const LevelFileData data = LevelFile::Parse(fixed, kFile);
    ASSERT_EQ(data.layers.size(), 2u);
    const Ruskel::LevelFileLayer& main = data.layers[0];
    EXPECT_EQ(main.tileSet, "tileset");
    EXPECT_EQ(main.width, 4);
    EXPECT_EQ(main.height, 3);
    // Top row first: the last row is y = 0.
    EXPECT_EQ(main.At(0, 2), TileCell::Make(2));
    // A one-based row and column map to x = column - 1 and y = height - row. "S" stands in row 2,
    // column 2 of three rows, so it is found at x = 1, y = 3 - 2 = 1.
    EXPECT_EQ(main.At(1, 1), TileCell::Make(0));
    EXPECT_EQ(main.At(2, 1), TileCell::Make(34, 0, TileCell::QuarterTurnFlags(1)));
    EXPECT_EQ(main.At(1, 0), TileCell::Make(27));
    // This cell comes from the "cells" list, not from the rows: row 3, column 3 becomes (2, 0),
    // and its flip_vertical member becomes a flag in the word.
    EXPECT_EQ(main.At(2, 0), TileCell::Make(27, 0, TileCell::kFlagFlipVertical));
    EXPECT_EQ(main.At(3, 0), TileCell::Make(1));
    // A position outside the layer reads as empty, so callers can probe past the edge.
    EXPECT_EQ(main.At(9, 9), TileCell::kEmpty);
    EXPECT_EQ(data.layers[1].At(3, 1), TileCell::Make(12));
}

TEST(LevelFileTest, OtherTopLevelMembersAreLeftAlone) {
    // Tolerance applies to the top level of the file; the fault table shows that an unknown member
    // inside a layer or a cell is refused.
    const std::string text = "{\"layers\": [" + Layer("tileset", {"S E"}) + "], \"solutions\": {\"finish\": [\"L\"]}}";
    EXPECT_EQ(LevelFile::Parse(text, kFile).layers.size(), 1u);
}

// One faulty text with the position and message part it must produce. Positions count from one,
// and 0 means that the fault is not tied to a layer, row or column.
struct ErrorCase {
    const char* name;
    std::string text;
    int layer, row, column;
    const char* fragment;
};

TEST(LevelFileTest, FaultsNameTheFileLayerRowAndColumn) {
    // A fault points at the place to mend. A short row of 2 tokens against 3 names column 3, the
    // first one absent, and a long row of 3 against 2 names column 3, the first one too many. A
    // second start tile is reported where it stands, with the first one quoted in the message. A
    // cell entry gives its row and column once these are known to be in range, so "cell outside"
    // carries the layer alone and names the entry by its index, cells[0], which counts from zero.
    const std::vector<ErrorCase> cases = {
        {"not json", "{\"layers\": [", 0, 0, 0, "not valid JSON (line 1"},
        {"json error line", "{\n \"layers\": [\n  {\"tileset\" \"tileset\"}]}", 0, 0, 0, "line 3"},
        {"no layers", "{}", 0, 0, 0, "\"layers\""},
        {"empty layers", "{\"layers\": []}", 0, 0, 0, "\"layers\""},
        {"unknown tile set", Level({Layer("tileset", {"S"}), Layer("walls", {"#"})}), 2, 0, 0, "unknown tile set \"walls\""},
        {"score tile set", Level({Layer("score_tileset", {"S"})}), 1, 0, 0, "unknown tile set"},
        {"missing tile set", Level({"{\"rows\": [\"S\"]}"}), 1, 0, 0, "\"tileset\""},
        {"unknown layer member", Level({"{\"tileset\": \"tileset\", \"rows\": [\"S\"], \"row\": 1}"}), 1, 0, 0,
         "unknown member \"row\""},
        {"no rows", Level({"{\"tileset\": \"tileset\", \"rows\": []}"}), 1, 0, 0, "\"rows\""},
        {"row not a string", Level({"{\"tileset\": \"tileset\", \"rows\": [\"S\", 3]}"}), 1, 2, 0, "not a string"},
        {"unknown token", Level({Layer("tileset", {"# # #", "# S x", "# # #"})}), 1, 2, 3, "unknown token \"x\""},
        {"unknown teleport token", Level({Layer("tileset", {"S E"}), Layer("teleport_tileset", {". 20"})}), 2, 1, 2,
         "unknown token \"20\""},
        {"bad turn", Level({Layer("tileset", {"S M@45"})}), 1, 1, 2, "bad turn"},
        {"turned empty", Level({Layer("tileset", {"S .@90"})}), 1, 1, 2, "cannot be turned"},
        {"two starts", Level({Layer("tileset", {"S . .", ". . S"})}), 1, 2, 3, "second start tile (the first is at layer 1, row 1, column 1)"},
        {"two starts in cells", Level({Layer("tileset", {"S .", ". ."}, ", \"cells\": [{\"row\": 2, \"column\": 2, \"token\": \"S\"}]")}),
         1, 2, 2, "second start tile"},
        {"no start", Level({Layer("tileset", {"# E"})}), 0, 0, 0, "no start tile"},
        {"short row", Level({Layer("tileset", {"S . .", ". ."})}), 1, 2, 3, "the row has 2 tokens, the first row 3"},
        {"long row", Level({Layer("tileset", {"S .", ". . #"})}), 1, 2, 3, "the row has 3 tokens"},
        {"blank row", Level({Layer("tileset", {"S .", "   "})}), 1, 2, 0, "no tokens"},
        {"layer size", Level({Layer("tileset", {"S .", ". ."}), Layer("teleport_tileset", {". ."})}), 2, 0, 0,
         "1 rows of 2 tokens, the first layer 2 rows of 2"},
        {"cell outside", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 2, \"column\": 1, \"tile\": 2}]")}), 1, 0, 0,
         "cells[0]: \"row\" must be a whole number from 1 to 1"},
        {"cell over a token", Level({Layer("tileset", {"S #"}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 2}]")}), 1, 1,
         2, "not \".\" in the rows"},
        {"cell twice", Level({Layer("tileset", {"S . ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 2}, {\"row\": 1, \"column\": 2, \"tile\": 3}]")}),
         1, 1, 2, "cells[1]: the cell is listed twice"},
        {"cell tile and token", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 2, \"token\": \"#\"}]")}),
         1, 1, 2, "either \"token\" or \"tile\""},
        {"cell bad tile", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 24}]")}), 1, 1, 2,
         "not a tile id"},
        {"cell token with flags", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"token\": \"#\", \"rotate_90\": true}]")}),
         1, 1, 2, "suffix"},
        {"cell flag not bool", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 2, \"rotate_90\": 1}]")}),
         1, 1, 2, "true or false"},
        {"cell unknown member", Level({Layer("tileset", {"S ."}, ", \"cells\": [{\"row\": 1, \"column\": 2, \"tile\": 2, \"flip_x\": true}]")}),
         1, 0, 0, "unknown member \"flip_x\""},
    };
    for (const ErrorCase& c : cases) {
        // Adds the case name to each failure in this pass of the loop, since the expectations
        // below are shared by the whole table.
        SCOPED_TRACE(c.name);
        try {
            LevelFile::Parse(c.text, kFile);
            // Reached when Parse returns normally, which would otherwise let a faulty text pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const LevelFileError& e) {
            EXPECT_EQ(e.File(), kFile);
            EXPECT_EQ(e.Layer(), c.layer);
            EXPECT_EQ(e.Row(), c.row);
            EXPECT_EQ(e.Column(), c.column);
            const std::string message = e.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            // Searching backward from position 0 can match nowhere but at the start, so this
            // requires the message to begin with the file name.
            EXPECT_EQ(message.rfind(kFile, 0), 0u) << message;
            // The message has to spell out the same numbers that the accessors return, but a part
            // that is 0 is not looked for.
            if (c.layer) {
                EXPECT_NE(message.find("layer " + std::to_string(c.layer)), std::string::npos) << message;
            }
            if (c.row) {
                EXPECT_NE(message.find("row " + std::to_string(c.row)), std::string::npos) << message;
            }
            if (c.column) {
                EXPECT_NE(message.find("column " + std::to_string(c.column)), std::string::npos) << message;
            }
        }
    }
}

// Level files on disk, under a resource root of their own.
class LevelFileLoadTest : public LevelWorldRig {
protected:
    // The folders must exist before Write is used, because an ofstream does not create missing
    // directories and would fail to open.
    LevelFileLoadTest() {
        std::filesystem::create_directories(root / "Prefabs" / "Levels");
        Engine::Resources::SetRoot(root);
    }
    // The destructor body runs before the members are destroyed, so the shared root stops pointing
    // at the folder while `folder` still exists.
    ~LevelFileLoadTest() override { Engine::Resources::SetRoot({}); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before a load follows.
        std::ofstream(root / "Prefabs" / "Levels" / (name + ".json")) << text;
    }

    // Has to be declared before `root`, which is initialised from it; members are initialised in
    // declaration order.
    Engine::Testing::TempDir folder;
    std::filesystem::path root = folder.Path();
};

TEST_F(LevelFileLoadTest, AMissingLevelIsAnErrorNamingTheFile) {
    Engine::LogCapture log;
    std::string error;
    // Index 8 maps to Level009, and nothing was written under that name. The failure comes back as
    // a null template together with a filled error text and one logged error.
    EXPECT_EQ(LevelFile::LoadLevelTemplate(LevelFile::ResourcePath(8), &error), nullptr);
    EXPECT_NE(error.find("Prefabs/Levels/Level009.json"), std::string::npos) << error;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Level009.json"));
    // This path is turned down for its form, with a message different from the one for a file that
    // is not there.
    EXPECT_EQ(LevelFile::LoadLevelTemplate("../outside", &error), nullptr);
    EXPECT_NE(error.find("not a resource path"), std::string::npos) << error;
}

TEST_F(LevelFileLoadTest, AMalformedLevelIsAnErrorNamingTheFault) {
    Write("Level002", Level({Layer("tileset", {"S E", "x ."})}));
    Engine::LogCapture log;
    std::string error;
    EXPECT_EQ(LevelFile::LoadLevelTemplate("Prefabs/Levels/Level002", &error), nullptr);
    // Pins the whole message, from the file with its extension through the position to the token
    // and its tile set. The log must carry the same text.
    EXPECT_EQ(error, "Prefabs/Levels/Level002.json: layer 1, row 2, column 1: unknown token \"x\" for the tile set \"tileset\"");
    EXPECT_TRUE(log.Contains(error));
}

// The small hand-written level of the loader test, and what it becomes.
constexpr const char* kLevel = R"({
  "layers": [
    {"tileset": "tileset",
     "rows": [
       "# # # # # # # # #",
       "# S . o . M@90 . . #",
       "# . ) # . . . E #",
       "# . . . P P . * #",
       "# c . T1111 . . G@270 . #",
       "# # # # # # # # #"]},
    {"tileset": "teleport_tileset",
     "rows": [
       ". . . . . . . . .",
       ". . . . . . . . .",
       ". 4 . . . . . . .",
       ". . . . . . . . .",
       ". . . . . . . 4 .",
       ". . . . . . . . ."]}
  ],
  "solutions": {"finish": {"swipes": ["R"]}}
})";

// Follows kLevel through each stage: file, inactive template, active instance, tile map and
// finally entities. The level is 9 wide and 6 high, so row r lies at y = 6 - r and column c at x =
// c - 1.
TEST_F(LevelFileLoadTest, AHandWrittenLevelBecomesItsEntities) {
    Write("Level001", kLevel);
    Engine::Object* levelTemplate = LevelFile::LoadLevelTemplate(LevelFile::ResourcePath(0));
    ASSERT_NE(levelTemplate, nullptr);
    EXPECT_EQ(levelTemplate->Name(), "Level001");
    EXPECT_FALSE(levelTemplate->ActiveSelf());
    Engine::Object* instance = Engine::Object::Instantiate(*levelTemplate);
    auto* map = instance->GetComponent<Ruskel::TileMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Width(), 9);
    EXPECT_EQ(map->Height(), 6);
    ASSERT_EQ(map->GetTileData(1, 1).size(), 1u);
    ASSERT_EQ(map->GetTileData(7, 1).size(), 1u);
    // The main layer has "." at (7, 1), so the single entry there belongs to the teleporter layer:
    // token "4" plus 100 gives 104.
    EXPECT_EQ(map->GetTileData(7, 1).front()->TileId(), 104);  // the teleporter layer's offset

    // This Parse belongs to the test's world rig and builds entities from the map; it is not
    // LevelFile::Parse, which reads text.
    Parse(*map, 0.0f);
    // "S" is in row 2, column 2, which gives x = 1 and y = 6 - 2 = 4.
    EXPECT_EQ(startLocation->GetTransform().LocalPosition(), Engine::Vec3(1, 4, 0));
    EXPECT_EQ(Live<Ruskel::Start>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Exit>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Dot>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Coin>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Star>().size(), 1u);
    ASSERT_EQ(Live<Ruskel::Monster>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Monster>().front()->GetPatroller()->Direction(), Ruskel::MoveDirection::Down);
    ASSERT_EQ(Live<Ruskel::Gun>().size(), 1u);
    EXPECT_EQ(Live<Ruskel::Gun>().front()->GetTransform().RotationZ(), 270.0f);
    ASSERT_EQ(Live<Ruskel::Platform>().size(), 1u);
    // The two neighbouring "P" tiles merge into one platform of width 2 instead of making two
    // platforms.
    EXPECT_EQ(Live<Ruskel::Platform>().front()->Width(), 2);
    EXPECT_EQ(Live<Ruskel::SpikeTrapBase>().size(), 1u);
    // The single T1111 tile yields one base and four separate spike traps.
    EXPECT_EQ(Live<Ruskel::SpikeTrap>().size(), 4u);
    ASSERT_EQ(Live<Ruskel::Teleporter>().size(), 2u);
    // The two "4" tokens of the second layer, at (1, 3) and (7, 1), form a pair because they share
    // an id.
    EXPECT_EQ(Live<Ruskel::Teleporter>()[0]->LinkedTeleporter(), Live<Ruskel::Teleporter>()[1]);
    // The rotator took the wall beside it; the frame is the level's.
    ASSERT_EQ(Live<Ruskel::Rotator>().size(), 1u);
    Ruskel::Rotator& rotator = *Live<Ruskel::Rotator>().front();
    EXPECT_EQ(rotator.GetTransform().Position(), Engine::Vec3(2, 3, 0));
    // The cast gives null if the rotator's first entry is not a wall, so the assertion after it
    // guards the cell count.
    auto* group = dynamic_cast<Ruskel::Wall*>(rotator.Entries().front().GetEntity());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->TileMap()->CellCount(), 2u);
    // Walls outside the rotator's group are summed over however many Wall entities hold them, so
    // the check does not depend on how the frame is split up.
    std::size_t levelWalls = 0;
    for (Ruskel::Wall* wall : Live<Ruskel::Wall>())
        if (wall != group) levelWalls += wall->TileMap()->CellCount();
    // Two full rows of 9 and both side cells of the 4 rows between them: 18 + 8 = 26. The inner
    // "#" at (3, 3) must not appear in this sum, as it moved to the rotator.
    EXPECT_EQ(levelWalls, 2u * 9 + 2u * 4);
    Engine::Object::Destroy(instance);
    Engine::Object::Destroy(levelTemplate);
}

TEST(LevelFileShippedTest, EveryShippedLevelLoads) {
    const std::filesystem::path levels = Engine::Resources::Root() / "Prefabs" / "Levels";
    // Without a levels folder the test is skipped rather than failed.
    if (!std::filesystem::exists(levels)) GTEST_SKIP() << "no shipped levels";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string file = "Prefabs/Levels/" + entry.path().filename().string();
        // Parses the text without building a template, and goes on after a failure so that one run
        // lists each bad file.
        EXPECT_NO_THROW(LevelFile::Parse(text, file)) << file;
        ++count;
    }
    // A folder without level files would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}

}  // namespace
