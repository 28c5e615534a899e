/*
 * Checks raycasts, linecasts and circle overlaps against a fixed row of boxes, then the layer
 * matrix that decides which colliders touch. The fixture's caster and boxes lie on the x axis, so
 * expected distances, points and fractions follow from the box faces at x = 1.5, 3.5 and 5.5.
 * Buffer queries fill a caller's array and answer how many entries they wrote; the tests read just
 * that many. Layer settings are global to Physics2D, so they are reset around each test, by the
 * fixture or by the test itself.
 */
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A caster circle at the origin and unit boxes at x = 2, 4, 6 on layers 1, 2, 1.
class QueriesTest : public PhysicsTest {
protected:
    QueriesTest() {
        caster = Body("caster", {0, 0}, RigidbodyType2D::Kinematic);
        casterCollider = &Circle(caster, 0.4f);
        for (int i = 0; i < 3; ++i) {
            // Centres fall at x = 2, 4 and 6, so the unit boxes span 1.5 to 2.5, 3.5 to 4.5 and
            // 5.5 to 6.5.
            Object* o = Static("box" + std::to_string(i), {2.0f * static_cast<float>(i + 1), 0});
            boxes[i] = &Box(o);
            boxes[i]->SetLayer(i == 1 ? 2 : 1);
        }
        Step();
    }
    // Keeps the order of the hits, so callers can check nearest first. It dereferences every
    // collider, so pass the filled part of a buffer only.
    static std::vector<std::string> Names(std::span<const RaycastHit2D> hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->GetObject().Name());
        return out;
    }

    Object* caster;
    CircleCollider2D* casterCollider;
    std::array<BoxCollider2D*, 3> boxes{};
};

// One cast along +x from the caster: its length, the layers it may hit (bit n stands for layer n)
// and the names expected, nearest first.
struct CastCase {
    const char* name;
    float distance;
    int mask;
    std::vector<std::string> hits;
    friend void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }
};

class ColliderCastTest : public QueriesTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(ColliderCastTest, SkipsItselfRespectsTheMaskAndAnswersNearestFirst) {
    std::array<RaycastHit2D, 8> hits;
    int n = casterCollider->Raycast({1, 0}, hits, GetParam().distance, GetParam().mask);
    EXPECT_THAT(Names(std::span(hits.data(), static_cast<std::size_t>(n))), ElementsAreArray(GetParam().hits));
}

// A one-hit buffer (Box2D then stops the ray at each hit) answers the first hit of the full cast.
TEST_P(ColliderCastTest, AOneHitBufferAnswersTheNearestHitOfTheFullCast) {
    std::array<RaycastHit2D, 8> all;
    std::array<RaycastHit2D, 1> one;
    int n = casterCollider->Raycast({1, 0}, all, GetParam().distance, GetParam().mask);
    int m = casterCollider->Raycast({1, 0}, one, GetParam().distance, GetParam().mask);
    // Fatal on purpose: the comparisons below read entry 0 of both buffers, which means something
    // only when each cast filled it.
    ASSERT_EQ(m, n > 0 ? 1 : 0);
    if (m == 0) return;
    EXPECT_EQ(one[0].collider, all[0].collider);
    EXPECT_EQ(one[0].distance, all[0].distance);
    EXPECT_EQ(one[0].point, all[0].point);
    EXPECT_EQ(one[0].normal, all[0].normal);
    EXPECT_EQ(one[0].fraction, all[0].fraction);
}

// Lengths count from the caster's centre, not its rim: 5.0 passes the faces at 1.5 and 3.5 but
// stops before 5.5, and 1.4 stops before the first. A mask of 0 matches no layer.
INSTANTIATE_TEST_SUITE_P(Table, ColliderCastTest,
                         ::testing::Values(CastCase{"Unlimited", Physics2D::Infinity, Physics2D::AllLayers, {"box0", "box1", "box2"}},
                                           CastCase{"LayerTwoOnly", Physics2D::Infinity, 1 << 2, {"box1"}},
                                           CastCase{"LayerOneOnly", Physics2D::Infinity, 1 << 1, {"box0", "box2"}},
                                           CastCase{"ShortOfTheThird", 5.0f, Physics2D::AllLayers, {"box0", "box1"}},
                                           CastCase{"ShortOfAll", 1.4f, Physics2D::AllLayers, {}},
                                           CastCase{"NoLayer", Physics2D::Infinity, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, AHitCarriesPointNormalDistanceAndFraction) {
    std::array<RaycastHit2D, 1> hits;
    ASSERT_EQ(casterCollider->Raycast({1, 0}, hits, 10.0f), 1);  // the buffer holds the nearest only
    EXPECT_EQ(hits[0].collider, boxes[0]);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[0].point.y, 0.0f, 1e-6f);
    EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
    // The hit distance over the cast length: 1.5 / 10.
    EXPECT_NEAR(hits[0].fraction, 0.15f, 1e-6f);

    // An unlimited cast measures far hits as precisely as near ones.
    Object* far = Static("far", {0, 5000.5f});
    Box(far);
    Step();
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_EQ(hit.collider, far->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.distance, 5000.0f, 1e-3f);
    // An unlimited cast has no finite length to take a share of, so the fraction reads 0.
    EXPECT_EQ(hit.fraction, 0.0f);
}

TEST_F(QueriesTest, ARayStartingInsideAShapeDoesNotReportIt) {
    // From inside the caster: the caster is not reported, the first box is.
    RaycastHit2D hit = Physics2D::Raycast({0.1f, 0}, {1, 0});
    EXPECT_EQ(hit.collider, boxes[0]);
    // From inside the first box: the second box is the nearest hit.
    hit = Physics2D::Raycast({2.1f, 0}, {1, 0});
    EXPECT_EQ(hit.collider, boxes[1]);
    // A circle too.
    hit = Physics2D::Raycast({0, 0}, {-1, 0});
    // The ray leaves the caster's centre to the left, where nothing else stands, so an empty hit
    // proves the caster was left out.
    EXPECT_FALSE(hit);
}

TEST_F(QueriesTest, DisabledCollidersAreInvisibleToQueries) {
    // No step is taken between the toggles and the queries: enabling and disabling must show at
    // once.
    boxes[0]->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider, boxes[1]);
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.2f), nullptr);
    boxes[0]->SetEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider, boxes[0]);
}

