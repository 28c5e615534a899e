/*
 * Checks the ribbon that a moving object leaves behind, both as a list of recorded points and as
 * drawn pixels. The fixture starts a green trail at the left with a one-second lifetime, and tests
 * drive it by moving the object and advancing the trail by hand, which records and ages points at
 * known times. Drawing comes last, with a zero step.
 */
#include <gtest/gtest.h>

#include "engine/render/trail_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

class TrailRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Object* o = Object::Create("Trail");
        o->GetTransform().SetPosition({-4, 0, 0});
        trail = &o->AddComponent<TrailRenderer>();
        trail->SetTime(1);
        trail->SetWidth(1);
        trail->SetColor({0, 1, 0, 1});
        trail->SetMinVertexDistance(0.1f);
    }
    // The position is set before advancing, because advancing is what records a point at the
    // object's current place.
    void MoveTo(Vec2 p, float dt = 0.1f) {
        trail->GetTransform().SetPosition({p.x, p.y, 0});
        trail->Advance(dt);
    }
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsFollowTheObjectAndAgeOut) {
    MoveTo({-4, 0});
    MoveTo({-3, 0});
    MoveTo({-3.05f, 0});  // closer than the minimum distance: not recorded
    MoveTo({-2, 0});
    EXPECT_EQ(trail->PointCount(), 3u);
    // The first point is now 0.1 + 0.1 + 0.1 + 0.75 = 1.05 s old and goes; the second is 0.95 s
    // old and stays.
    trail->Advance(0.75f);
    EXPECT_EQ(trail->PointCount(), 2u) << "the first point is over a second old";
    trail->Advance(2);
    EXPECT_EQ(trail->PointCount(), 1u) << "only the point recorded now";
}

TEST_F(TrailRendererTest, RibbonIsDrawnAlongThePath) {
    MoveTo({-4, 0});
    MoveTo({0, 0});
    MoveTo({3, 0});
    Frame(0);
    // The samples lie between recorded points, so they test the joined ribbon and not just its
    // corners.
    EXPECT_TRUE(Near(PixelAt({-3, 0}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({1.5f, 0.3f}), kGreen, 0));
    EXPECT_TRUE(Near(PixelAt({1.5f, 0.7f}), kBlack, 0)) << "width 1: half a unit either side";
    EXPECT_TRUE(Near(PixelAt({-1, 2}), kBlack, 0));
}

TEST_F(TrailRendererTest, EndColourFadesTowardsTheTail) {
    trail->SetColors({0, 1, 0, 1}, {0, 1, 0, 0});
    MoveTo({-4, 0}, 0);
    // At 0.9 s the first point is near the end of its one-second life but still there, so the
    // ribbon has an old end and a fresh one.
    trail->Advance(0.9f);
    MoveTo({4, 0}, 0);
    Frame(0);
    Color32 tail = PixelAt({-3.8f, 0});
    Color32 head = PixelAt({3.8f, 0});
    // Over black, green below 60 means the tail's opacity is under about a quarter.
    EXPECT_LT(tail.g, 60);
    EXPECT_GT(head.g, 230);
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearEmpties) {
    MoveTo({-4, 0});
    MoveTo({-3, 0});
    trail->SetEmitting(false);
    EXPECT_FALSE(trail->Emitting());
    MoveTo({0, 0});
    MoveTo({2, 0});
    // The two moves add only 0.2 s, so the old points neither grow in number nor expire.
    EXPECT_EQ(trail->PointCount(), 2u);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    Frame(0);
    EXPECT_EQ(CountNonBackground(), 0);
    trail->SetEmitting(true);
    MoveTo({2, 0});
    MoveTo({3, 0});
    Frame(0);
    EXPECT_TRUE(Near(PixelAt({2.5f, 0}), kGreen, 0));
    // A point left over at -3 would be joined to the new one at 2 and colour this spot.
    EXPECT_TRUE(Near(PixelAt({-2, 0}), kBlack, 0)) << "nothing of the old ribbon";
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(TrailRendererTest, CloneKeepsSettingsButStartsWithoutPoints) {
    MoveTo({-4, 0});
    MoveTo({0, 0});
    // Differing start and end widths show that both values reach the clone; the lifetime checked
    // below comes from the fixture.
    trail->SetWidths(0.4f, 0.1f);
    TrailRenderer* clone = Object::Instantiate(*trail);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->PointCount(), 0u);
    EXPECT_FLOAT_EQ(clone->Width(), 0.4f);
    EXPECT_FLOAT_EQ(clone->EndWidth(), 0.1f);
    EXPECT_FLOAT_EQ(clone->Time(), 1.0f);
}

}  // namespace
}  // namespace Engine::Testing
