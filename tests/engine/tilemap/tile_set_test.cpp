/*
 * Checks how tile set definitions are read from JSON, edited in memory and kept in a registry by
 * name. Parsing turns lists of tile ids into a collider kind per id and, when it refuses a text,
 * gives a reason precise enough to find the fault. The registry tests then follow a definition
 * from a JSON file under the resource root through Load to Find. The registry and the resource
 * root are shared by the whole process, so the fixture clears both around each test.
 */
#include "engine/tilemap/tile_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tilemap/tile_sets.h"

namespace Engine {
namespace {

TEST(TileSetTest, ParsesPictureSizeAndColliderKinds) {
    std::string error;
    // Ids may come in any order. The lists name 0, 2, 3 and 8, so id 1 falls in a gap and 9 lies
    // past the last one; both read as None.
    auto def = ParseTileSet(R"({"picture": "Images/Tiles/walls", "tile_size": 64,
                                "colliders": {"box": [2, 3, 0], "trigger": [8]}})",
                            &error);
    ASSERT_TRUE(def) << error;
    EXPECT_EQ(def->picture, "Images/Tiles/walls");
    EXPECT_EQ(def->tileSize, 64);
    EXPECT_EQ(def->ColliderOf(0), TileColliderKind::Box);
    EXPECT_EQ(def->ColliderOf(1), TileColliderKind::None);
    EXPECT_EQ(def->ColliderOf(3), TileColliderKind::Box);
    EXPECT_EQ(def->ColliderOf(8), TileColliderKind::Trigger);
    EXPECT_EQ(def->ColliderOf(9), TileColliderKind::None);
    EXPECT_EQ(def->ColliderOf(0xFFFF), TileColliderKind::None);
}

TEST(TileSetTest, PictureAndCollidersMayBeLeftOut) {
    // The error pointer is optional. A tile size is required only once a picture is named, so an
    // empty object is a valid set.
    auto def = ParseTileSet("{}");
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->picture.empty());
    EXPECT_EQ(def->ColliderOf(0), TileColliderKind::None);
}

TEST(TileSetTest, RefusesMalformedDefinitions) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each reason is only a part of the expected message. List positions count from zero: in [1,
    // 65535] the first id is fine and the second is refused, because 65535 is 0xFFFF, the empty
    // id.
    const Case cases[] = {
        {"{", "not valid JSON (line 1, column 2)"},
        {"[]", "not a JSON object"},
        {R"({"picture": 3})", "\"picture\""},
        {R"({"picture": "Images/a"})", "\"tile_size\" is missing"},
        {R"({"picture": "Images/a", "tile_size": 0})", "\"tile_size\""},
        {R"({"picture": "Images/a", "tile_size": 1.5})", "\"tile_size\""},
        {R"({"tilesize": 3})", "unknown key \"tilesize\""},
        {R"({"colliders": []})", "\"colliders\" is not an object"},
        {R"({"colliders": {"circle": [1]}})", "unknown collider kind \"circle\""},
        {R"({"colliders": {"box": 1}})", "\"box\" is not a list"},
        {R"({"colliders": {"box": [-1]}})", "\"box\"[0]"},
        {R"({"colliders": {"box": [1, 65535]}})", "\"box\"[1]"},
        {R"({"colliders": {"box": [true]}})", "\"box\"[0]"},
        {R"({"colliders": {"box": [4], "trigger": [4]}})", "tile id 4 is listed twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseTileSet(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(TileSetTest, SetColliderGrowsAndIgnoresTheEmptyId) {
    TileSetDef def;
    // Setting id 5 on an empty table grows it to six entries, 0 to 5.
    def.SetCollider(5, TileColliderKind::Trigger);
    def.SetCollider(0xFFFF, TileColliderKind::Box);
    // None is already the answer for ids past the end, so this must not grow the table to 101
    // entries.
    def.SetCollider(100, TileColliderKind::None);
    EXPECT_EQ(def.colliders.size(), 6u);
    EXPECT_EQ(def.ColliderOf(5), TileColliderKind::Trigger);
    def.SetCollider(5, TileColliderKind::None);
    EXPECT_EQ(def.ColliderOf(5), TileColliderKind::None);
}

class TileSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps the directories of parallel processes and of different
        // tests apart.
        root_ = std::filesystem::temp_directory_path() /
                ("tilemap_tilesets_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write opens files in this folder, and an ofstream does not create missing directories.
        std::filesystem::create_directories(root_ / "TileSets");
        Resources::SetRoot(root_);
        TileSets::Clear();
    }
    void TearDown() override {
        TileSets::Clear();
        Resources::SetRoot({});
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test calls Load.
        std::ofstream(root_ / "TileSets" / (name + ".json")) << text;
    }
    std::filesystem::path root_;
};

TEST_F(TileSetsTest, RegisterFindReplaceUnregister) {
    EXPECT_EQ(TileSets::Find("walls"), nullptr);
    TileSetDef def;
    def.tileSize = 16;
    TileSets::Register("walls", def);
    auto first = TileSets::Find("walls");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tileSize, 16);
    // The registry holds its own copy: changing def here does not reach the definition that first
    // points to.
    def.tileSize = 32;
    TileSets::Register("walls", def);
    EXPECT_EQ(TileSets::Find("walls")->tileSize, 32);
    EXPECT_EQ(first->tileSize, 16);  // a reader's copy stays valid after a replace
    TileSets::Unregister("walls");
    EXPECT_EQ(TileSets::Find("walls"), nullptr);
}

TEST_F(TileSetsTest, LoadsFromAResource) {
    Write("tileset", R"({"picture": "Images/Tiles/tileset", "tile_size": 32, "colliders": {"trigger": [8]}})");
    // The resource path is relative to the root and leaves out the .json that Write appended.
    ASSERT_TRUE(TileSets::Load("tileset", "TileSets/tileset"));
    auto def = TileSets::Find("tileset");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ColliderOf(8), TileColliderKind::Trigger);
}

TEST_F(TileSetsTest, LoadFailuresNameTheFileAndRegisterNothing) {
    // Valid JSON that breaks a rule of the format, so this failure comes from parsing, while
    // "missing" fails earlier, at reading.
    Write("broken", R"({"colliders": {"box": [1, 1]}})");
    LogCapture log;
    EXPECT_FALSE(TileSets::Load("broken", "TileSets/broken"));
    EXPECT_FALSE(TileSets::Load("missing", "TileSets/missing"));
    EXPECT_EQ(TileSets::Find("broken"), nullptr);
    EXPECT_EQ(TileSets::Find("missing"), nullptr);
    EXPECT_TRUE(log.Contains("TileSets/broken: tile id 1 is listed twice"));
    EXPECT_TRUE(log.Contains("cannot read TileSets/missing"));
}

}  // namespace
}  // namespace Engine