// RaycastMayReach may answer true for a ray that misses, never false for one that hits: swept round the
// caster in every direction and at several lengths, each cast that hits a collider of the target (a
// turned box on the body, a circle on a child, on a layer the cast's mask may leave out) was answered
// true; directions far from the target are answered false.
TEST_F(QueriesTest, RaycastMayReachIsFalseOnlyWhenNoCastCanHitTheTarget) {
    Object* target = Body("target", {5, 3}, RigidbodyType2D::Dynamic);
    target->GetTransform().SetRotationZ(30);
    Box(target, {1.5f, 0.5f}).SetLayer(3);
    // The child has no body of its own, so its collider attaches to the target's body and counts
    // as part of the target.
    Object* child = Static("child", {5, 5}, target);
    Circle(child, 0.45f, true);
    Step();
    const Rigidbody2D& body = *target->GetComponent<Rigidbody2D>();

    std::array<RaycastHit2D, 8> hits;
    int hitting = 0, ruledOut = 0;
    // The box's near face is about 5.08 from the caster and the child circle's rim about 6.62. So
    // 5 reaches neither, 6 reaches the box alone, and 100 and infinity reach both.
    for (float distance : {std::numeric_limits<float>::infinity(), 5.0f, 6.0f, 100.0f}) {
        for (int tenth = 0; tenth < 3600; ++tenth) {
            const float radians = static_cast<float>(tenth) * 0.1f * 3.14159265f / 180.0f;
            const Vec2 direction{std::cos(radians), std::sin(radians)};
            const int n = casterCollider->Raycast(direction, hits, distance);
            bool hitsTarget = false;
            // Compares bodies, not colliders, so the box and the child's circle both count. Eight
            // slots hold every possible hit, as the scene has five colliders besides the caster.
            for (int i = 0; i < n; ++i) hitsTarget = hitsTarget || hits[i].collider->AttachedRigidbody() == &body;
            const bool may = casterCollider->RaycastMayReach(direction, body, distance);
            // The check runs one way: a true answer for a ray that misses is allowed and is merely
            // left out of ruledOut.
            if (hitsTarget) {
                ++hitting;
                EXPECT_TRUE(may) << "direction " << tenth / 10.0f << " distance " << distance;
            }
            if (!may) ++ruledOut;
        }
    }
    // Keeps the sweep from passing emptily: some casts must really hit, and an implementation that
    // answers true every time would rule out none of the 14400.
    EXPECT_GT(hitting, 100);
    EXPECT_GT(ruledOut, 10000);

    // Along the box's own row, then with the body disabled (it leaves Box2D's broad phase).
    EXPECT_TRUE(casterCollider->RaycastMayReach({5, 3}, body));
    // The direction is about 5.83 long, yet the limit is plain distance: 3 falls short of the box
    // at 5.08, whereas 3 times the direction would pass it.
    EXPECT_FALSE(casterCollider->RaycastMayReach({5, 3}, body, 3.0f));
    target->GetComponent<Rigidbody2D>()->SetEnabled(false);
    EXPECT_FALSE(casterCollider->RaycastMayReach({5, 3}, body));
}

