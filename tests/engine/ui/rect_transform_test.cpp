/*
 * Checks how anchors, pivot, position and size delta become a rect in the parent, and how a canvas
 * maps that rect to output pixels. The tests set the values first, then call UpdateLayout with an
 * explicit output size, and read LocalRect in reference units or ScreenRect in output pixels after
 * it. The expected numbers follow from the 1080 x 1920 reference, which CanvasScaler fits into the
 * output.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/ui/screen_harness.h"

namespace Engine {
namespace {

using Testing::ScreenHarness;

struct PlaceCase {
    const char* name;
    // Anchors and pivot are fractions, position and size delta are reference units. Size is the
    // anchor span plus the delta; the origin is the anchor point plus position minus pivot times
    // size. For "stretched with insets" the width is 1080 - 30 = 1050 and x is 540 + 5 - 525 = 20.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // in the parent's rect (1080 x 1920)
};

class RectTransformLayout : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RectTransformLayout, ComputesTheRectInTheParent) {
    const PlaceCase& c = GetParam();
    ScreenHarness h;
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& node = Ui::AddNode(canvas, "Node");
    RectTransform& rt = Ui::RectOf(node);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.position);
    rt.SetSizeDelta(c.sizeDelta);
    // The rects are read after this pass, which works from the values set above.
    canvas.GetComponent<Canvas>()->UpdateLayout({540, 960});
    EXPECT_EQ(rt.LocalRect(), c.expected) << c.name;
    // 540 x 960 is half the reference: output pixels are half the reference units.
    Rect screen = rt.ScreenRect();
    EXPECT_FLOAT_EQ(screen.x, c.expected.x / 2);
    EXPECT_FLOAT_EQ(screen.width, c.expected.width / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformLayout,
    ::testing::Values(
        PlaceCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        PlaceCase{"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {10, 20, 200, 100}},
        PlaceCase{"bottom-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {870, 1800, 200, 100}},
        PlaceCase{"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 10}, {-30, -40}, {20, 30, 1050, 1880}},
        PlaceCase{"top band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}, {0, 0, 1080, 150}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The smaller of the two ratios wins and the rest is split evenly. For 1280 x 960 the height gives
// 0.5, the content is 540 wide and 370 is left on either side; for 540 x 1200 it is 960 high, with
// 120 above and below.
TEST(CanvasScaler, FitsTheReferenceAndLetterboxesTheRest) {
    CanvasScaler same = CanvasScaler::Fit({540, 960});
    EXPECT_FLOAT_EQ(same.scale, 0.5f);
    EXPECT_EQ(same.offset, Vec2(0, 0));
    CanvasScaler wide = CanvasScaler::Fit({1280, 960});  // bars left and right
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_FLOAT_EQ(wide.offset.x, (1280 - 540) / 2.0f);
    EXPECT_FLOAT_EQ(wide.offset.y, 0);
    CanvasScaler tall = CanvasScaler::Fit({540, 1200});  // bars top and bottom
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_FLOAT_EQ(tall.offset.y, 120);
}

// The centre stays at x = 540 throughout. Half scale makes the 200 wide node 100 wide, starting at
// 490; a quarter turn swaps width and height of the rect around it. The turned values are compared
// with a tolerance because rotation in floats is not exact.
TEST(RectTransformScale, ScalesAndTurnsAboutThePivot) {
    ScreenHarness h;
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& node = Ui::AddNode(canvas, "Node", {0.5f, 0.5f}, {200, 100});
    node.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    canvas.GetComponent<Canvas>()->UpdateLayout({1080, 1920});
    Rect r = Ui::RectOf(node).ScreenRect();
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.x, 540 - 50);
    node.GetTransform().SetLocalScale({1, 1, 1});
    node.GetTransform().SetLocalRotationZ(90);
    canvas.GetComponent<Canvas>()->UpdateLayout({1080, 1920});
    r = Ui::RectOf(node).ScreenRect();
    EXPECT_NEAR(r.width, 100, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);
    EXPECT_NEAR(Ui::RectOf(node).ScreenCenter().x, 540, 1e-3);
}

// The node hangs on the right edge, so its right side must equal the output's width. Nothing but
// the size changes between the two calls, so the size alone has to cause the second layout.
TEST(CanvasLayout, ResizedOutputLaysOutAgain) {
    ScreenHarness h;
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& node = Ui::AddNode(canvas, "Node", {1, 0}, {100, 100});
    Canvas& c = *canvas.GetComponent<Canvas>();
    c.UpdateLayout({540, 960});
    EXPECT_FLOAT_EQ(Ui::RectOf(node).ScreenRect().XMax(), 540);
    c.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(Ui::RectOf(node).ScreenRect().XMax(), 1080);
}

}  // namespace
}  // namespace Engine
