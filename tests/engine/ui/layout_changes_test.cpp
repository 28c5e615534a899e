// Layout and text redo only what was marked changed: these are the changes a mark could miss.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cctype>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "tests/support/ui/screen_harness.h"

namespace Engine {
namespace {

using Testing::ScreenHarness;

// The CanvasScaler tests give scale 0.5 for 540 x 960, so at this size one reference unit is one
// output pixel and local and screen numbers can be compared directly.
constexpr PixelSize kReference{1080, 1920};

// Canvas/Panel/Box/Column, a column of three 100 x 100 items deep in the tree, and a node elsewhere.
class LayoutChanges : public ::testing::Test {
public:
    // Declared first because members are built in order: the canvas and its nodes need the harness
    // to exist already. It is also destroyed last.
    ScreenHarness h{{.drawEveryFrame = false}};
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& panel = TopLeft(canvas, "Panel", {1000, 1600});
    Object& box = TopLeft(panel, "Box", {800, 1400});
    Object& column = TopLeft(box, "Column", {400, 1000});
    VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
    Object& item0 = TopLeft(column, "Item0", {100, 100});
    Object& item1 = TopLeft(column, "Item1", {100, 100});
    Object& item2 = TopLeft(column, "Item2", {100, 100});
    Object& elsewhere = TopLeft(canvas, "Elsewhere", {100, 100});

