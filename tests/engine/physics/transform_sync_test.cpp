// Bodies and colliders skip their pre-step sync while their transform's change count stands still; these
// cases change a transform in every way that must still reach the body at the next step.
#include <functional>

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

// A static body is looked at before a step only when something moved it: every way of moving one is seen.
TEST_F(TransformSyncTest, StaticBodiesAreSeenAfterEveryKindOfMove) {
    Object* post = Body("post", {10, 0}, RigidbodyType2D::Static);
    Object* arm = Object::Create("arm", post);
    Object* tip = Static("tip", {0, 0}, arm);  // a child collider of the post's body, 2 above it
    tip->GetTransform().SetLocalPosition({0, 2, 0});
    Box(post);
    Circle(tip, 0.25f);
    Object* loose = Static("loose", {-10, 0});  // a static body of its own
    Circle(loose, 0.25f);
    Step(3);
    struct Case {
        const char* name;
        std::function<void()> move;
        Vec2 postAt, tipAt, looseAt;
    };
    const Case cases[] = {
        {"the body's transform", [&] { post->GetTransform().SetPosition({11, 0, 0}); }, {11, 0}, {11, 2}, {-10, 0}},
        {"a child collider's parent", [&] { arm->GetTransform().SetLocalPosition({0, 1, 0}); }, {11, 0}, {11, 3}, {-10, 0}},
        {"the body through its component", [&] { post->GetComponent<Rigidbody2D>()->SetPosition({12, 0}); }, {12, 0}, {12, 3}, {-10, 0}},
        {"an own static body", [&] { loose->GetTransform().SetPosition({-11, 0, 0}); }, {12, 0}, {12, 3}, {-11, 0}},
        {"re-parented under the post", [&] { loose->SetParent(post, false); }, {12, 0}, {12, 3}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.move();
        Step();
        EXPECT_EQ(At(c.postAt), post->GetComponent<Collider2D>());
        EXPECT_EQ(At(c.tipAt), tip->GetComponent<Collider2D>());
        EXPECT_EQ(At(c.looseAt), loose->GetComponent<Collider2D>());
    }
}

// A collider on its body's own object is seen through the body's link alone; one on another object
// listens itself. Each case moves the post after its collider changed bodies.
TEST_F(TransformSyncTest, AStaticColliderFollowsItsTransformWhicheverBodyItSitsOn) {
    Object* post = Static("post", {10, 0});
    CircleCollider2D& circle = Circle(post, 0.25f);  // on a static body of its own
    Object* holder = Body("holder", {-10, 0}, RigidbodyType2D::Static);
    Step();
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec2 moveTo;
    };
    Rigidbody2D* added = nullptr;
    const Case cases[] = {
        {"its own body", [] {}, {11, 0}},
        {"a body added to its object", [&] { added = &post->AddComponent<Rigidbody2D>(RigidbodyType2D::Static); }, {12, 0}},
        {"its own body again, the added one gone", [&] { Object::DestroyImmediate(added); }, {13, 0}},
        {"a body on its new parent", [&] { post->SetParent(holder, true); }, {14, 0}},
        {"its own body again, out of the parent", [&] { post->SetParent(nullptr, true); }, {15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Step();
        post->GetTransform().SetPosition({c.moveTo.x, c.moveTo.y, 0});
        Step();
        EXPECT_EQ(At(c.moveTo), &circle);
        EXPECT_EQ(At({c.moveTo.x - 1, 0}), nullptr);
    }
}

// A moving body listens to no transform (it is read at every step); turned static it must listen again,
// and turned back it is read at every step once more.
TEST_F(TransformSyncTest, ABodyTurnedStaticIsStillSeenAfterMovesAndTurnedBackToo) {
    Object* arm = Object::Create("arm", child);
    Object* tip = Static("tip", {0, 0}, arm);  // a child collider of the child's body, 2 above it
    tip->GetTransform().SetLocalPosition({0, 2, 0});
    Circle(tip, 0.25f);
    Step();
    body->SetBodyType(RigidbodyType2D::Static);
    Step();
    struct Case {
        const char* name;
        std::function<void()> move;
        Vec2 bodyAt, tipAt;
    };
    const Case cases[] = {
        {"static: the body's transform", [&] { child->GetTransform().SetPosition({3, 0, 0}); }, {3, 0}, {3, 2}},
        {"static: a child collider's parent", [&] { arm->GetTransform().SetLocalPosition({0, 1, 0}); }, {3, 0}, {3, 3}},
        {"static: an ancestor", [&] { parent->GetTransform().SetPosition({0, 1, 0}); }, {3, 1}, {3, 4}},
        {"kinematic again: the body's transform",
         [&] {
             body->SetBodyType(RigidbodyType2D::Kinematic);
             child->GetTransform().SetPosition({5, 1, 0});
         },
         {5, 1}, {5, 4}},
        {"static again: a child collider's parent",
         [&] {
             body->SetBodyType(RigidbodyType2D::Static);
             arm->GetTransform().SetLocalPosition({0, -1, 0});
         },
         {5, 1}, {5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.move();
        Step();
        EXPECT_EQ(At(c.bodyAt), child->GetComponent<Collider2D>());
        EXPECT_EQ(At(c.tipAt), tip->GetComponent<Collider2D>());
    }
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
