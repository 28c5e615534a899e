/*
 * Steps an animator through a small state machine and checks which state is current and which
 * sprite the renderer on the same object shows. The AnimatorTest cases begin with the machine
 * built in SetUp, set parameters by name or by hash, and then let time pass, since that is where a
 * transition is expected to be taken. Most call Advance with a chosen step; one runs whole runtime
 * frames and reads the drawn pixel, and another clones the object to check that the copy has a
 * state and parameters of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

Sprite Colour(Color32 c) { return Sprite::FromImage(Image::Create(10, 10, c), 10.0f); }

class AnimatorTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        red = Colour(kRed);
        green = Colour(kGreen);
        blue = Colour(kBlue);
        white = Colour(kWhite);
        Object* o = Object::Create("Animated");
        // The animator is never handed this renderer; the cases rely on it changing the sprite of
        // the one on its own object.
        renderer = &o->AddComponent<SpriteRenderer>();
        animator = &o->AddComponent<Animator>();
        // The number is a frame rate and the flag tells whether the state loops. At 10 a frame
        // lasts 0.1 s, so "fire" alternates green and blue every tenth of a second, while "burst"
        // stays on blue after its second frame.
        animator->AddState({"idle", {red}, 1, true});
        animator->AddState({"fire", {green, blue}, 10, true});
        animator->AddState({"burst", {white, blue}, 10, false});
        animator->AddTransition({"idle", "fire", {{"fire", AnimatorCondition::Kind::IsTrue}}});
        animator->AddTransition({"fire", "idle", {{"fire", AnimatorCondition::Kind::IsFalse}}});
        // An empty source name lets the transition start from whichever state is current.
        animator->AddTransition({"", "burst", {{"pop", AnimatorCondition::Kind::Trigger}}});
        animator->AddTransition({"burst", "idle", {{"done", AnimatorCondition::Kind::Trigger}}});
        // Rebind and a clone are later expected to come back to this state.
        animator->Play("idle");
    }
    Sprite red, green, blue, white;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolParameterSwitchesStatesAndFrames) {
    animator->Advance(0.05f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(renderer->GetSprite(), red);
    animator->SetBool("fire", true);
    // Long enough to take the transition, yet short against the 0.1 s frame, so the first frame is
    // still showing.
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "fire");
    EXPECT_EQ(renderer->GetSprite(), green);
    animator->Advance(0.1f);
    EXPECT_EQ(renderer->GetSprite(), blue);
    animator->Advance(0.1f);
    EXPECT_EQ(renderer->GetSprite(), green) << "loops";
    // Clears by hash what was set by name, so both forms must reach the same parameter.
    animator->SetBool(Animator::StringToHash("fire"), false);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(renderer->GetSprite(), red);
}

TEST_F(AnimatorTest, TriggerFiresOnceFromAnyStateAndIsConsumed) {
    animator->SetTrigger("pop");
    EXPECT_TRUE(animator->IsTriggerSet("pop"));
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "burst");
    EXPECT_EQ(renderer->GetSprite(), white);
    EXPECT_FALSE(animator->IsTriggerSet("pop")) << "consumed by the transition";
    animator->Advance(0.15f);
    EXPECT_EQ(renderer->GetSprite(), blue);
    animator->Advance(1.0f);
    EXPECT_EQ(renderer->GetSprite(), blue) << "a state that does not loop holds its last frame";
    EXPECT_EQ(animator->CurrentState(), "burst") << "an any-state transition does not re-enter its target";
    animator->SetTrigger("done");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
    animator->SetTrigger("done");  // no transition from idle uses it
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_TRUE(animator->IsTriggerSet("done"));
    // Clears the trigger without any transition having used it.
    animator->ResetTrigger("done");
    EXPECT_FALSE(animator->IsTriggerSet("done"));
}

TEST_F(AnimatorTest, RuntimeUpdatesDriveTheAnimatorAndTheFrameIsDrawn) {
    animator->SetBool("fire", true);
    Frame();  // Start + first update
    EXPECT_EQ(animator->CurrentState(), "fire");
    EXPECT_TRUE(Near(PixelAt({0, 0}), kGreen, 0));
    // Six steps of 1/60 s add up to 0.1 s, one frame of "fire", so green gives way to blue; green
    // would return only at 0.2 s.
    for (int i = 0; i < 6; ++i) Frame(1.0f / 60);
    EXPECT_TRUE(Near(PixelAt({0, 0}), kBlue, 0));
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndClearsParameters) {
    animator->SetBool("fire", true);
    animator->Advance(0.01f);
    animator->Rebind();
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FALSE(animator->GetBool("fire"));
    // Had "fire" survived Rebind as true, this step would leave "idle" again.
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST(AnimatorHash, EqualNamesHashEqual) {
    // The second name is put together at run time, so the hash must depend on the characters and
    // not on where they are stored.
    EXPECT_EQ(Animator::StringToHash("fire"), Animator::StringToHash(std::string("fi") + "re"));
    EXPECT_NE(Animator::StringToHash("fire"), Animator::StringToHash("Fire"));
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(AnimatorTest, CloneStartsInTheDefaultStateWithTheSameMachine) {
    // Moves the original off its default state first; otherwise a clone that copied the current
    // state would look the same as one that starts afresh.
    animator->SetBool("fire", true);
    animator->Advance(0.01f);
    ASSERT_EQ(animator->CurrentState(), "fire");
    Object* copy = Object::Instantiate(animator->GetObject());
    Animator* clone = copy->GetComponent<Animator>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->CurrentState(), "idle");
    EXPECT_FALSE(clone->GetBool("fire"));
    // The original shows green here, so red can't be a leftover of its sprite: the clone has set
    // it before any Advance.
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->GetSprite(), red) << "shows its first frame on Awake";
    clone->SetTrigger("pop");
    clone->Advance(0.01f);
    EXPECT_EQ(clone->CurrentState(), "burst");
    EXPECT_EQ(animator->CurrentState(), "fire") << "the original is untouched";
}

}  // namespace
}  // namespace Engine::Testing
