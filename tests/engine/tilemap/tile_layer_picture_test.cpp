// The layer's picture: cells, flags and tint handed to the render module, and drawn where the cells lie.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/sdl_libraries.h"
#include "engine/render/tile_layer_renderer.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_sets.h"

namespace Engine {
namespace {

using Cell = TileLayerRenderer::Cell;

// Resources, Image and TileSets hold their state outside the fixture, so SetUp and TearDown both
// reset them and no test sees another's pictures or sets. The display stays empty until
// OpenDisplay, since most tests look only at the renderer's cells.
class TileLayerPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers go into the name so that test processes running side by side do not
        // share a directory.
        root_ = std::filesystem::temp_directory_path() / ("ruskel-tilemap-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "Images");
        Resources::SetRoot(root_);
        Image::ClearCache();
        TileSets::Clear();
        runtime_ = std::make_unique<Runtime>();
        TileSetDef def;
        def.picture = "Images/tiles";
        def.tileSize = 4;
        TileSets::Register("tiles", def);
        // A default definition names no picture; ASetWithoutPictureDrawsNothing depends on that.
        TileSets::Register("bare", TileSetDef{});
    }
    void TearDown() override {
        // The display is opened after the runtime exists, so it is released before it.
        display_.reset();
        runtime_.reset();
        TileSets::Clear();
        Image::ClearCache();
        Resources::SetRoot({});
        // With an error code, remove_all reports a failed delete instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    TileLayer& NewLayer(const char* tileSet = "tiles") {
        return Object::Create("Walls")->AddComponent<TileLayer>(tileSet);
    }

    // Writes Images/tiles.png: two 4 x 4 tiles side by side, tile 0 red and tile 1 green.
    void WritePicture() {
        // SDL_image has to be ready before IMG_SavePNG is called below.
        SdlLibraries::EnsureImage();
        // The whole picture starts red; the loop then paints columns 4 to 7 green, which makes the
        // right-hand tile.
        auto image = Image::Create(8, 4, {255, 0, 0, 255});
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x) image->SetPixel(x, y, {0, 255, 0, 255});
        // ASSERT_EQ leaves the function with a bare return, so this helper has to return void.
        ASSERT_EQ(IMG_SavePNG(image->Surface(), (root_ / "Images" / "tiles.png").string().c_str()), 0);
    }

    // A 100 x 100 headless display and a camera at the origin, ten pixels per world unit.
    Camera& OpenDisplay() {
        display_ = std::make_unique<Display>(DisplayOptions{.width = 100, .height = 100, .headless = true});
        Object* o = Object::Create("Camera");
        o->GetTransform().SetPosition({0, 0, -10});
        auto& camera = o->AddComponent<Camera>();
        // The size is half the view's height: 5 gives 10 units over 100 pixels, hence ten pixels
        // per unit.
        camera.SetOrthographicSize(5);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }
    Color32 PixelAt(const Camera& camera, Vec2 world) {
        // The cast drops the fraction. World (1, 0) lies ten pixels right of the centre, at pixel
        // (60, 50).
        Vec2 s = camera.WorldToScreen({world.x, world.y, 0});
        return display_->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    std::filesystem::path root_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Display> display_;
};

TEST_F(TileLayerPictureTest, CellsAndFlagsReachTheRenderer) {
    auto& layer = NewLayer();
    // Tile id 0 is a real tile, not an empty cell, so it counts among the three below.
    layer.SetCell(-3, 1, 0);
    layer.SetCell(2, -1, TileCell::Make(5, 0, TileCell::kFlagFlipHorizontal));
    layer.SetCell(0, 0, TileCell::Make(7, 0, TileCell::kFlagFlipVertical | TileCell::kFlagRotate90));
    EXPECT_EQ(layer.Renderer(), nullptr);  // nothing is built before a refresh
    layer.Refresh();
    TileLayerRenderer* r = layer.Renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(&r->GetObject(), &layer.GetObject());
    EXPECT_EQ(r->CellCount(), 3u);
    EXPECT_EQ(r->CellSize(), 1.0f);
    EXPECT_EQ(r->GetCell(-3, 1), (Cell{0, 0, false, false}));
    EXPECT_EQ(r->GetCell(2, -1), (Cell{5, 0, true, false}));
    // The rotate flag arrives as -90 degrees while the flip flags pass through as they are.
    EXPECT_EQ(r->GetCell(0, 0), (Cell{7, -90, false, true}));
}

TEST_F(TileLayerPictureTest, QuarterTurnFlagsShowTheTurn) {
    // Mirroring both ways is a half turn, so each flag set must come out as a pure counter-clockwise turn.
    struct Case {
        int quarterTurns;
        float rotation;
        bool mirrored;
    };
    // Add 180 to the rotation when mirrored: one turn gives -90 + 180 = 90, two give 180, three
    // give -90, which is 270. Counts wrap by four, so -1 equals 3 and 5 equals 1.
    const Case cases[] = {{0, 0, false}, {1, -90, true}, {2, 0, true}, {3, -90, false}, {-1, -90, false}, {5, -90, true}};
    auto& layer = NewLayer();
    for (const auto& c : cases) {
        layer.SetCell(0, 0, TileCell::Make(1, 0, TileCell::QuarterTurnFlags(c.quarterTurns)));
        layer.RebuildPicture();
        auto cell = layer.Renderer()->GetCell(0, 0);
        // The cell may be absent, so this stops the test before it is dereferenced.
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rotation, c.rotation) << c.quarterTurns;
        EXPECT_EQ(cell->flipX, c.mirrored) << c.quarterTurns;
        EXPECT_EQ(cell->flipY, c.mirrored) << c.quarterTurns;
    }
}

