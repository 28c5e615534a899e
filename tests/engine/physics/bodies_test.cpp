#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/world_impl.h"
#include "tests/engine/physics/physics_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, TheTransformIsTheTruthAndStepsWriteTheSimulatedPoseBack) {
    Object* o = Body("o", {1, 2}, RigidbodyType2D::Dynamic);
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->Position(), (Vec2{1, 2}));

    body->SetVelocity({6, 0});
    Step(10);
    EXPECT_NEAR(o->GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_EQ(body->Position(), o->GetTransform().Position().XY());

    // Game code moves the transform: the body is teleported there before the next step.
    body->SetVelocity({0, 0});
    o->GetTransform().SetPosition({-5, -5, 3});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{-5, -5}));
    EXPECT_EQ(o->GetTransform().Position().z, 3.0f);  // z is the game's
    EXPECT_EQ(Physics2D::OverlapCircle({-5, -5}, 0.1f), o->GetComponent<Collider2D>());
}

TEST_F(BodiesTest, AnglesStayExactDegreesUnlessTheBodyTurns) {
    Object* o = Body("o", {0, 0}, RigidbodyType2D::Dynamic);
    o->GetComponent<Rigidbody2D>()->SetFixedRotation(false);
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    body->SetRotation(-90);
    body->SetVelocity({1, 1});
    Step(30);
    EXPECT_EQ(body->Rotation(), -90.0f);  // Box2D's radians would read -90.0000025
    EXPECT_EQ(o->GetTransform().LocalRotationZ(), -90.0f);

    // A parented body keeps its world angle exact too.
    Object* parent = Static("parent", {10, 0});
    parent->GetTransform().SetLocalRotationZ(90);
    Object* child = Body("child", {10, 1}, RigidbodyType2D::Dynamic, parent);
    Circle(child, 0.25f);
    auto* childBody = child->GetComponent<Rigidbody2D>();
    childBody->SetRotation(180);
    childBody->SetVelocity({0, 2});
    Step(30);
    EXPECT_EQ(childBody->Rotation(), 180.0f);
    EXPECT_NEAR(childBody->Position().y, 2.0f, 1e-4f);
}

TEST_F(BodiesTest, MovePositionMovesKinematicBodiesExactlyAndRestoresTheirVelocity) {
    Object* o = Body("platform", {0, 0}, RigidbodyType2D::Kinematic);
    Box(o);
    auto* body = o->GetComponent<Rigidbody2D>();
    for (int i = 1; i <= 5; ++i) {
        Vec2 before = body->Position();
        Vec2 target = before + Vec2{0.1f, 0.05f};
        body->MovePosition(target);
        EXPECT_EQ(body->Position(), before);  // nothing happens before the step
        Step();
        EXPECT_EQ(body->Position(), target);
        EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));
    }
    // A teleport after a move request cancels it.
    body->MovePosition({9, 9});
    body->SetPosition({3, 3});
    Step();
    EXPECT_EQ(body->Position(), (Vec2{3, 3}));
}

TEST_F(BodiesTest, MovePositionPushesAndIsBlockedForDynamicBodies) {
    Object* wall = Static("wall", {2, 0});
    Box(wall);
    Object* o = Body("bullet", {0, 0}, RigidbodyType2D::Dynamic);
    Circle(o, 0.25f);
    auto* body = o->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 30; ++i) {
        body->MovePosition(body->Position() + Vec2{0.1f, 0});
        Step();
    }
    EXPECT_NEAR(body->Position().x, 1.5f - 0.25f, 0.02f);  // a solid dynamic body stops at the wall
    EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));
}

TEST_F(BodiesTest, ACollidersWithoutARigidbodyGetsAStaticBodyOfItsOwnUntilOneAppears) {
    Object* o = Static("o", {0, 0});
    Object* child = Static("child", {1, 0}, o);
    auto& box = Box(child);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_EQ(world->BodyCount(), 1);

    auto& body = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    EXPECT_EQ(world->BodyCount(), 1);  // the collider's own body went away
    EXPECT_THAT(body.GetAttachedColliders(), ElementsAre(&box));
    std::array<Collider2D*, 1> first{};
    EXPECT_EQ(body.GetAttachedColliders(first), 1);
    EXPECT_EQ(first[0], &box);

    Object::DestroyImmediate(&body);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_EQ(world->BodyCount(), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.1f), &box);
}