TEST_F(QueriesTest, LinecastFillsTheBufferNearestFirstAndAnswersTheCount) {
    std::array<RaycastHit2D, 10> big;
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {7, 0}, Physics2D::AllLayers, big), 3);
    EXPECT_THAT(Names(std::span(big.data(), 3)), ElementsAre("box0", "box1", "box2"));
    // The line starts at 0.5, outside the caster's radius of 0.4, and is 6.5 long; the third box's
    // face at 5.5 gives 5 / 6.5, about 0.77.
    EXPECT_NEAR(big[2].fraction, (5.5f - 0.5f) / 6.5f, 1e-5f);

    std::array<RaycastHit2D, 2> small;
    // The count is what was written, not what was crossed: three boxes lie on the line but two
    // fit.
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {7, 0}, Physics2D::AllLayers, small), 2);
    EXPECT_THAT(Names(small), ElementsAre("box0", "box1"));

    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {3.2f, 0}, Physics2D::AllLayers, big), 1);
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {7, 0}, 1 << 2, big), 1);
    EXPECT_EQ(big[0].collider, boxes[1]);
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {0.5f, 0}, Physics2D::AllLayers, big), 0);

    // Run backwards, the line meets the last box first, on its right face at x = 6.5, hence the
    // normal (1, 0).
    RaycastHit2D nearest = Physics2D::Linecast({7, 0}, {0.5f, 0});
    EXPECT_EQ(nearest.collider, boxes[2]);
    EXPECT_EQ(nearest.normal, (Vec2{1, 0}));
}

TEST_F(QueriesTest, OverlapCircleFindsOverlappingShapesOnTheMaskedLayers) {
    std::array<Collider2D*, 4> found{};
    auto names = [&](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(found[static_cast<std::size_t>(i)]->GetObject().Name());
        return out;
    };
    // Radius 0.6 around x = 3 spans 2.4 to 3.6 and reaches past the faces at 2.5 and 3.5; radius
    // 0.3 spans 2.7 to 3.3 and touches neither. The order of overlaps is left open.
    EXPECT_THAT(names(Physics2D::OverlapCircle({3, 0}, 0.6f, found)), UnorderedElementsAre("box0", "box1"));
    EXPECT_THAT(names(Physics2D::OverlapCircle({3, 0}, 0.6f, found, 1 << 2)), ElementsAre("box1"));
    EXPECT_THAT(names(Physics2D::OverlapCircle({3, 0}, 0.3f, found)), IsEmpty());
    EXPECT_THAT(names(Physics2D::OverlapCircle({3, 0}, 0.6f, std::span(found.data(), 1))), testing::SizeIs(1));
    // The centres are about 0.51 apart, less than the radii's sum of 0.6.
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.1f}, 0.2f), casterCollider);
}

// ---- layers ------------------------------------------------------------------------------------------

TEST(LayerMatrixTest, IsSymmetricAndAnswersMasks) {
    // This test has no fixture to restore the global settings, so it resets them itself, here and
    // near the end.
    Physics2D::ResetSettings();
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(4), -1);
    Physics2D::SetLayerCollision(3, 5, false);
    EXPECT_FALSE(Physics2D::GetLayerCollision(3, 5));
    EXPECT_FALSE(Physics2D::GetLayerCollision(5, 3));
    EXPECT_TRUE(Physics2D::GetLayerCollision(3, 4));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(3), ~(1 << 5));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(5), ~(1 << 3));
    // A layer can be cut off from itself. Bit 31 is the sign bit of the mask, so the result is
    // compared as unsigned.
    Physics2D::SetLayerCollision(31, 31, false);
    EXPECT_EQ(static_cast<unsigned>(Physics2D::GetLayerCollisionMask(31)), 0x7FFFFFFFu);
    Physics2D::SetLayerCollision(5, 3, true);
    EXPECT_TRUE(Physics2D::GetLayerCollision(3, 5));
    for (int bad : {-1, 32}) {
        EXPECT_THROW(Physics2D::GetLayerCollisionMask(bad), std::out_of_range);
        EXPECT_THROW(Physics2D::SetLayerCollision(bad, 0, true), std::out_of_range);
    }
    Physics2D::SetLayerName(8, "Player");
    EXPECT_EQ(Physics2D::NameToLayer("Player"), 8);
    EXPECT_EQ(Physics2D::LayerToName(8), "Player");
    EXPECT_EQ(Physics2D::NameToLayer("Nobody"), -1);
    Physics2D::ResetSettings();
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(31), -1);
    EXPECT_EQ(Physics2D::NameToLayer("Player"), -1);
}

TEST_F(QueriesTest, LayersThatDoNotCollideMakeNoContactsEvenWhenChangedWhileTouching) {
    Object* pad = Static("pad", {0, 10});
    // A trigger does not push the ball out, so the two keep overlapping and the events below come
    // from the matrix changes alone.
    auto& padCollider = Box(pad, {2, 2}, true);
    padCollider.SetLayer(3);
    Object* ball = Body("ball", {0, 10}, RigidbodyType2D::Dynamic);
    auto& ballCollider = Circle(ball, 0.3f);
    ballCollider.SetLayer(5);
    // Only the pad records, so each change yields one event instead of a pair.
    Record(pad);
    Step();
    EXPECT_THAT(Take(), ElementsAre("pad:TriggerEnter:ball"));
    Physics2D::SetLayerCollision(3, 5, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("pad:TriggerExit:ball"));
    Physics2D::SetLayerCollision(3, 5, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("pad:TriggerEnter:ball"));
    EXPECT_THROW(ballCollider.SetLayer(32), std::out_of_range);
}

}  // namespace
}  // namespace Engine::Testing