    // With anchor and pivot both at {0, 0}, a node outside any group sits exactly on its parent's
    // top-left corner. The expected numbers below rely on this, such as a plain halving of y when
    // an ancestor is scaled.
    static Object& TopLeft(Object& parent, const std::string& name, Vec2 size) {
        Object& node = Ui::AddNode(parent, name, {0, 0}, size);
        Ui::RectOf(node).SetPivot({0, 0});
        return node;
    }
    void Layout() { canvas.GetComponent<Canvas>()->UpdateLayout(kReference); }
    // Lays out until nothing is left to do (a change may take a second pass to settle) and answers the
    // nodes the last pass computed.
    std::uint64_t Settle() {
        // Overwritten on each pass, so a caller sees the work of the third pass alone. 0 means the
        // tree was steady by then.
        std::uint64_t computed = 0;
        // The fixed number of passes makes a layout that never settles show up as a non-zero
        // answer instead of an endless loop.
        for (int i = 0; i < 3; ++i) {
            auto before = Canvas::Counters().nodesComputed;
            Layout();
            computed = Canvas::Counters().nodesComputed - before;
        }
        return computed;
    }
    // Measured downwards from the parent's top: with two 100 high items above it and no padding,
    // Item2 is at 200.
    static float Top(Object& node) { return Ui::RectOf(node).LocalRect().y; }
};

struct ChangeCase {
    const char* name;
    // Takes the whole fixture, so a case can reach any node or the group; this is why the
    // fixture's members are public.
    std::function<void(LayoutChanges&)> change;
    float item2Top;  // where the column puts Item2 afterwards
};

// A class of its own, so that LayoutChanges stays usable with plain TEST_F while these cases run
// with parameters.
class LayoutChangeCases : public LayoutChanges, public ::testing::WithParamInterface<ChangeCase> {};

// The order matters: the tree is first proved steady, so whatever is computed after the change was
// caused by a mark the change left. One pass must then place Item2, and the last Settle shows that
// the change does not keep marking nodes.
TEST_P(LayoutChangeCases, ReLaysTheGroupAfterASteadyFrame) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(Settle(), 0u);
    ASSERT_FLOAT_EQ(Top(item2), 200);
    c.change(*this);
    Layout();
    EXPECT_FLOAT_EQ(Top(item2), c.item2Top) << c.name;
    EXPECT_EQ(Settle(), 0u) << c.name << ": the layout keeps finding work";
}

// Each expected top is the sum of what lies above Item2. A 300 high Item1 gives 100 + 300 = 400,
// an Item1 that is hidden, moved or destroyed leaves 100, a new 50 high first child gives 50 + 200
// = 250, and a top padding of 30 gives 230.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutChangeCases,
    ::testing::Values(
        ChangeCase{"a deep child grows", [](LayoutChanges& t) { Ui::RectOf(t.item1).SetSizeDelta({100, 300}); }, 400},
        ChangeCase{"a child is hidden", [](LayoutChanges& t) { t.item1.SetActive(false); }, 100},
        ChangeCase{"a hidden child is shown",
                   [](LayoutChanges& t) {
                       // The pass between hiding and showing matters: without it the column would
                       // never be laid out with two items, and the case would prove nothing about
                       // coming back.
                       t.item1.SetActive(false);
                       t.Layout();
                       t.item1.SetActive(true);
                   },
                   200},
        ChangeCase{"a child is hidden while its group is hidden",
                   [](LayoutChanges& t) {
                       // The item changes while its group is inactive, after a pass that saw the
                       // group hidden. Showing the column again has to pick up that change, or
                       // Item2 would stay at 200.
                       t.column.SetActive(false);
                       t.Layout();
                       t.item1.SetActive(false);
                       t.column.SetActive(true);
                   },
                   100},
        ChangeCase{"a child moves to another parent", [](LayoutChanges& t) { t.item1.SetParent(&t.elsewhere); }, 100},
        ChangeCase{"a child is destroyed", [](LayoutChanges& t) { Object::Destroy(&t.item1); }, 100},
        ChangeCase{"a child moves first among its siblings", [](LayoutChanges& t) { t.item2.SetAsFirstSibling(); }, 0},
        ChangeCase{"a child is added first",
                   [](LayoutChanges& t) { LayoutChanges::TopLeft(t.column, "New", {100, 50}).SetAsFirstSibling(); },
                   250},
        ChangeCase{"the group's padding is set", [](LayoutChanges& t) { t.group.SetPadding({0, 30, 0, 0}); }, 230}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        // gtest accepts letters, digits and underscores in a parameter name, so "a child is
        // hidden" becomes "a_child_is_hidden". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Item2 is two levels below the scaled node and is not touched itself. Its top goes from 200 to
// 100 and its width from 100 to 50, because Panel, Box and Column share the canvas's top-left
// corner.
TEST_F(LayoutChanges, ATransformSetOnADeepAncestorMovesWhatIsBelowIt) {
    Settle();
    Rect before = Ui::RectOf(item2).ScreenRect();
    box.GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // as a scale tween sets it
    Layout();
    Rect after = Ui::RectOf(item2).ScreenRect();
    EXPECT_FLOAT_EQ(after.width, before.width / 2);
    EXPECT_FLOAT_EQ(after.y, before.y / 2);
    EXPECT_EQ(Settle(), 0u);
}

TEST_F(LayoutChanges, AFittedColumnFollowsAChildThatGrowsAndTheGroupAroundItFollowsTheColumn) {
    // The column fits its items' height and sits in a column of its own, above "Next".
    box.AddComponent<VerticalLayoutGroup>();
    // Replaces the column's own height of 1000 with the sum of its items, 3 x 100 = 300, which is
    // also where "Next" must start.
    group.SetFitContent(true);
    Object& next = TopLeft(box, "Next", {50, 50});
    Settle();
    ASSERT_FLOAT_EQ(Ui::RectOf(column).LocalRect().height, 300);
    ASSERT_FLOAT_EQ(Top(next), 300);
    // The height becomes 400 + 100 + 100 = 600, so Item2 starts at 500 and "Next" at 600. Settle
    // is used instead of a single pass because the change travels through two groups.
    Ui::RectOf(item0).SetSizeDelta({250, 400});
    Settle();
    EXPECT_FLOAT_EQ(Ui::RectOf(column).LocalRect().width, 400);  // not fitted along x
    EXPECT_FLOAT_EQ(Ui::RectOf(column).LocalRect().height, 600);
    EXPECT_FLOAT_EQ(Top(item2), 500);
    EXPECT_FLOAT_EQ(Top(next), 600);
    EXPECT_EQ(Settle(), 0u);
}

// A label drawn on steady frames, then changed: each change is drawn, rasterised once.
struct TextChangeCase {
    const char* name;
    // The holder is passed too, for the case that leaves the text alone and changes the space it
    // wraps in.
    std::function<void(UiText&, Object& holder)> change;
};

class TextChangeCases : public ::testing::TestWithParam<TextChangeCase> {
protected:
    ScreenHarness h{{.drawEveryFrame = false}};
};

TEST_P(TextChangeCases, IsDrawnAfterASteadyFrame) {
    const TextChangeCase& c = GetParam();
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object& holder = Ui::AddNode(canvas, "Holder", {0.5f, 0.5f}, {600, 300});
    Object& label = Ui::AddNode(holder, "Label");
    // Ties the label's size to the holder's, so narrowing the holder from 600 to 300 narrows the
    // label as well.
    Ui::RectOf(label).Stretch();
    UiText& text = Ui::AddText(label, "Some words that wrap", 40);
    text.SetWrap(true);
    // The pixel's colour is not used; the calls are there to get the label drawn before the
    // counter is read.
    h.PixelAt(0, 0);
    h.PixelAt(0, 0);
    auto rasters = TextCache::Rasterisations();
    // Kept as a bare pointer for comparing identity: a different address after the change means
    // the label draws another image.
    const Image* steady = text.DrawnImage().get();
    ASSERT_NE(steady, nullptr);
    h.PixelAt(0, 0);
    // A further frame without a change must reuse the image, otherwise the count after the change
    // would say nothing about the change.
    EXPECT_EQ(TextCache::Rasterisations(), rasters);
    c.change(text, holder);
    // Two frames, yet one rasterisation is expected in total: the first makes the new image and
    // the second must reuse it.
    h.PixelAt(0, 0);
    h.PixelAt(0, 0);
    EXPECT_EQ(TextCache::Rasterisations(), rasters + 1) << c.name;
    EXPECT_NE(text.DrawnImage().get(), steady) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextChangeCases,
    ::testing::Values(TextChangeCase{"Text", [](UiText& t, Object&) { t.SetText("Other words"); }},
                      TextChangeCase{"FontSize", [](UiText& t, Object&) { t.SetFontSize(30); }},
                      TextChangeCase{"Bold", [](UiText& t, Object&) { t.SetBold(true); }},
                      TextChangeCase{"Alignment", [](UiText& t, Object&) { t.SetAlignment(TextAlignment::Left); }},
                      TextChangeCase{"NoWrap", [](UiText& t, Object&) { t.SetWrap(false); }},
                      TextChangeCase{"NarrowerRect",
                                     [](UiText&, Object& holder) { Ui::RectOf(holder).SetSizeDelta({300, 300}); }}),
    [](const ::testing::TestParamInfo<TextChangeCase>& info) { return std::string(info.param.name); });

TEST(UiRuntimeState, EachRuntimeHasItsOwnEventSystemCanvasesAndTextCache) {
    // Two runtimes one after the other (a test after a test, a tool after a test), the second in the
    // first one's place and without a reset in between: the second is installed afresh, lists only its
    // own canvases and starts with an empty text cache.
    for (int round = 0; round < 2; ++round) {
        // Lives for one round: it is destroyed at the end of the loop body, before the next round
        // builds its own.
        Runtime runtime;
        // Input is reset by hand in each round and once more after the loop; the checks below
        // cover the event system, the canvases and the text cache.
        Input::Reset();
        Input::SetWindowSize(540, 960);
        std::vector<SDL_Event> pending;
        // The hook holds pending by reference, so events queued later in the round are still
        // delivered when RunFrame runs the input stage.
        runtime.AddFrameHook(FrameStage::Input, [&pending](float) {
            Input::BeginFrame();
            for (const SDL_Event& e : pending) Input::HandleEvent(e);
            pending.clear();
        });
        EventSystem::Install(runtime);
        EXPECT_TRUE(Canvas::InDrawingOrder().empty()) << "round " << round;
        EXPECT_EQ(EventSystem::LastPressTarget(), nullptr) << "round " << round;
        EXPECT_EQ(TextCache::Rasterisations(), 0u) << "round " << round;

        Object& canvas = Ui::CreateCanvas("Canvas");
        Object& ok = Ui::AddNode(canvas, "Ok", {0.5f, 0.5f}, {300, 150});
        Ui::AddImage(ok, Color::White());
        int clicks = 0;
        Ui::AddButton(ok, [&clicks] { ++clicks; });
        TextKey key;
        key.pixelSize = 20;
        key.text = "Ok";
        EXPECT_NE(TextCache::Get(key), nullptr);
        EXPECT_EQ(TextCache::Rasterisations(), 1u) << "round " << round;
        // Press and release arrive in the same frame at (270, 480), the middle of the 540 x 960
        // window and so of the button. Together they must count as exactly one click.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = 270;
            e.button.y = 480;
            pending.push_back(e);
        }
        runtime.RunFrame(1.0f / 60);
        EXPECT_EQ(clicks, 1) << "round " << round;
        // This target belongs to the current round's runtime; the null check at the start of the
        // next round shows that it is not carried over.
        EXPECT_EQ(EventSystem::LastPressTarget(), &ok) << "round " << round;
        EXPECT_EQ(Canvas::InDrawingOrder().size(), 1u) << "round " << round;
    }
    Input::Reset();
}

}  // namespace
}  // namespace Engine