TEST_F(BodiesTest, BoundsFollowTheShapeAtTheTransformsCurrentPose) {
    Object* o = Body("o", {2, 3}, RigidbodyType2D::Kinematic);
    auto& box = Box(o, {2, 1});
    auto& circle = Circle(o, 0.5f);
    circle.SetOffset({1, 0});
    // The shapes as built: Box2D's 0.01 skin around polygons is not part of the bounds.
    Bounds2D b = box.Bounds();
    EXPECT_NEAR(b.min.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.5f, 1e-5f);
    EXPECT_NEAR(b.Size().x, 2.0f, 1e-5f);
    Bounds2D c = circle.Bounds();
    EXPECT_EQ(c.Center(), (Vec2{3, 3}));
    EXPECT_EQ(c.Size(), (Vec2{1, 1}));

    // Turned a quarter and moved (not yet stepped): the bounds already follow.
    o->GetComponent<Rigidbody2D>()->SetRotation(90);
    o->GetTransform().SetPosition({0, 0, 0});
    b = box.Bounds();
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 2.0f, 1e-5f);
    EXPECT_NEAR(circle.Bounds().Center().y, 1.0f, 1e-6f);

    // A scaled object scales its shapes, and a disabled or unattached collider still answers.
    Object* s = Static("s", {0, 0});
    s->GetTransform().SetLocalScale({2, 3, 1});
    auto& scaled = Circle(s, 0.5f);
    EXPECT_NEAR(scaled.Bounds().Size().x, 3.0f, 1e-5f);
    scaled.SetEnabled(false);
    EXPECT_NEAR(scaled.Bounds().Size().y, 3.0f, 1e-5f);
}

TEST_F(BodiesTest, AChildColliderFollowsItsOwnMovesRelativeToItsBody) {
    Object* trap = Body("trap", {0, 0}, RigidbodyType2D::Kinematic);
    Object* spikes = Static("spikes", {0, -0.8f}, trap);
    auto& collider = Box(spikes, {1, 0.2f}, true);
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({0, -0.8f}, 0.05f), &collider);
    spikes->GetTransform().SetLocalPosition({0, 0, 0});  // the spikes pop up
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({0, -0.8f}, 0.05f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.05f), &collider);
    EXPECT_EQ(collider.AttachedRigidbody(), trap->GetComponent<Rigidbody2D>());
    // The body turns: the child turns with it.
    trap->GetComponent<Rigidbody2D>()->SetRotation(90);
    spikes->GetTransform().SetLocalPosition({0, -0.8f, 0});
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0}, 0.05f), &collider);
}

TEST_F(BodiesTest, ADisabledBodyKeepsItsVelocityAndJoinsAgainWhereItsTransformIs) {
    Object* o = Body("o", {0, 0}, RigidbodyType2D::Dynamic);
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    o->SetActive(false);
    EXPECT_FALSE(body->IsSimulated());
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    o->GetTransform().SetPosition({5, 5, 0});  // a pool moves it while it rests
    o->SetActive(true);
    EXPECT_TRUE(body->IsSimulated());
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.1f), o->GetComponent<Collider2D>());
    EXPECT_EQ(body->Velocity(), (Vec2{1, 0}));
}

// A static body that is disabled keeps its shapes in Box2D's broad phase (a level reset disables and enables
// every wall), but is out of every contact and query until it is enabled again, where it may have moved.
TEST_F(BodiesTest, ADisabledStaticBodyIsOutOfContactsAndQueriesButKeepsItsShapesInTheBroadPhase) {
    struct Case {
        const char* name;
        bool wholeObject;  // the object goes inactive (as a pool does), or only the body component
    };
    const Case cases[] = {{"object inactive", true}, {"body disabled", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* wall = Body("wall", {0, 0}, RigidbodyType2D::Static);
        Box(wall, {1, 1}, true);
        Object* mover = Body("mover", {0, 0}, RigidbodyType2D::Dynamic);
        Circle(mover, 0.25f, true).SetLayer(1);  // out of the queries below
        Record(mover);
        Step();
        EXPECT_THAT(Take(), ElementsAre("mover:TriggerEnter:wall"));
        const int proxies = world->Impl().World().GetProxyCount();
        auto* body = wall->GetComponent<Rigidbody2D>();
        auto disable = [&](bool off) {
            if (c.wholeObject)
                wall->SetActive(!off);
            else
                body->SetEnabled(!off);
        };

        disable(true);
        EXPECT_FALSE(body->IsSimulated());
        EXPECT_EQ(world->Impl().World().GetProxyCount(), proxies);
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, 1 << 0), nullptr);
        EXPECT_EQ(Physics2D::Raycast({-3, 0}, {1, 0}, 10, 1 << 0).collider, nullptr);
        Step();
        EXPECT_THAT(Take(), ElementsAre("mover:TriggerExit:wall"));
        Step();
        EXPECT_THAT(Take(), IsEmpty());

        // Enabled again: the contact begins at the next step; disabled and enabled between two steps: nothing.
        disable(false);
        EXPECT_TRUE(body->IsSimulated());
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, 1 << 0), wall->GetComponent<Collider2D>());
        Step();
        EXPECT_THAT(Take(), ElementsAre("mover:TriggerEnter:wall"));
        disable(true);
        disable(false);
        Step();
        EXPECT_THAT(Take(), IsEmpty());

        // Moved while disabled: it comes back where its transform is, and leaves the mover.
        disable(true);
        wall->GetTransform().SetPosition({5, 0, 0});
        disable(false);
        Step();
        EXPECT_THAT(Take(), ElementsAre("mover:TriggerExit:wall"));
        EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f, 1 << 0), wall->GetComponent<Collider2D>());
        EXPECT_EQ(world->Impl().World().GetProxyCount(), proxies);

        Object::DestroyImmediate(wall);
        Object::DestroyImmediate(mover);
        Step();
        Take();
    }
}