TEST_F(TileLayerPictureTest, RebuildDropsClearedCells) {
    auto& layer = NewLayer();
    layer.SetCell(0, 0, 1);
    layer.SetCell(1, 0, 1);
    layer.RebuildPicture();
    layer.ClearCell(0, 0);
    EXPECT_EQ(layer.Renderer()->CellCount(), 2u);  // the picture changes only when rebuilt
    layer.RebuildPicture();
    EXPECT_EQ(layer.Renderer()->CellCount(), 1u);
    layer.Clear();
    // Emptying the layer keeps its renderer, now with no cells, so the last picture does not
    // linger.
    layer.Refresh();
    EXPECT_EQ(layer.Renderer()->CellCount(), 0u);
}

TEST_F(TileLayerPictureTest, TintIsHandedToTheRendererAtOnce) {
    auto& layer = NewLayer();
    const Color red{1, 0.25f, 0.09f, 1};
    layer.SetTint(red);  // before there is a renderer: kept for the first build
    EXPECT_EQ(layer.Tint(), red);
    layer.SetCell(0, 0, 0);
    layer.RebuildPicture();
    EXPECT_EQ(layer.Renderer()->Tint(), red);
    layer.SetTint(Color::White());  // no rebuild needed
    EXPECT_EQ(layer.Renderer()->Tint(), Color::White());
}

TEST_F(TileLayerPictureTest, UsesARendererTheTemplateAdded) {
    Object* o = Object::Create("Spikes");
    auto& own = o->AddComponent<TileLayerRenderer>();
    // The order 7 marks this renderer: it must survive the refresh, which fills the existing
    // component rather than adding or resetting one.
    own.SetSortingOrder(7);
    auto& layer = o->AddComponent<TileLayer>("tiles");
    layer.SetCell(0, 0, 0);
    layer.Refresh();
    EXPECT_EQ(layer.Renderer(), &own);
    EXPECT_EQ(o->GetComponents<TileLayerRenderer>().size(), 1u);
    EXPECT_EQ(own.SortingOrder(), 7);
    EXPECT_EQ(own.CellCount(), 1u);
}

TEST_F(TileLayerPictureTest, ASetWithoutPictureDrawsNothing) {
    auto& layer = NewLayer("bare");
    layer.SetCell(0, 0, 0);
    layer.Refresh();
    EXPECT_EQ(layer.Renderer(), nullptr);
}

TEST_F(TileLayerPictureTest, AnUnknownTileSetIsLoggedOnceAndBuildsNothing) {
    auto& layer = NewLayer("nowhere");
    layer.SetCell(0, 0, 0);
    // The capture has to exist before the first refresh to record its error. The second refresh
    // fails in the same way but must stay silent.
    LogCapture log;
    layer.Refresh();
    layer.Refresh();
    EXPECT_EQ(layer.Renderer(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("tile set \"nowhere\" is not registered"));
}

TEST_F(TileLayerPictureTest, DrawsEachCellCentredOnItsPoint) {
    WritePicture();
    Camera& camera = OpenDisplay();
    Object* o = Object::Create("Layer");
    o->GetTransform().SetPosition({1, 0, 0});
    auto& layer = o->AddComponent<TileLayer>("tiles");
    // Cells are one unit wide, so with the layer at x = 1 this one covers 0.5 to 1.5 across and
    // -0.5 to 0.5 up.
    layer.SetCell(0, 0, 1);    // green at world (1, 0)
    layer.SetCell(-2, -1, 0);  // red at world (-1, -1)
    layer.Refresh();
    display_->Draw();
    // The centre and two points 0.1 inside opposite corners. A cell anchored at its corner instead
    // of its centre would miss one of them.
    for (Vec2 p : {Vec2{1, 0}, Vec2{0.6f, -0.4f}, Vec2{1.4f, 0.4f}}) {
        Color32 c = PixelAt(camera, p);
        EXPECT_TRUE(c.g > 200 && c.r < 50) << p.x << "," << p.y;
    }
    Color32 red = PixelAt(camera, {-1, -1});
    EXPECT_TRUE(red.r > 200 && red.g < 50);
    // The cell's top edge is at 0.5, so 0.7 shows the black background.
    Color32 off = PixelAt(camera, {1, 0.7f});  // the cell above (0, 0) is empty
    EXPECT_TRUE(off.r < 20 && off.g < 20);

    layer.SetTint({0.5f, 0.5f, 0.5f, 1});
    // The tint needs no refresh, but the pixels change only with another draw.
    display_->Draw();
    Color32 tinted = PixelAt(camera, {1, 0});
    // Half of 255 is 127.5; the margin of 3 absorbs rounding.
    EXPECT_NEAR(tinted.g, 128, 3);
}

}  // namespace
}  // namespace Engine
