// Tweens on scene objects: transform tweens, targets that die, the default runner inside a Runtime, and
// awaiting tweens from coroutines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tasks/task.h"
#include "engine/tween/await_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

// A target that is not a transform, with a plain number to animate.
class Tint : public Component {
public:
    float value = 0;
};

// Most tests advance the fixture's own runner by hand, while the default runner moves with the
// runtime's frames. The test object belongs to the runtime.
class TweenTargetTest : public ::testing::Test {
protected:
    TweenTargetTest() {
        RuntimeOptions options;
        // Lets the half-second frames used below count in full.
        options.maxFrameSeconds = 1;
        runtime = std::make_unique<Runtime>(options);
        object = Object::Create("actor");
    }
    ~TweenTargetTest() override {
        // A test's local variables are gone by now, yet tweens left on either runner may still
        // refer to them, so both runners are emptied.
        runner.DropAll();
        runtime.reset();
        TweenRunner::Default().DropAll();
    }

    Transform& T() { return object->GetTransform(); }

    std::unique_ptr<Runtime> runtime;
    TweenRunner runner;
    // Not owned. Tests that destroy the object must not use it, or T(), once it has been freed.
    Object* object = nullptr;
};

void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(TweenTargetTest, MovesLocallyAndInTheWorld) {
    Object* parent = Object::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    object->SetParent(parent, false);
    T().SetLocalPosition({0, 0, 3});

    Tween::MoveLocal(T(), Vec2{2, 4}, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(0.5f);
    ExpectVec(T().LocalPosition(), {1, 2, 3});  // the 2D move keeps z
    runner.Update(0.5f);
    runner.KillAll();

    Tween::Move(T(), Vec3{20, 0, 0}, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(1);
    // The parent stands at x = 10, so world x 20 is local x 10.
    ExpectVec(T().Position(), {20, 0, 0});
    ExpectVec(T().LocalPosition(), {10, 0, 0});

    // Two tweens drive the same transform at once. Each may write only its own axis, or the later
    // one would undo the other.
    Tween::MoveLocalY(T(), -0.6f, 1).SetEase(Ease::Linear).SetRunner(runner);
    Tween::MoveX(T(), 12, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(1);
    ExpectVec(T().Position(), {12, -0.6f, 0});
}

TEST_F(TweenTargetTest, RelativeMovesAddToWhereTheObjectIs) {
    // The swipe hand: by d, then back by -d.
    T().SetLocalPosition({1, 1, 0});
    // Each relative move takes its base when it starts. The second begins at y = 4, where the
    // first ended, and so returns to 1.
    Sequence::Create()
        .Append(Tween::MoveLocal(T(), Vec3{0, 3, 0}, 1).SetEase(Ease::Linear).SetRelative())
        .Append(Tween::MoveLocal(T(), Vec3{0, -3, 0}, 0.1f).SetEase(Ease::Linear).SetRelative())
        .SetRunner(runner);
    runner.Update(1);
    ExpectVec(T().LocalPosition(), {1, 4, 0});
    runner.Update(0.1f);
    ExpectVec(T().LocalPosition(), {1, 1, 0});
}

TEST_F(TweenTargetTest, ScalesAndRotates) {
    T().SetLocalScale({0, 0, 0});
    Tween::Scale(T(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetRunner(runner);
    // OutBack goes past 1 on its way, but the last update must land on the target.
    runner.Update(0.3f);
    ExpectVec(T().LocalScale(), {1, 1, 1});

    T().SetLocalEulerAngles({5, 6, 10});
    Tween::RotateZ(T(), 370, 1).SetEase(Ease::Linear).SetRunner(runner);
    // Halfway from 10 to 370 is 190. The full turn is kept as a number instead of being reduced to
    // 10.
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalRotationZ(), 190);  // numeric, no wrapping
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalRotationZ(), 370);
    EXPECT_EQ(T().LocalEulerAngles().x, 5);
}

TEST_F(TweenTargetTest, AddedRotationKeepsOtherChanges) {
    // The lucky wheel: turned by 1800 - angle on top of its present rotation.
    T().SetLocalRotationZ(30);
    Tween::AddRotationZ(T(), 90, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalRotationZ(), 75);
    // An outside change in the middle of the tween: 75 + 100 = 175. The tween adds only its
    // remaining 45 to reach 220; one that wrote absolute angles would end at 120.
    T().SetLocalRotationZ(T().LocalRotationZ() + 100);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalRotationZ(), 220);
}

struct JumpCase {
    int count;
    float at;
    Vec3 expected;
};

class JumpTest : public TweenTargetTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, ArcsAndLandsOnTheTarget) {
    const JumpCase& c = GetParam();
    // Height 2, the given number of hops, one second in total, so the time of a case is also its
    // progress.
    Tween::JumpLocal(T(), {4, 0, 0}, 2, c.count, 1).SetEase(Ease::Linear).SetRunner(runner);
    runner.Update(c.at);
    ExpectVec(T().LocalPosition(), c.expected);
}

// Each hop is a parabola, 4p(1 - p) times the height: a quarter into a single hop, 2 x 4 x 0.25 x
// 0.75 = 1.5. With two hops, a quarter of the time is the first peak and half is the landing
// between them.
INSTANTIATE_TEST_SUITE_P(Hops, JumpTest,
                         ::testing::Values(JumpCase{1, 0.5f, {2, 2, 0}}, JumpCase{1, 0.25f, {1, 1.5f, 0}},
                                           JumpCase{2, 0.25f, {1, 2, 0}}, JumpCase{2, 0.5f, {2, 0, 0}},
                                           JumpCase{1, 1, {4, 0, 0}}, JumpCase{3, 1, {4, 0, 0}}));

TEST_F(TweenTargetTest, TheChestJumpsInWhileScalingUp) {
    // Remember p, move to p + (-250, -100), scale zero, jump back to p (height 50, one hop) while scaling.
    Vec3 p{10, 20, 0};
    T().SetLocalPosition(p + Vec3{-250, -100, 0});
    T().SetLocalScale({0, 0, 0});
    bool pulsing = false;
    Tween::JumpLocal(T(), p, 50, 1, 0.5f).SetRunner(runner);
    Tween::Scale(T(), 1.0f, 0.5f).OnComplete([&] { pulsing = true; }).SetRunner(runner);
    // Thirty steps of 1/60 s cover the 0.5 s in frame-sized pieces. Both tweens use the same
    // transform, one its position and the other its scale.
    for (int i = 0; i < 30; ++i) runner.Update(1.0f / 60);
    ExpectVec(T().LocalPosition(), p);
    ExpectVec(T().LocalScale(), {1, 1, 1});
    EXPECT_TRUE(pulsing);
}

TEST_F(TweenTargetTest, ADestroyedTargetKillsItsTweenWithoutCallbacks) {
    bool completed = false, updated = false;
    Tween t = Tween::MoveLocal(T(), Vec3{5, 0, 0}, 1).OnComplete([&] { completed = true; }).SetRunner(runner);
    Task<> done = AwaitCompletion(t);
    runner.Update(0.5f);
    // Set only after the first update, so the flag could be raised only by an update after the
    // target's death.
    t.OnUpdate([&] { updated = true; });
    Object::Destroy(object);
    runtime->RunFrame(0);  // the object is freed at the end of the frame
    runner.Update(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(updated);
    EXPECT_FALSE(completed);
    // The wait ends although OnComplete never ran, so code awaiting a tween is not stuck when its
    // target dies.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTargetTest, APausedTweenOfADestroyedTargetIsKilled) {
    // The dialog transitions wait paused; their dialog may be destroyed before they ever play.
    Tween t = Tween::Scale(T(), 1.0f, 0.3f).Pause().SetRunner(runner);
    Task<> done = AwaitCompletion(t);
    Object::Destroy(object);
    // No frame has run since Destroy, so the object counts as dead before it is freed. A paused
    // tween makes no progress, but its target is still checked.
    runner.Update(0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTargetTest, ATargetDestroyedInsideASequenceStopsTheSequenceAtOnce) {
    std::vector<std::string> log;
    Object* other = Object::Create("other");
    Sequence::Create()
        .Append(Tween::MoveLocalX(other->GetTransform(), 1, 0.5f))
        .AppendCallback([&] { Object::Destroy(object); })
        .Append(Tween::MoveLocalX(T(), 1, 0.5f))
        .AppendCallback([&] { log.push_back("never"); })
        .SetRunner(runner);
    // One update covers the whole second. The target dies in the middle of it, so the runner has
    // to notice before it starts the next move or reaches the last callback.
    runner.Update(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(runner.ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().x, 1);
}

TEST_F(TweenTargetTest, TweensOfAComponentTarget) {
    Tint& tint = object->AddComponent<Tint>();
    Ref<Tint> ref(&tint);
    // The spike tint pulse: 0 -> 1 over 0.5 s after 1 s, back and forth for ever.
    Tween pulse = Tween::To([ref] { return ref->value; }, [ref](float v) { ref->value = v; }, 1.0f, 0.5f)
                      .SetDelay(1)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetTarget(ref)
                      .SetRunner(runner);
    runner.Update(1.5f);
    EXPECT_FLOAT_EQ(tint.value, 1);
    // The tween uses the default ease, so the test checks only that the value has turned back.
    runner.Update(0.25f);
    EXPECT_LT(tint.value, 1);
    // Only the component is destroyed; its object lives on, and the tween must end all the same.
    Object::Destroy(&tint);
    runner.Update(0.1f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTargetTest, ATweenBoundToADeadRefDiesAtOnce) {
    Ref<Object> dead(Object::Create("gone"));
    Object::Destroy(dead.Get());
    float v = 0;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(dead).SetRunner(runner);
    // The target was dead before the tween was made, so the setter is never called and v stays 0.
    runner.Update(0.5f);
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargetTest, KillTweensOfTarget) {
    Tint& tint = object->AddComponent<Tint>();
    Object* other = Object::Create("other");
    bool completed = false;
    Tween::MoveLocalX(T(), 1, 1).SetRunner(runner);
    Tween::Scale(T(), 2.0f, 1).OnComplete([&] { completed = true; });  // on the default runner
    Tween::MoveLocalX(other->GetTransform(), 1, 1).SetRunner(runner);
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(tint).SetRunner(runner);

    // Only this runner is searched, so the scale tween on the default one is not counted. The tint
    // tween is not either: a component is a target of its own, apart from its object.
    EXPECT_EQ(runner.KillTweensOfId(TweenTargetId(*object)), 1);
    // Passing true finishes the tween first, which is why the scale reaches 2 and OnComplete runs.
    EXPECT_EQ(Tween::KillTweensOf(T(), true), 1);  // through its transform, on every runner
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 2);
    EXPECT_EQ(Tween::KillTweensOf(tint), 1);
    EXPECT_EQ(Tween::KillTweensOf(*object), 0);
    // What remains is the move of the other object.
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenTargetTest, TheDefaultRunnerFollowsTheRuntimesFrames) {
    // Without SetRunner the tween goes to the default runner, which RunFrame advances: 0.25 s of
    // 0.5 s is halfway.
    Tween t = Tween::MoveLocalX(T(), 1, 0.5f).SetEase(Ease::Linear);
    runtime->RunFrame(0.25f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 0.5f);
    runtime->RunFrame(0.25f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 1);
    EXPECT_FALSE(t.IsActive());
}

// Runs at once up to the first wait that suspends. The log is passed by pointer and must outlive
// the coroutine.
Task<> WaitForTween(TweenHandle tween, std::vector<std::string>* log) {
    log->push_back("waiting");
    co_await AwaitCompletion(tween);
    log->push_back("resumed");
}

TEST_F(TweenTargetTest, AwaitCompletionResumesRightAfterOnComplete) {
    std::vector<std::string> log;
    Tween t = Tween::MoveLocalX(T(), 1, 0.5f).OnComplete([&] { log.push_back("complete"); }).SetRunner(runner);
    Task<> flow = WaitForTween(t, &log);
    runner.Update(0.25f);
    EXPECT_FALSE(flow.IsCompleted());
    runner.Update(0.25f);
    // The waiting code resumes within the update that finishes the tween, after its OnComplete
    // callback.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "complete", "resumed"}));
    EXPECT_TRUE(flow.IsCompleted());

    // A finished or "none" tween does not suspend.
    log.clear();
    EXPECT_TRUE(WaitForTween(t, &log).IsCompleted());
    EXPECT_TRUE(WaitForTween(Tween{}, &log).IsCompleted());
}

TEST_F(TweenTargetTest, AwaitCompletionEndsWhenTheTweenIsKilled) {
    std::vector<std::string> log;
    Sequence s = Sequence::Create().AppendInterval(5).SetRunner(runner);
    Task<> flow = WaitForTween(s, &log);
    runner.Update(1);
    // The wait ends inside Kill itself, with no further update, long before the five seconds are
    // over.
    s.Kill();
    EXPECT_TRUE(flow.IsCompleted());
}

TEST_F(TweenTargetTest, WhenTheRuntimeEndsDefaultTweensAreDroppedAndTheirWaitsAbandoned) {
    std::vector<std::string> log;
    Tween t = Tween::MoveLocalX(T(), 1, 5);
    runtime->RunFrame(0.1f);  // hooks the default runner into this runtime
    Task<> flow = WaitForTween(t, &log);
    // Dropping is not the same as killing: the waiting coroutine is abandoned and never resumes,
    // so "resumed" does not appear in the log.
    runtime.reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(flow.IsAbandoned());
    EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
    EXPECT_EQ(TweenRunner::Default().ActiveCount(), 0u);

    // A new runtime hooks the default runner again.
    RuntimeOptions options;
    options.maxFrameSeconds = 1;
    runtime = std::make_unique<Runtime>(options);
    float v = 0;
    // This tween is made after the new runtime, and a single frame of 0.5 s must carry it to its
    // end.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
    runtime->RunFrame(0.5f);
    EXPECT_FLOAT_EQ(v, 1);
}

}  // namespace
}  // namespace Engine