TEST_F(BodiesTest, ClonesCarryTheSettingsAndGetBodiesOfTheirOwn) {
    Object* o = Body("o", {0, 0}, RigidbodyType2D::Kinematic);
    auto& box = Box(o, {2, 2}, true);
    box.SetLayer(6);
    Object* copy = Object::Instantiate(*o);
    copy->GetTransform().SetPosition({10, 0, 0});
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    auto* copyBox = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(copyBody, nullptr);
    ASSERT_NE(copyBox, nullptr);
    EXPECT_EQ(copyBody->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(copyBox->IsTrigger());
    EXPECT_EQ(copyBox->Layer(), 6);
    EXPECT_EQ(copyBox->Size(), (Vec2{2, 2}));
    EXPECT_NE(copyBox->Id(), box.Id());
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f), copyBox);
    EXPECT_EQ(world->BodyCount(), 2);
}

TEST_F(BodiesTest, DestroyingTheWorldFirstDetachesItsComponents) {
    Object* a = Body("a", {0, 0}, RigidbodyType2D::Dynamic);
    Circle(a, 0.5f);
    Object* b = Static("b", {0.5f, 0});
    Box(b, {1, 1}, true);
    Record(b);
    Step();
    EXPECT_THAT(Take(), ElementsAre("b:TriggerEnter:a"));
    world.reset();
    EXPECT_FALSE(a->GetComponent<Rigidbody2D>()->IsSimulated());
    EXPECT_EQ(a->GetComponent<Rigidbody2D>()->World(), nullptr);

    // A new world: the components join it when they are enabled again.
    world = std::make_unique<PhysicsWorld2D>();
    a->SetActive(false);
    a->SetActive(true);
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(a->GetComponent<Rigidbody2D>()->World(), world.get());
    Step();
    EXPECT_THAT(Take(), ElementsAre("b:TriggerEnter:a"));
    Object::DestroyImmediate(a);
    Step();
    EXPECT_THAT(Take(), IsEmpty());  // the other party is gone: nothing to tell
}

TEST(PhysicsWorldTest, TheNewestWorldIsCurrentAndADefaultAppearsWhenNoneIsSet) {
    auto first = std::make_unique<PhysicsWorld2D>();
    EXPECT_EQ(&PhysicsWorld2D::Current(), first.get());
    {
        PhysicsWorld2D second({0, -10});
        EXPECT_EQ(&PhysicsWorld2D::Current(), &second);
        EXPECT_EQ(second.Gravity(), (Vec2{0, -10}));
        PhysicsWorld2D::SetCurrent(first.get());
        EXPECT_EQ(&PhysicsWorld2D::Current(), first.get());
    }
    EXPECT_EQ(&PhysicsWorld2D::Current(), first.get());
    first.reset();
    EXPECT_FALSE(PhysicsWorld2D::HasCurrent());
    PhysicsWorld2D& fallback = PhysicsWorld2D::Current();
    EXPECT_EQ(&PhysicsWorld2D::Current(), &fallback);
    EXPECT_EQ(fallback.Gravity(), (Vec2{0, 0}));
    PhysicsWorld2D::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Engine::Testing
