/*
 * Builds small canvases, renders them through a screen harness and judges the result mainly by
 * single pixels, with layout and rasterisation counters or draw commands where pixels say too
 * little. The output is 540 x 960 pixels, so (270, 480) is the centre, and one pixel covers two
 * reference units: a 400-unit node is 200 pixels wide. A node added without anchor and size fills
 * its parent, which gives many tests a plain background to compare against.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/ui/screen_harness.h"

namespace Engine {
namespace {

using Testing::ScreenHarness;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares red, green and blue with a small allowance for blending and rounding; alpha is ignored.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class CanvasDraw : public ::testing::Test {
protected:
    ScreenHarness h{{.drawEveryFrame = false}};
};

TEST_F(CanvasDraw, HigherSortOrderDrawsOnTopWhateverTheCreationOrder) {
    // Created first but with the higher order, so it must cover the later canvas. Its blue square
    // spans x 170 to 370, which leaves (10, 10) to the red one.
    Object& top = Ui::CreateCanvas("Top", 5);
    Ui::AddImage(Ui::AddNode(top, "Blue", {0.5f, 0.5f}, {400, 400}), kBlue);
    Object& bottom = Ui::CreateCanvas("Bottom", 1);
    Ui::AddImage(Ui::AddNode(bottom, "Red"), kRed);
    h.Frame();
    EXPECT_TRUE(Near(h.PixelAt(270, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(h.PixelAt(10, 10), {255, 0, 0, 255}));
}

TEST_F(CanvasDraw, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    Ui::AddImage(Ui::AddNode(canvas, "Red"), kRed);
    Object& blue = Ui::AddNode(canvas, "Blue");
    UiImage& image = Ui::AddImage(blue, kBlue);
    // Two separate switches are tried in turn: the whole object inactive, then the object active
    // with only its image disabled. Either one alone must hide the blue.
    blue.SetActive(false);
    h.Frame();
    EXPECT_TRUE(Near(h.PixelAt(100, 100), {255, 0, 0, 255}));
    blue.SetActive(true);
    image.SetEnabled(false);
    EXPECT_TRUE(Near(h.PixelAt(100, 100), {255, 0, 0, 255}));
    image.SetEnabled(true);
    EXPECT_TRUE(Near(h.PixelAt(100, 100), {0, 0, 255, 255}));
}

TEST_F(CanvasDraw, GroupAlphaMultipliesTheSubtree) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    Ui::AddImage(Ui::AddNode(canvas, "Back"), Color::Black());
    Object& fade = Ui::AddNode(canvas, "Fade");
    fade.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Ui::AddImage(Ui::AddNode(fade, "White"), Color::White());
    // White at half alpha over black gives about 127.5 in each channel, hence 128 with a
    // tolerance.
    Color32 p = h.PixelAt(50, 50);
    EXPECT_NEAR(p.r, 128, 3);
    fade.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Near(h.PixelAt(50, 50), {0, 0, 0, 255}));
}

TEST_F(CanvasDraw, HorizontalFillDrawsTheLeftPart) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    Ui::AddImage(Ui::AddNode(canvas, "Back"), Color::Black());
    // A quarter of the 540-pixel width is 135, so x = 100 is filled and x = 200 shows the
    // background.
    Ui::AddImage(Ui::AddNode(canvas, "Bar"), Sprite::Solid(SolidShape::Rect), kRed).SetFillAmount(0.25f);
    EXPECT_TRUE(Near(h.PixelAt(100, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(h.PixelAt(200, 480), {0, 0, 0, 255}));
}

TEST_F(CanvasDraw, RectMaskClipsChildren) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    Ui::AddImage(Ui::AddNode(canvas, "Back"), Color::Black());
    // The viewport is 100 pixels wide and high, from y 430 to 530. The red image would reach from
    // y 230 to 730, so without the mask the pixel at y = 300 would be red.
    Object& viewport = Ui::AddNode(canvas, "Viewport", {0.5f, 0.5f}, {200, 200});
    viewport.AddComponent<RectMask>();
    Ui::AddImage(Ui::AddNode(viewport, "Big", {0.5f, 0.5f}, {1000, 1000}), kRed);
    EXPECT_TRUE(Near(h.PixelAt(270, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(h.PixelAt(270, 300), {0, 0, 0, 255}));
}

TEST_F(CanvasDraw, NineSliceKeepsTheCorners) {
    // A 30 x 30 picture: a 10 px red frame around a blue centre.
    auto picture = Image::Create(30, 30, {0, 0, 255, 255});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 10 || y < 10 || x >= 20 || y >= 20) picture->SetPixel(x, y, {255, 0, 0, 255});
    Object& canvas = Ui::CreateCanvas("Canvas");
    // The factor 2 turns the 10-pixel border of the picture into 20 units. Plain stretching would
    // make the frame a third of the screen, 180 pixels, and x = 15 would be red.
    Ui::AddImage(Ui::AddNode(canvas, "Frame"), Sprite::FromImage(picture)).SetBorder({10, 10, 10, 10}, 2);
    // Borders are 20 reference units = 10 output pixels whatever the size.
    EXPECT_TRUE(Near(h.PixelAt(5, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(h.PixelAt(15, 480), {0, 0, 255, 255}));
    // The right border covers x 530 to 539.
    EXPECT_TRUE(Near(h.PixelAt(534, 480), {255, 0, 0, 255}));
}

TEST_F(CanvasDraw, ATurnedImageTurnsAboutItsPivot) {
    // Left half red, right half blue; turned a quarter counter-clockwise the red half is at the bottom.
    auto picture = Image::Create(20, 20, {0, 0, 255, 255});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) picture->SetPixel(x, y, {255, 0, 0, 255});
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& wheel = Ui::AddNode(canvas, "Wheel", {0.5f, 0.5f}, {400, 400});
    Ui::AddImage(wheel, Sprite::FromImage(picture));
    // Positive angles turn counter-clockwise, so left goes to the bottom, and larger y is further
    // down on the screen. The square covers y 380 to 580, which puts both test points well inside
    // it.
    wheel.GetTransform().SetLocalRotationZ(90);
    EXPECT_TRUE(Near(h.PixelAt(270, 530), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(h.PixelAt(270, 430), {0, 0, 255, 255}));
}

TEST_F(CanvasDraw, SteadyFramesLayOutAndRasteriseNothing) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    for (int i = 0; i < 10; ++i)
        Ui::AddText(Ui::AddNode(canvas, "Label" + std::to_string(i), {0.5f, 0.1f * i}, {600, 80}),
                    "Label " + std::to_string(i), 40);
    // The first draw lays out and rasterises everything once; the counters are read after it and
    // compared only as differences.
    h.PixelAt(0, 0);
    auto layouts = Canvas::Counters().layoutPasses;
    auto rasters = TextCache::Rasterisations();
    for (int i = 0; i < 5; ++i) h.PixelAt(0, 0);
    EXPECT_EQ(Canvas::Counters().layoutPasses, layouts);
    EXPECT_EQ(TextCache::Rasterisations(), rasters);
    // A changed text is rasterised once and laid out without a rect change.
    canvas.GetChild(3)->GetComponent<UiText>()->SetText("Changed");
    // Drawn twice, so that work repeated on the second frame would push the counter past one.
    h.PixelAt(0, 0);
    h.PixelAt(0, 0);
    EXPECT_EQ(TextCache::Rasterisations(), rasters + 1);
    // A moved node is laid out once.
    Ui::RectOf(*canvas.GetChild(2)).SetAnchoredPosition({5, 5});
    h.PixelAt(0, 0);
    h.PixelAt(0, 0);
    // The count starts from before the text change, so a total of one also proves that the new
    // text caused no layout pass.
    EXPECT_EQ(Canvas::Counters().layoutPasses, layouts + 1);
}

TEST_F(CanvasDraw, TextIsDrawnInsideItsRectAndBestFitShrinksLongNumbers) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    Ui::AddImage(Ui::AddNode(canvas, "Back"), Color::Black());
    // The node is 100 x 40 pixels and size 60 means 30 pixels, too large for ten digits on that
    // width. Best fit therefore has to go below 30.
    UiText& text = Ui::AddText(Ui::AddNode(canvas, "Amount", {0.5f, 0.5f}, {200, 80}), "1234567890", 60);
    text.SetBestFit(true, 10);
    // Draws once, so that the drawn rect and size are those of a rendered text.
    h.PixelAt(0, 0);
    Rect drawn = text.DrawnRect();
    EXPECT_GE(drawn.x, 0);
    // The half unit allows for rounding at the right edge.
    EXPECT_LE(drawn.XMax(), 200.5f);
    EXPECT_LT(text.DrawnPixelSize(), 30);
    // Some white text pixels in the middle row of the label.
    auto shot = h.Capture();
    int lit = 0;
    // x 220 to 320 is the label's full width around the centre. The test asks for just a few
    // bright pixels, as the glyph shapes are not its subject.
    for (int x = 220; x < 320; ++x) lit += shot->PixelAt(x, 480).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 3);
}

// A text is rasterised at the size it shows, so it is copied one to one onto whole pixels wherever its
// node falls: on half a pixel, a GL renderer's filter spread each glyph column over two and thin strokes
// faded, and the window showed other pixels than the offscreen picture. A text that is scaled (a dialog
// scaling in) keeps its exact place.
TEST_F(CanvasDraw, ATextShownAtItsOwnSizeIsCopiedOntoWholePixels) {
    Object& canvas = Ui::CreateCanvas("Canvas");
    struct Case {
        Vec2 offset;
        float scale;
        bool whole;
    };
    // The odd 301 x 81 size puts edges on fractions of a pixel even without an offset, and 0.3
    // units is only 0.15 pixels. The last case repeats an offset with a scale of 0.5, which must
    // not be snapped.
    const Case cases[] = {
        {{0, 0}, 1, true}, {{0.3f, 0.7f}, 1, true}, {{1.5f, -2.25f}, 1, true}, {{0.3f, 0.7f}, 0.5f, false}};
    for (const Case& c : cases) {
        Object& node = Ui::AddNode(canvas, "Label", {0.5f, 0.5f}, {301, 81}, c.offset);
        node.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        UiText& text = Ui::AddText(node, "level", 37);
        h.PixelAt(0, 0);
        int copies = 0;
        // Looks at the commands of the shown frame, since a position off by a fraction is hard to
        // see in a pixel. The label is the only thing expected to produce a copy.
        for (const DrawCommand& command : h.GetDisplay().ShownFrame().Commands()) {
            if (command.kind != DrawCommand::Kind::Copy) continue;
            ++copies;
            const SDL_FRect& t = command.target;
            const bool whole = t.x == std::round(t.x) && t.y == std::round(t.y) && t.w == std::round(t.w) &&
                               t.h == std::round(t.h);
            EXPECT_EQ(whole, c.whole) << c.offset.x << "," << c.offset.y << " x" << c.scale << ": " << t.x << ","
                                      << t.y << " " << t.w << "x" << t.h;
        }
        // Without this count a frame with no copy at all would pass, as the checks above would
        // never run.
        EXPECT_EQ(copies, 1);
        EXPECT_GT(text.DrawnPixelSize(), 0);
        // Removed at once, so that the next case's frame holds one label and not two.
        Object::DestroyImmediate(&node);
    }
}

}  // namespace
}  // namespace Engine
