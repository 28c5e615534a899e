/*
 * Checks the full-screen cover that hides a scene change: how it fades, which touches it takes and
 * what becomes of a fade that is interrupted. There is one layer, reached through Instance(), and
 * a new fade replaces the one in progress. The replaced task is abandoned, and a coroutine waiting
 * on it is destroyed without resuming, which the tests observe through a stage counter and a guard
 * object inside the coroutine.
 */
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/style/ui_style.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

// A scene change as the callers write it: fade in, one step, fade out. Records how far it got.
struct Flow {
    // 0 before the start, 1 while fading in, 2 while fading out, 3 at the end.
    int stage = 0;
};

// Reports the end of a coroutine's frame. The destructor runs when the flow finishes and also when
// it is dropped halfway, so the flag has to outlive the flow.
struct StageGuard {
    bool* destroyed;
    ~StageGuard() { *destroyed = true; }
};

// The guard is a local of the coroutine and so lives in its frame. Both pointers refer to
// variables of the test, which must remain valid until the frame is gone.
Engine::Task<> SceneChange(Flow* flow, bool* frameDestroyed) {
    StageGuard guard{frameDestroyed};
    flow->stage = 1;
    co_await TransitionLayer::Instance().FadeIn(0.3f);
    flow->stage = 2;
    co_await TransitionLayer::Instance().FadeOut(0.3f);
    flow->stage = 3;
}

class TransitionLayerTest : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
};

TEST_F(TransitionLayerTest, FirstAccessMakesOneHiddenLayerThatSurvivesSceneLoads) {
    TransitionLayer& layer = TransitionLayer::Instance();
    EXPECT_EQ(&TransitionLayer::Instance(), &layer);
    EXPECT_FLOAT_EQ(layer.CoverAlpha(), 0);
    EXPECT_FALSE(layer.IsCovering());
    EXPECT_TRUE(layer.GetObject().IsDontDestroyOnLoad());
    EXPECT_FALSE(h.IsShown("TransitionLayer/Cover"));
}

// The layer counts as covering from the call on, before any time has passed. The fade of 0.3 s is
// checked halfway at 0.15 s and again at 0.35 s, just past its end.
TEST_F(TransitionLayerTest, FadeInCoversThenFadeOutUncoversAndGoesAway) {
    TransitionLayer& layer = TransitionLayer::Instance();
    Engine::Task<> in = layer.FadeIn(0.3f);
    EXPECT_TRUE(layer.IsCovering());
    h.Advance(0.15);
    EXPECT_GT(layer.CoverAlpha(), 0.3f);
    EXPECT_FALSE(in.IsCompleted());
    h.Advance(0.2);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_FLOAT_EQ(layer.CoverAlpha(), 1);
    Engine::Task<> out = layer.FadeOut(0.3f);
    h.Advance(0.35);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FLOAT_EQ(layer.CoverAlpha(), 0);
    EXPECT_FALSE(layer.IsCovering());
}

