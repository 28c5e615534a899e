/*
 * Drives the widgets through simulated taps, drags, typing and wheel turns, and checks both their
 * values and what they show or report to listeners. Each test builds its nodes under the shared
 * canvas, addresses them by path or by output pixel, and lets the harness deliver the input.
 * Pointer positions are in output pixels while sizes are in reference units, at two units to a
 * pixel. The scroll tests share a longer setup, and the last test checks the layout groups without
 * any input.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/ui/screen_harness.h"

namespace Engine {
namespace {

using Testing::ScreenHarness;
using Testing::SwipeDirection;

class Widgets : public ::testing::Test {
protected:
    ScreenHarness h{{.drawEveryFrame = false}};
    Object& canvas = Ui::CreateCanvas("Canvas");
};

TEST_F(Widgets, ToggleFlipsOnTapAndShowsItsCheckmark) {
    Object& node = Ui::AddNode(canvas, "Sound", {0.5f, 0.5f}, {200, 200});
    Ui::AddImage(node, Color::White());
    Object& check = Ui::AddNode(node, "Check");
    // The mark is drawn over the toggle, so it is taken out of raycasts to leave the toggle's own
    // image as the target of the tap.
    Ui::AddImage(check, Color::Black()).SetRaycastTarget(false);
    auto& toggle = node.AddComponent<Toggle>();
    toggle.SetCheckmark(&check);
    std::vector<bool> seen;
    toggle.AddListener([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and handing it the mark is enough to hide it; no tap is needed first.
    EXPECT_FALSE(check.ActiveSelf());
    EXPECT_TRUE(h.Tap("Canvas/Sound"));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.ActiveSelf());
    EXPECT_TRUE(h.Tap("Canvas/Sound"));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOn(false);  // no change: no call
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Widgets, SliderFollowsThePressAndTheDrag) {
    Object& node = Ui::AddNode(canvas, "Volume", {0.5f, 0.5f}, {1000, 100});
    Ui::AddImage(node, Color::White());
    Object& fill = Ui::AddNode(node, "Fill");
    // The fill is a sprite image because the slider shows its value through FillAmount, here 5 of
    // 10 as 0.5.
    auto& fillImage = Ui::AddImage(fill, Sprite::Solid(SolidShape::Rect), Color::Black());
    fillImage.SetRaycastTarget(false);
    auto& slider = node.AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetFill(&fillImage);
    Vec2 c = h.CenterOf("Canvas/Volume");
    h.TapAt(c);
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(fillImage.FillAmount(), 0.5f);
    h.PointerDown(c);
    // The slider is 500 pixels wide on screen, so 100 pixels right of the centre is still inside
    // it, and the next move ends 250 pixels past its end.
    h.PointerMove(c + Vec2{100, 0});
    h.PointerMove(c + Vec2{500, 0});  // beyond the end: clamped
    h.PointerUp(c + Vec2{500, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}

TEST_F(Widgets, InputFieldTakesTypedTextUpToItsLimit) {
    Object& node = Ui::AddNode(canvas, "Name", {0.5f, 0.5f}, {800, 120});
    Ui::AddImage(node, Color::White());
    auto& view = Ui::AddText(Ui::AddNode(node, "Text"), "", 40, Color::Black());
    Object& placeholder = Ui::AddNode(node, "Placeholder");
    Ui::AddText(placeholder, "Your name", 40, Color::Black());
    auto& field = node.AddComponent<InputField>();
    field.SetTextComponent(&view);
    field.SetPlaceholder(&placeholder);
    // The limit counts characters, not bytes: the five kept below take six bytes in UTF-8.
    field.SetCharacterLimit(5);
    std::string ended;
    field.AddEndEditListener([&](const std::string& t) { ended = t; });
    EXPECT_TRUE(placeholder.ActiveSelf());
    EXPECT_TRUE(h.Tap("Canvas/Name"));
    EXPECT_TRUE(field.IsFocused());
    h.Type("h\xC3\xA9llo world");  // "héllo world": 5 code points kept
    EXPECT_EQ(field.Text(), "h\xC3\xA9llo");
    // Four presses remove o, l, l and the accented letter, which leaves the h.
    h.Key(SDLK_BACKSPACE);
    h.Key(SDLK_BACKSPACE);
    h.Key(SDLK_BACKSPACE);
    h.Key(SDLK_BACKSPACE);
    EXPECT_EQ(field.Text(), "h");  // the two-byte character went as one
    // Tests for a prefix, since the view may show more than the text while the field has focus.
    // Once the edit has ended the view must equal the text exactly.
    EXPECT_EQ(view.Text().rfind("h", 0), 0u);
    h.Key(SDLK_RETURN);  // single line: ends the edit
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "h");
    EXPECT_EQ(view.Text(), "h");
}

TEST_F(Widgets, MultiLineFieldKeepsNewLinesAndAPressElsewhereEndsTheEdit) {
    Object& node = Ui::AddNode(canvas, "Feedback", {0.5f, 0.3f}, {800, 400});
    Ui::AddImage(node, Color::White());
    auto& field = node.AddComponent<InputField>();
    field.SetMultiLine(true);
    EXPECT_TRUE(h.Tap("Canvas/Feedback"));
    h.Type("a");
    // With multi-line set, Return adds a new line and keeps the focus, where the single-line field
    // above ends its edit.
    h.Key(SDLK_RETURN);
    h.Type("b");
    EXPECT_EQ(field.Text(), "a\nb");
    // The field lies in the upper half of the 960 high output, so y = 900 is well outside it. The
    // "c" typed afterwards must be dropped.
    h.TapAt({270, 900});
    EXPECT_FALSE(field.IsFocused());
    h.Type("c");
    EXPECT_EQ(field.Text(), "a\nb");
}

class ScrollViewTest : public Widgets {
protected:
    void SetUp() override {
        Object& viewport = Ui::AddNode(canvas, "List", {0.5f, 0.5f}, {800, 1000});
        Ui::AddImage(viewport, Color::Clear());
        viewport.AddComponent<RectMask>();
        Object& content = Ui::AddNode(viewport, "Content", {0, 0}, {800, 100});
        // Keeps the content's top edge in place, so that it grows downwards from the viewport's
        // top when it is fitted.
        Ui::RectOf(content).SetPivot({0, 0});
        auto& column = content.AddComponent<VerticalLayoutGroup>();
        // The height of 100 given above is replaced by the rows' sum, 10 x 400 = 4000.
        column.SetFitContent(true);
        for (int i = 0; i < 10; ++i) {
            Object& row = Ui::AddNode(content, "Row" + std::to_string(i), {0, 0}, {800, 400});
            // The index is captured by value, so each row reports its own number; -1 in tapped
            // means that no row was clicked.
            Ui::AddButton(row, [this, i] { tapped = i; });
        }
        scroll = &viewport.AddComponent<ScrollView>();
        scroll->SetContent(&Ui::RectOf(content));
        // Lays out once before the tests start, so the content already has its fitted height when
        // the scroll range is read.
        canvas.GetComponent<Canvas>()->UpdateLayout();
    }
    ScrollView* scroll = nullptr;
    int tapped = -1;
};

TEST_F(ScrollViewTest, DragScrollsWithinBoundsAndIsNoClick) {
    EXPECT_EQ(scroll->MaxOffset().y, 4000 - 1000);
    h.Swipe(SwipeDirection::Up, 100, Vec2{270, 480});  // 100 output px = 200 reference units
    EXPECT_EQ(tapped, -1);
    EXPECT_GE(scroll->ScrollOffset().y, 190);
    // 400 pixels are 800 units, far more than the first swipe scrolled, so the offset would go
    // negative without the clamp.
    h.Swipe(SwipeDirection::Down, 400, Vec2{270, 300});
    EXPECT_EQ(scroll->ScrollOffset().y, 0);  // clamped at the top
}

TEST_F(ScrollViewTest, AFlickKeepsMovingAndSlowsDown) {
    h.Swipe(SwipeDirection::Up, 120, Vec2{270, 480});
    float released = scroll->ScrollOffset().y;
    // No input happens from here on, so any further movement comes from the speed at release.
    // After three more seconds the velocity must be exactly zero, not merely small.
    h.Advance(0.2);
    float later = scroll->ScrollOffset().y;
    EXPECT_GT(later, released);
    h.Advance(3);
    EXPECT_EQ(scroll->Velocity(), Vec2{});
}

TEST_F(ScrollViewTest, WheelScrollsAndRowsOutsideTheViewportTakeNoTouches) {
    // A negative wheel step scrolls towards the end of the list, so two steps give a positive
    // offset.
    h.Wheel({270, 480}, -2);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset().y, 2 * ScrollView::kWheelStep);
    // Moves the rows to the new offset before the raycast. The viewport is 500 pixels high around
    // y = 480, so its top edge is at 230 and the touch at 200 falls above it.
    canvas.GetComponent<Canvas>()->UpdateLayout();
    // Row 0 now partly above the viewport's top edge: a touch there hits nothing in the list.
    EXPECT_EQ(EventSystem::RaycastAt({270, 200}), nullptr);
}

TEST_F(ScrollViewTest, PagingSettlesOnWholePages) {
    scroll->SetPaging(true);
    int page = -1;
    scroll->AddPageListener([&](int p) { page = p; });
    // 150 pixels are 300 units, less than half of a 1000 unit page, so distance alone would not
    // reach the next page.
    h.Swipe(SwipeDirection::Up, 150, Vec2{270, 600});  // a quick stroke: the next page
    h.Advance(0.5);
    EXPECT_EQ(page, 1);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset().y, 1000);
    // Page 9 is past the end, since 4000 units of content make four pages; the request must stop
    // at the last one.
    scroll->GoToPage(9, true);
    EXPECT_EQ(scroll->CurrentPage(), scroll->PageCount() - 1);
}

TEST_F(Widgets, LayoutGroupsPlaceActiveChildren) {
    Object& row = Ui::AddNode(canvas, "Row", {0, 0}, {1000, 200});
    Ui::RectOf(row).SetPivot({0, 0});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 0, 10, 0});
    group.SetSpacing(20);
    group.SetAlignment({0.5f, 0.5f});
    Object& a = Ui::AddNode(row, "A", {0, 0}, {100, 100});
    Object& b = Ui::AddNode(row, "B", {0, 0}, {200, 50});
    Object& hidden = Ui::AddNode(row, "Hidden", {0, 0}, {300, 300});
    // An inactive child takes neither width nor spacing: the block is 100 + 20 + 200 = 320. B then
    // starts at 340 + 100 + 20 = 460 and is centred in height at (200 - 50) / 2 = 75.
    hidden.SetActive(false);
    Canvas& c = *canvas.GetComponent<Canvas>();
    c.UpdateLayout({1080, 1920});
    // Block 320 wide centred in 980 inside the padding: starts at 10 + 330.
    EXPECT_FLOAT_EQ(Ui::RectOf(a).LocalRect().x, 340);
    EXPECT_FLOAT_EQ(Ui::RectOf(b).LocalRect().x, 460);
    EXPECT_FLOAT_EQ(Ui::RectOf(b).LocalRect().y, 75);
    // The block grows by 20 + 300 to 640, so A moves left to 10 + 170 = 180.
    hidden.SetActive(true);
    c.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(Ui::RectOf(a).LocalRect().x, 10 + (980 - 640) / 2.0f);

    Object& grid = Ui::AddNode(canvas, "Grid", {0, 0}, {1000, 1000});
    Ui::RectOf(grid).SetPivot({0, 0});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.SetCellSize({300, 200});
    cells.SetSpacing(50);
    std::vector<Object*> items;
    // The 1 x 1 size is deliberately unlike the cell size, which has to replace it. Three cells
    // and two gaps fill 3 x 300 + 2 x 50 = 1000 exactly, so the fifth item is second in the second
    // row, at x = 350 and y = 250.
    for (int i = 0; i < 5; ++i) items.push_back(&Ui::AddNode(grid, "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    c.UpdateLayout({1080, 1920});
    EXPECT_EQ(Ui::RectOf(*items[4]).LocalRect(), Rect(350, 250, 300, 200));  // 3 columns fit 1000
}

}  // namespace
}  // namespace Engine
