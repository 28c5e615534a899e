// Bodies and colliders skip their pre-step sync while their transform's change count stands still; these
// cases change a transform in every way that must still reach the body at the next step.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/engine/physics/physics_test_support.h"

namespace Engine::Testing {
namespace {

class TransformSyncTest : public PhysicsTest {
protected:
    // A static parent holding a kinematic child body with a unit box, one step taken so all is synced.
    void SetUp() override {
        parent = Static("parent", {0, 0});
        child = Body("child", {2, 0}, RigidbodyType2D::Kinematic, parent);
        Box(child);
        body = child->GetComponent<Rigidbody2D>();
        Step();
    }
    Collider2D* At(Vec2 point) { return Physics2D::OverlapCircle(point, 0.1f); }

    Object* parent = nullptr;
    Object* child = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(TransformSyncTest, MovingOrTurningAnAncestorMovesTheChildsBodyAtTheNextStep) {
    parent->GetTransform().SetPosition({5, 1, 0});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{7, 1}));
    EXPECT_EQ(At({7, 1}), child->GetComponent<Collider2D>());
    EXPECT_EQ(At({2, 0}), nullptr);

    parent->GetTransform().SetLocalRotationZ(90);
    Step();
    EXPECT_NEAR(body->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body->Position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(body->Rotation(), 90.0f, 1e-4f);
}

TEST_F(TransformSyncTest, SettingTheSamePoseTwiceAndMovingBackBetweenStepsAreSeen) {
    child->GetTransform().SetPosition({4, 0, 0});
    child->GetTransform().SetPosition({4, 0, 0});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{4, 0}));
    child->GetTransform().SetPosition({4, 0, 0});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{4, 0}));

    // A teleport through the body writes the transform; moves of the transform after it are still seen.
    body->SetPosition({6, 0});
    Step();
    EXPECT_EQ(child->GetTransform().Position().XY(), (Vec2{6, 0}));
    child->GetTransform().SetPosition({1, 1, 0});
    Step();
    child->GetTransform().SetPosition({-1, 1, 0});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{-1, 1}));
    EXPECT_EQ(At({-1, 1}), child->GetComponent<Collider2D>());
}

TEST_F(TransformSyncTest, ReparentingKeepingTheLocalPoseMovesTheBodyUnderTheNewParent) {
    Object* other = Static("other", {10, 10});
    child->SetParent(other, false);  // local (2, 0) under (10, 10)
    Step();
    EXPECT_EQ(body->Position(), (Vec2{12, 10}));
    other->GetTransform().SetPosition({20, 10, 0});
    parent->GetTransform().SetPosition({-30, 0, 0});  // the old parent no longer carries it
    Step();
    EXPECT_EQ(body->Position(), (Vec2{22, 10}));
}

TEST_F(TransformSyncTest, ChildCollidersAndStaticBodiesFollowAncestorMovesAndScales) {
    // A collider on a grandchild of the body: its shape moves with its own parent.
    Object* arm = Object::Create("arm", child);
    Object* hand = Static("hand", {2, 3}, arm);
    Circle(hand, 0.25f);
    Object* wall = Static("wall", {0, 6}, parent);  // a static body of its own, under the parent
    Box(wall);
    Step();
    EXPECT_EQ(At({2, 3}), hand->GetComponent<Collider2D>());
    EXPECT_EQ(At({0, 6}), wall->GetComponent<Collider2D>());

    arm->GetTransform().SetLocalPosition({0, -6, 0});
    parent->GetTransform().SetPosition({0, 1, 0});
    Step();
    EXPECT_EQ(At({2, 3}), nullptr);
    EXPECT_EQ(At({2, -2}), hand->GetComponent<Collider2D>());
    EXPECT_EQ(At({0, 7}), wall->GetComponent<Collider2D>());

    parent->GetTransform().SetLocalScale({3, 3, 1});  // scales every shape below it
    Step();
    Bounds2D box = wall->GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(box.Size().x, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine::Testing