TEST_F(TransitionLayerTest, TheCoverTakesEveryTouchWhileActiveAndNoneAfterwards) {
    int clicks = 0;
    Engine::Object& button = Engine::Ui::AddNode(rig.canvasObject, "Play", {0.5f, 0.5f}, {400, 200});
    Engine::Ui::AddImage(button, Engine::Color::White());
    Engine::Ui::AddButton(button, [&] { ++clicks; });
    TransitionLayer& layer = TransitionLayer::Instance();
    // The returned task is not kept; the fade runs on without it.
    layer.FadeIn(0.3f);
    h.Advance(0.1);
    auto covered = h.Tap("Canvas/Play");
    EXPECT_FALSE(covered);
    // A failed tap says what stood in the way, so this confirms that it was the cover and not
    // something else.
    EXPECT_NE(std::string(covered.message()).find("TransitionLayer/Cover"), std::string::npos) << covered.message();
    layer.FadeOut(0.3f);
    h.Advance(0.35);
    EXPECT_TRUE(h.Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TransitionLayerTest, ASecondFadeInReplacesTheFirstWhoseFlowStopsAndIsReleased) {
    Flow first;
    bool firstReleased = false;
    Engine::Task<> a = SceneChange(&first, &firstReleased);
    h.Advance(0.1);
    Engine::Task<> second = TransitionLayer::Instance().FadeIn(0.3f);
    // The first flow's fade was replaced: the flow went no further and its frame is gone.
    EXPECT_EQ(first.stage, 1);
    EXPECT_TRUE(firstReleased);
    EXPECT_TRUE(a.IsAbandoned());
    // By now 0.3 s have passed since the first fade began, but only 0.2 s since the second. The
    // second is still running, so its time counts from its own call; it ends by 0.32 s.
    h.Advance(0.2);
    EXPECT_FALSE(second.IsCompleted());
    h.Advance(0.12);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(TransitionLayer::Instance().CoverAlpha(), 1);
    // Time enough for the first flow to go on if anything still held it.
    h.Advance(1);
    EXPECT_EQ(first.stage, 1);
}

TEST_F(TransitionLayerTest, FadeOutHalfwayThroughFadeInTurnsBackFromWhereTheCoverStands) {
    TransitionLayer& layer = TransitionLayer::Instance();
    Engine::Task<> in = layer.FadeIn(0.3f);
    h.Advance(0.1);
    float reached = layer.CoverAlpha();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.9f);
    Engine::Task<> out = layer.FadeOut(0.3f);
    h.Frame();
    // One frame after turning back the cover is no darker than before and still clearly visible,
    // so it neither jumped to full cover nor vanished at once.
    EXPECT_LE(layer.CoverAlpha(), reached);
    EXPECT_GT(layer.CoverAlpha(), 0.1f);
    h.Advance(0.35);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FALSE(in.IsCompleted());
    EXPECT_TRUE(in.IsAbandoned());
    EXPECT_FALSE(layer.IsCovering());
}

// There is nothing to uncover, so the cover must not be switched on for the length of the fade,
// when it would take touches. The task still completes, so a flow waiting for it goes on.
TEST_F(TransitionLayerTest, FadeOutOnAHiddenCoverKeepsItInactiveAndCompletes) {
    TransitionLayer& layer = TransitionLayer::Instance();
    Engine::Task<> out = layer.FadeOut(0.3f);
    EXPECT_FALSE(layer.IsCovering());
    h.Advance(0.15);
    EXPECT_FALSE(layer.IsCovering());
    h.Advance(0.2);
    EXPECT_TRUE(out.IsCompleted());
}

TEST_F(TransitionLayerTest, AWholeSceneChangeRunsToItsEnd) {
    Flow flow;
    bool released = false;
    Engine::Task<> t = SceneChange(&flow, &released);
    // The two fades take 0.6 s together, which leaves room within the limit of one second.
    EXPECT_TRUE(h.AdvanceUntil([&] { return t.IsCompleted(); }, 1.0));
    EXPECT_EQ(flow.stage, 3);
}

TEST_F(TransitionLayerTest, DestroyingTheLayerEndsItsPendingFadeAndTheNextAccessMakesANewOne) {
    Flow flow;
    bool released = false;
    Engine::Task<> t = SceneChange(&flow, &released);
    // The flow has already reached its first fade, so this is the layer that its wait depends on.
    // The pointer must not be used after the frame below, when the object is gone.
    TransitionLayer* old = &TransitionLayer::Instance();
    Engine::Object::Destroy(&old->GetObject());
    h.Frame();
    EXPECT_TRUE(released);
    EXPECT_TRUE(t.IsAbandoned());
    TransitionLayer& fresh = TransitionLayer::Instance();
    EXPECT_FALSE(fresh.IsCovering());
}

TEST_F(TransitionLayerTest, ScreenshotHalfwayShowsTheSceneHalfCovered) {
    Engine::Ui::AddImage(Engine::Ui::AddNode(rig.canvasObject, "Back"), Engine::Color::White());
    TransitionLayer& layer = TransitionLayer::Instance();
    layer.FadeIn(0.3f);
    // Stops at the first frame at or past one half. The exact value depends on the frame step, so
    // it is read back and not assumed to be 0.5.
    h.AdvanceUntil([&] { return layer.CoverAlpha() >= 0.5f; }, 1.0);
    float alpha = layer.CoverAlpha();
    Engine::Color32 p = h.PixelAt(270, 480);
    // White under the cover colour at `alpha`.
    float expected = 255 * (1 - alpha) + 255 * UiStyle::kCover.r * alpha;
    EXPECT_NEAR(p.r, expected, 6);
    EXPECT_GT(p.r, 60);
    EXPECT_LT(p.r, 200);
}

}  // namespace
}  // namespace Ruskel
