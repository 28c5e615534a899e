/*
 * Checks text drawing at two levels: a component placed in a scene and judged by the pixels it
 * leaves, and the font objects called directly for paths, sizes and images. The scene tests set up
 * a text object, run a frame, then count lit pixels in chosen rectangles of the captured output,
 * with generous bounds rather than exact pictures because glyph shapes depend on the installed
 * font. The font tests compare measured sizes with rendered ones and expect exceptions for bad
 * paths. Tests that override the font setting hold the override in a local object, so it must be
 * created before the font is looked up.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/font.h"
#include "engine/render/text_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

class TextRendererTest : public RenderTest {
protected:
    // The size is assigned before the base set-up runs so that the base sees 200 x 100; the pixel
    // rectangles in the tests rely on it.
    void SetUp() override {
        width = 200;
        height = 100;
        RenderTest::SetUp();
    }
    // Non-background pixels inside an output rectangle, and how red they are at most.
    struct Ink {
        int count = 0;
        int maxRed = 0, maxGreen = 0;
    };
    // Scans x0 to x1 and y0 to y1 with the end values excluded, so (0, 0, 200, 9) covers rows 0 to
    // 8. A pixel counts as ink when any channel is non-zero, which works only over a black
    // background. Each call captures the output anew, and the rectangle is not clipped here, so
    // callers must stay inside the picture.
    Ink InkIn(int x0, int y0, int x1, int y1) const {
        auto frame = display->Capture();
        Ink ink;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color32 c = frame->PixelAt(x, y);
                if (c.r != 0 || c.g != 0 || c.b != 0) ++ink.count;
                ink.maxRed = std::max(ink.maxRed, int(c.r));
                ink.maxGreen = std::max(ink.maxGreen, int(c.g));
            }
        return ink;
    }
};

TEST_F(TextRendererTest, WorldTextDrawsTintedInkAroundItsPosition) {
    Object* o = Object::Create("Text");
    auto& text = o->AddComponent<TextRenderer>("Ruskel");
    text.SetFontSize(2);  // 20 px at 10 px per unit
    text.SetColor({1, 0, 0, 1});
    Frame();
    Ink ink = InkIn(0, 0, 200, 100);
    EXPECT_GT(ink.count, 150);
    EXPECT_GT(ink.maxRed, 200);
    // Tinting multiplies white by (1, 0, 0), so even the soft edges of the glyphs must have no
    // green at all.
    EXPECT_EQ(ink.maxGreen, 0) << "white glyphs tinted red";
    // Centred on the origin (pixel 100, 50): ink on both sides, none far away.
    EXPECT_GT(InkIn(60, 35, 100, 65).count, 20);
    EXPECT_GT(InkIn(100, 35, 140, 65).count, 20);
    // Text about 20 px high centred on row 50 reaches roughly from row 40 to row 60, so the rows
    // above 30 stay empty.
    EXPECT_EQ(InkIn(0, 0, 200, 30).count, 0);
    EXPECT_NEAR(text.DrawnSize().y, 2.3f, 0.5f);
}

TEST_F(TextRendererTest, ScreenSpaceTextUsesPixelsAndThePivot) {
    Object* o = Object::Create("Label");
    o->GetTransform().SetPosition({10, 10, 0});
    auto& text = o->AddComponent<TextRenderer>("Score 42");
    text.SetScreenSpace(true);
    text.SetFontSize(16);
    // Here y counts downwards from the top of the output, yet pivot y 1 still means the top edge:
    // the text extends right and down from (10, 10). The empty bands checked below stop at 8,
    // which leaves one pixel of slack for glyph edges.
    text.SetPivot({0, 1});  // top-left corner on the position
    camera->GetTransform().SetPosition({100, 100, -10});  // the camera does not move screen text
    Frame();
    EXPECT_GT(InkIn(10, 10, 120, 35).count, 60);
    EXPECT_EQ(InkIn(0, 0, 200, 9).count, 0);
    EXPECT_EQ(InkIn(0, 0, 9, 100).count, 0);
    EXPECT_EQ(InkIn(0, 40, 200, 100).count, 0);
}

TEST_F(TextRendererTest, ChangingTheTextRedraws) {
    Object* o = Object::Create("Text");
    auto& text = o->AddComponent<TextRenderer>("i");
    text.SetFontSize(3);
    Frame();
    // Serves as the baseline: four wide letters must leave more than three times the ink of one
    // thin one, which fails if the first text's picture is kept.
    int narrow = InkIn(0, 0, 200, 100).count;
    text.SetText("WWWW");
    Frame();
    EXPECT_GT(InkIn(0, 0, 200, 100).count, narrow * 3);
    text.SetText("");
    Frame();
    EXPECT_EQ(InkIn(0, 0, 200, 100).count, 0);
}

TEST_F(TextRendererTest, MissingFontIsLoggedOnceAndNothingIsDrawn) {
    ScopedEnv font("RUSKEL_FONT", "/nonexistent/font.ttf");
    LogCapture log;
    Object* o = Object::Create("Text");
    o->AddComponent<TextRenderer>("Hello");
    Frame();
    // The second frame meets the same missing font again; the error count of one below shows that
    // the failure is not reported per frame.
    Frame();
    EXPECT_EQ(InkIn(0, 0, 200, 100).count, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("RUSKEL_FONT does not exist: /nonexistent/font.ttf"));
}

TEST(Font, DefaultFaceIsTheSettingElseTheSystemsDejaVu) {
    {
        ScopedEnv font("RUSKEL_FONT", nullptr);
        if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
            GTEST_SKIP() << "DejaVu Sans is not installed";
        EXPECT_EQ(Font::DefaultPath(false), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        EXPECT_EQ(Font::DefaultPath(true), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }
    ScopedEnv font("RUSKEL_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // The plain face is asked for and the bold file comes back, which shows that the setting takes
    // precedence over the requested weight.
    EXPECT_EQ(Font::DefaultPath(false), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST(Font, ABadSettingOrFileIsAFontError) {
    ScopedEnv font("RUSKEL_FONT", "/nonexistent/font.ttf");
    // The lookup itself rejects a setting that names no file, before any font is opened; the next
    // line covers a bad path handed straight to the opening call.
    EXPECT_THROW(Font::DefaultPath(), FontError);
    EXPECT_THROW(Font::Open("/nonexistent/font.ttf", 12), FontError);
}

TEST(Font, MeasureAndRenderAgree) {
    std::shared_ptr<Font> font;
    try {
        font = Font::Default(24);
    } catch (const FontError& e) {
        GTEST_SKIP() << e.what();
    }
    Vec2 size = font->Measure("Ruskel");
    auto image = font->Render("Ruskel");
    // The assertion leaves the test on a null image, so the size checks after it cannot
    // dereference one.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), static_cast<int>(size.x));
    EXPECT_EQ(image->Height(), static_cast<int>(size.y));
    EXPECT_EQ(font->Render(""), nullptr);
    // The words do not fit in 60 px at size 24, so the text must break into at least two lines,
    // each within the limit.
    auto wrapped = font->Render("one two three four", 60, TextAlignment::Center);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->Width(), 60);
    EXPECT_GE(wrapped->Height(), 2 * font->LineHeight());
}

// The fonts of one file share one face, set to each font's size as it is used: interleaved uses must
// each measure, render and space lines at their own size.
TEST(Font, FontsOfOneFileKeepTheirOwnSizesWhenUsedInTurn) {
    std::shared_ptr<Font> large, small;
    try {
        large = Font::Default(30);
        small = Font::Default(12);
    } catch (const FontError& e) {
        GTEST_SKIP() << e.what();
    }
    const Vec2 largeSize = large->Measure("Ruskel");
    const int largeLine = large->LineHeight();
    const Vec2 smallSize = small->Measure("Ruskel");
    const int smallLine = small->LineHeight();
    // The two sizes must differ measurably, or the equalities in the loop would hold even if the
    // fonts were mixed up.
    EXPECT_LT(smallSize.x, largeSize.x);
    EXPECT_LT(smallLine, largeLine);
    // Uses of the two fonts alternate, and the second turn returns to the large font right after
    // the small one has rendered, so a size left over from the other font would show.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(large->Measure("Ruskel").x, largeSize.x);
        EXPECT_EQ(small->LineHeight(), smallLine);
        const auto largeText = large->Render("Ruskel");
        ASSERT_NE(largeText, nullptr);
        EXPECT_EQ(largeText->Width(), static_cast<int>(largeSize.x));
        EXPECT_EQ(large->LineHeight(), largeLine);
        const auto smallText = small->Render("Ruskel");
        ASSERT_NE(smallText, nullptr);
        EXPECT_EQ(smallText->Height(), static_cast<int>(smallSize.y));
    }
    // A file that cannot be opened stays an error, whatever was asked of it before.
    EXPECT_THROW(Font::Open("/nonexistent/font.ttf", 30), FontError);
    EXPECT_THROW(Font::Open("/nonexistent/font.ttf", 30), FontError);
}

}  // namespace
}  // namespace Engine::Testing
