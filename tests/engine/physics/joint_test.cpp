/*
 * Exercises a fixed joint holding a dynamic ball to a kinematic block, from welding through
 * carried motion to release and the loss of either body. The fixture places the two touching,
 * takes one step and drains the journal, so a test starts with the contact made and no events
 * pending. Tests then change the joint or a body, step the world and compare poses or the events
 * from Take(), which empties the journal at each call.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/fixed_joint_2d.h"
#include "tests/engine/physics/physics_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A kinematic block with a ball resting on top of it (touching).
class JointTest : public PhysicsTest {
public:
    JointTest() {
        carrier = Body("carrier", {0, 0}, RigidbodyType2D::Kinematic);
        Box(carrier);
        carrierBody = carrier->GetComponent<Rigidbody2D>();
        rider = Body("rider", {0, 1}, RigidbodyType2D::Dynamic);
        riderCircle = &Circle(rider, 0.5f);
        riderBody = rider->GetComponent<Rigidbody2D>();
        // Recorders must be attached before the step, or the enter events checked below would go
        // unrecorded. The block's top and the ball's bottom meet at y = 0.5.
        Record(carrier);
        Record(rider);
        Step();
        EXPECT_THAT(Take(), UnorderedElementsAre("carrier:CollisionEnter:rider", "rider:CollisionEnter:carrier"));
    }
    FixedJoint2D& Weld() { return carrier->AddComponent<FixedJoint2D>(riderBody); }

    Object* carrier;
    Rigidbody2D* carrierBody;
    Object* rider;
    CircleCollider2D* riderCircle;
    Rigidbody2D* riderBody;
};

TEST_F(JointTest, WhileJoinedThePairDoesNotCollide) {
    FixedJoint2D& joint = Weld();
    EXPECT_TRUE(joint.IsConnected());
    EXPECT_EQ(joint.ConnectedBody(), riderBody);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("carrier:CollisionExit:rider", "rider:CollisionExit:carrier"));
    Step(20);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(JointTest, TheRiderFollowsKinematicMovesExactly) {
    // Measured, not assumed to be (0, 1), because the resting contact may have nudged the rider
    // during the setup step.
    Vec2 offset = riderBody->Position() - carrierBody->Position();
    Weld();
    for (int i = 0; i < 20; ++i) {
        carrierBody->MovePosition(carrierBody->Position() + Vec2{0.1f, -0.05f});
        Step();
        EXPECT_EQ(riderBody->Position(), carrierBody->Position() + offset) << "step " << i;
        EXPECT_EQ(riderBody->Rotation(), 0.0f);
    }
}

TEST_F(JointTest, TheRiderOfATeleportedCarrierNeverLags) {
    // The carrier turns about a pivot at (0, -1) in 18 teleports of 5 degrees, like a rotator's piece.
    const Vec2 pivot{0, -1};
    riderBody->SetPosition({0, 1});  // the resting contact nudged it; place it exactly one above
    // Turned before welding, because the joint keeps the relative angle it finds: the rider reads
    // 90 + angle throughout, so 0 once the carrier stands at -90.
    riderBody->SetRotation(90);
    Weld();
    for (int k = 1; k <= 18; ++k) {
        float angle = k == 18 ? -90.0f : -5.0f * static_cast<float>(k);
        carrierBody->SetRotation(angle);
        // The carrier sits one unit from the pivot and the rider one further along the same line.
        // At -90 degrees Rotate({0, 1}) is (1, 0), giving (1, -1) and (2, -1).
        carrierBody->SetPosition(pivot + Rotate({0, 1}, angle));
        Step();
        Vec2 expected = carrierBody->Position() + Rotate({0, 1}, angle);
        EXPECT_NEAR(riderBody->Position().x, expected.x, 1e-5f) << "step " << k;
        EXPECT_NEAR(riderBody->Position().y, expected.y, 1e-5f) << "step " << k;
        EXPECT_EQ(riderBody->Rotation(), 90.0f + angle) << "step " << k;
    }
    EXPECT_EQ(carrierBody->Position(), (Vec2{1, -1}));
    EXPECT_EQ(riderBody->Position(), (Vec2{2, -1}));
    EXPECT_EQ(riderBody->Rotation(), 0.0f);
}

struct UnweldCase {
    const char* name;
    std::function<void(FixedJoint2D&)> unweld;
    friend void PrintTo(const UnweldCase& c, std::ostream* os) { *os << c.name; }
};

class UnweldTest : public JointTest, public ::testing::WithParamInterface<UnweldCase> {};

TEST_P(UnweldTest, DashingAwayFromTheCarrierDoesNotReconnect) {
    FixedJoint2D& joint = Weld();
    Step(5);
    // Drains the exits caused by the weld, so the later Take() shows just what follows the
    // release.
    EXPECT_THAT(Take(), UnorderedElementsAre("carrier:CollisionExit:rider", "rider:CollisionExit:carrier"));

    // The dash: release, turn with the collider off, then go.
    GetParam().unweld(joint);
    riderCircle->SetEnabled(false);
    riderBody->SetRotation(90);
    riderCircle->SetEnabled(true);
    riderBody->SetVelocity({0, 5});
    Step(10);  // all in one frame: a deferred destroy has not been carried out yet
    // Ten steps at 5 units per second cover about 0.83, taking the rider from about 1 to 1.83; one
    // still held would stay near 1.
    EXPECT_GT(riderBody->Position().y, 1.7f);
    runtime->PumpFrames(1);
    Step(5);
    EXPECT_THAT(Take(), IsEmpty());

    // The pair collides again once it meets anew.
    riderBody->SetVelocity({0, -5});
    Step(30);
    EXPECT_THAT(Take(), UnorderedElementsAre("carrier:CollisionEnter:rider", "rider:CollisionEnter:carrier"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnweldTest,
    ::testing::Values(UnweldCase{"Destroy", [](FixedJoint2D& j) { Object::Destroy(&j); }},
                      UnweldCase{"DestroyImmediate", [](FixedJoint2D& j) { Object::DestroyImmediate(&j); }},
                      UnweldCase{"Disable", [](FixedJoint2D& j) { j.SetEnabled(false); }},
                      UnweldCase{"ConnectNothing", [](FixedJoint2D& j) { j.SetConnectedBody(nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointTest, JoiningLaterOrLosingABodyIsHandled) {
    auto& joint = carrier->AddComponent<FixedJoint2D>();
    EXPECT_FALSE(joint.IsConnected());
    joint.SetConnectedBody(riderBody);
    EXPECT_TRUE(joint.IsConnected());
    Object::DestroyImmediate(rider);  // the rider's body goes, and the joint with it
    EXPECT_FALSE(joint.IsConnected());
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
    Step(3);
    Object* other = Body("other", {3, 0}, RigidbodyType2D::Dynamic);
    Circle(other, 0.5f);
    joint.SetConnectedBody(other->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(joint.IsConnected());
    // Destroys the body component alone: the carrier object and the joint on it remain, so the
    // reference can still be asked.
    Object::DestroyImmediate(carrierBody);  // now the carrier's
    EXPECT_FALSE(joint.IsConnected());
    Step(3);
}

}  // namespace
}  // namespace Engine::Testing
