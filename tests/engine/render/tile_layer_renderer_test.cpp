/*
 * Checks how a grid of tiles cut from one picture is drawn, using a small generated tile set whose
 * colours tell the tiles apart. The fixture puts a layer with that tile set into the scene; a test
 * then fills cells, runs a frame and samples pixels at world positions or counts those that differ
 * from the background. Changes to cells, tint or cell size are looked at only after another frame.
 * One cell is one unit wide by default and covers 10 x 10 output pixels under the fixture's
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/render/tile_layer_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

// A tile set of 3 x 2 tiles of 10 px: ids 0 red, 1 green, 2 blue (top row), 3 white, 4 half red/half
// blue (left/right), 5 black.
std::shared_ptr<Image> TileSetImage() {
    auto image = Image::Create(30, 20, kBlack);
    const Color32 top[] = {kRed, kGreen, kBlue};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            int col = x / 10;
            // Ids are row * 3 + column. Pixel (13, 15) is in column 1 of the lower row, so it
            // belongs to id 4, and 13 % 10 = 3 makes it red; (17, 15) gives 7 and is blue.
            Color32 c = y < 10 ? top[col] : col == 0 ? kWhite : col == 1 ? (x % 10 < 5 ? kRed : kBlue) : kBlack;
            image->SetPixel(x, y, c);
        }
    }
    return image;
}

class TileLayerTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Object* o = Object::Create("Layer");
        layer = &o->AddComponent<TileLayerRenderer>();
        layer->SetTileSet(Sprite::FromImage(TileSetImage()), 10, 10);
    }
    TileLayerRenderer* layer = nullptr;
};

TEST_F(TileLayerTest, TileIdsCountRowByRowFromTheTopLeft) {
    EXPECT_EQ(layer->TileColumns(), 3);
    EXPECT_EQ(layer->TileRows(), 2);
    for (int id = 0; id < 6; ++id) layer->SetCell(id - 3, 0, {id});
    Frame();
    const Color32 expected[] = {kRed, kGreen, kBlue, kWhite};
    // Tiles 4 and 5 are placed but not sampled: the centre of 4 lies on its colour border, and 5
    // is as black as the background.
    for (int id = 0; id < 4; ++id) EXPECT_TRUE(Near(PixelAt({id - 3.0f, 0}), expected[id], 0)) << "tile " << id;
}

TEST_F(TileLayerTest, CellsAreCentredOnTheirGridPointsUnderTheTransform) {
    layer->SetCell(0, 0, {1});
    layer->SetCell(2, 1, {0});
    layer->GetTransform().SetPosition({-1, -1, 0});
    Frame();
    EXPECT_TRUE(Near(PixelAt({-1, -1}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({-1.4f, -0.6f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({1, 0}), kRed, 0));
    // This point is the centre of cell (1, 1), which was never set.
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlack, 0));

    layer->SetCellSize(2);
    Frame();
    // Cell (2, 1) now sits at (-1 + 4, -1 + 2) and is 2 units across.
    EXPECT_TRUE(Near(PixelAt({3.8f, 1.8f}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({-1.9f, -1.9f}), kGreen, 0));
}

TEST_F(TileLayerTest, TintColoursTheWholeLayer) {
    layer->SetCell(0, 0, {3});
    layer->SetCell(1, 0, {3});
    // On a white tile the tint shows directly: 0.25 * 255 = 63.75 gives 64 and 0.09 * 255 = 22.95
    // gives 23, with a tolerance of 1 for rounding.
    layer->SetTint({1, 0.25f, 0.09f, 1});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), {255, 64, 23, 255}, 1));
    EXPECT_TRUE(Near(PixelAt({1, 0}), {255, 64, 23, 255}, 1));
    layer->SetTint(Color::White());
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kWhite, 0));
}

TEST_F(TileLayerTest, CellsTurnAndMirror) {
    struct Case {
        const char* name;
        TileLayerRenderer::Cell cell;
        Vec2 redAt, blueAt;
    };
    // A quarter turn takes (x, y) to (-y, x), so the red half at (-0.3, 0) moves to (0, -0.3). The
    // same cell is overwritten in each pass, so every case replaces the one before.
    const Case cases[] = {
        {"plain", {4}, {-0.3f, 0}, {0.3f, 0}},
        {"flipped x", {4, 0, true, false}, {0.3f, 0}, {-0.3f, 0}},
        {"turned 90", {4, 90}, {0, -0.3f}, {0, 0.3f}},
        {"turned 270", {4, 270}, {0, 0.3f}, {0, -0.3f}},
        {"turned 180", {4, 180}, {0.3f, 0}, {-0.3f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->SetCell(0, 0, c.cell);
        Frame();
        EXPECT_TRUE(Near(PixelAt(c.redAt), kRed, 0));
        EXPECT_TRUE(Near(PixelAt(c.blueAt), kBlue, 0));
    }
}

TEST_F(TileLayerTest, ClearingAndUnknownIdsDrawNothing) {
    layer->SetCell(0, 0, {0});
    layer->SetCell(1, 0, {99});
    layer->SetCell(2, 0, {-1});
    // Ids outside the tile set are stored and counted like others; it is the drawing that passes
    // over them.
    EXPECT_EQ(layer->CellCount(), 3u);
    EXPECT_EQ(layer->GetCell(0, 0), (TileLayerRenderer::Cell{0}));
    EXPECT_FALSE(layer->GetCell(5, 5).has_value());
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed, 0));
    EXPECT_EQ(CountNonBackground(), 100) << "only the one valid tile is drawn";
    layer->ClearCell(0, 0);
    Frame();
    EXPECT_EQ(CountNonBackground(), 0);
    // A visible tile is put back first, so that the empty picture afterwards proves the clearing.
    layer->SetCell(0, 0, {1});
    layer->ClearCells();
    EXPECT_EQ(layer->CellCount(), 0u);
    Frame();
    EXPECT_EQ(CountNonBackground(), 0);
}

TEST_F(TileLayerTest, TileSetRegionOfALargerPictureIsCutWithinTheRegion) {
    // The region holds the bottom row only: its ids 0, 1, 2 are white, half, black.
    layer->SetTileSet(Sprite::FromImage(TileSetImage(), Rect(0, 10, 30, 10)), 10, 10);
    EXPECT_EQ(layer->TileRows(), 1);
    layer->SetCell(0, 0, {0});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0}), kWhite, 0));
}

TEST_F(TileLayerTest, AdjacentTilesLeaveNoSeams) {
    camera->SetOrthographicSize(3.3f);  // a scale where cell edges fall between pixels
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y) layer->SetCell(x, y, {3});
    Frame();
    // The block of white tiles overfills the view, so a single background pixel along a cell edge
    // makes the count fall short.
    EXPECT_EQ(CountNonBackground(), width * height);
}

}  // namespace
}  // namespace Engine::Testing
