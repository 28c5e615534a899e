/*
 * Steps a physics world and compares the enter and exit events heard by Recorder components with
 * what each change should cause. A test builds objects, calls Record on those that should listen,
 * steps, and then calls Take, which hands over the events as "receiver:event:other" text and
 * empties the list. What counts is the state at each step: a change undone before the next step is
 * silent, while a lasting one is reported by that step. Later tests change the world, throw or
 * destroy receivers from inside a handler, while events are still being given out.
 */
#include <cmath>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/engine/physics/physics_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

class ContactsTest : public PhysicsTest {};

// ---- normals and the flush stop ----------------------------------------------------------------------

struct DashCase {
    const char* name;
    bool moverIsCircle;
    bool wallIsCircle;
    // A unit vector from the mover's start towards the wall. The distances below are projections
    // onto it, so a longer vector would skew them.
    Vec2 direction;
    // GoogleTest finds this overload by argument-dependent lookup and prints the case's name
    // instead of the struct's bytes.
    friend void PrintTo(const DashCase& c, std::ostream* os) { *os << c.name; }
};

class DashIntoWallTest : public ContactsTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(DashIntoWallTest, NormalPointsFromTheOtherBodyTowardsEachReceiverAndTheMoverStopsFlush) {
    const DashCase& c = GetParam();
    // Also half the side of the box mover. The wall's centre is 3 away and its half extent is 0.5,
    // so its near face is at 2.5 and the mover's centre should stop at about 2.5 - 0.45 = 2.05.
    const float radius = 0.45f;
    Vec2 wallAt = c.direction * 3.0f;
    Object* wall = Static("wall", wallAt);
    if (c.wallIsCircle)
        Circle(wall, 0.5f);
    else
        Box(wall);
    Object* mover = Body("mover", {0, 0}, RigidbodyType2D::Dynamic);
    if (c.moverIsCircle) {
        auto& circle = Circle(mover, radius);
        // With any bounce the mover would leave the wall again, and the zero speed and resting
        // place checked below would not hold.
        circle.SetRestitution(0);
    } else {
        auto& box = Box(mover, {2 * radius, 2 * radius});
        box.SetFriction(0);
    }
    Record(wall);
    Record(mover);
    auto* body = mover->GetComponent<Rigidbody2D>();
    body->SetVelocity(c.direction * 10.0f);

    // At speed 10 and 1/60 second a step, the wall is reached after about 13 steps. The rest show
    // that the mover stays there and that no further events come.
    Step(40);

    // One enter for each receiver; staying pressed against the wall adds nothing.
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) {
        EXPECT_EQ(e.kind, "CollisionEnter");
        // For direction {1, 0} the mover hears the normal {-1, 0} and the wall hears {1, 0}.
        Vec2 expected = e.receiver == "mover" ? -c.direction : c.direction;
        EXPECT_NEAR(e.collision.normal.x, expected.x, 1e-3) << e.receiver;
        EXPECT_NEAR(e.collision.normal.y, expected.y, 1e-3) << e.receiver;
        // Holds for a box against a box too, where two faces meet along an edge and not in a
        // single point.
        EXPECT_EQ(e.collision.contactCount, 1);
        // The first manifold point lies on the wall's surface facing the mover.
        float along = Dot(e.collision.point, c.direction);
        EXPECT_NEAR(along, 2.5f, 0.02f) << e.receiver;
    }
    // The order of the two events is left open here, so the mover's is picked by name.
    const RecordedEvent& moverEvent = events[0].receiver == "mover" ? events[0] : events[1];
    // Mind the naming: otherRigidbody and otherCollider are the receiver's own side, while
    // rigidbody and collider belong to the object it hit.
    EXPECT_EQ(moverEvent.collision.otherRigidbody, body);
    EXPECT_EQ(moverEvent.collision.rigidbody, nullptr);  // the wall has no Rigidbody2D
    EXPECT_EQ(&moverEvent.collision.collider->GetObject(), wall);
    EXPECT_EQ(&moverEvent.collision.otherCollider->GetObject(), mover);

    // Stopped flush: no speed towards the wall, centre one radius (plus Box2D's skin) off the face.
    EXPECT_NEAR(Dot(body->Velocity(), c.direction), 0.0f, 1e-3f);
    EXPECT_NEAR(Dot(body->Position(), c.direction), 2.5f - radius, 0.02f);
    // The direction turned a quarter, {0, 1} for {1, 0}: the mover has not slid sideways along the
    // wall.
    EXPECT_NEAR(Dot(body->Position(), Vec2{-c.direction.y, c.direction.x}), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, DashIntoWallTest,
                         ::testing::Values(DashCase{"CircleRight", true, false, {1, 0}},
                                           DashCase{"CircleLeft", true, false, {-1, 0}},
                                           DashCase{"CircleUp", true, false, {0, 1}},
                                           DashCase{"CircleDown", true, false, {0, -1}},
                                           DashCase{"BoxIntoBox", false, false, {1, 0}},
                                           DashCase{"CircleIntoCircle", true, true, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- who senses whom ---------------------------------------------------------------------------------

struct SenseCase {
    const char* name;
    RigidbodyType2D mover;
    bool sensor;
    // When false the target is a bare collider without a Rigidbody2D, and the target type below is
    // not used.
    bool targetHasBody;
    RigidbodyType2D target;
    bool expectEvents;
    friend void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }
};

class SensingTest : public ContactsTest, public ::testing::WithParamInterface<SenseCase> {};

// Box2D makes no contact between two bodies when neither is dynamic, and being a sensor does not
// change that. So a kinematic sensor hears a dynamic target but neither a kinematic nor a static
// one.
TEST_P(SensingTest, BoxTwoMakesContactsOnlyWhenOneBodyIsDynamic) {
    const SenseCase& c = GetParam();
    Object* target = c.targetHasBody ? Body("target", {3, 0}, c.target) : Static("target", {3, 0});
    Box(target);
    Object* mover = Body("mover", {0, 0}, c.mover);
    Circle(mover, 0.25f, c.sensor);
    Record(target);
    Record(mover);
    auto* body = mover->GetComponent<Rigidbody2D>();
    // Moved like a bullet: one kinematic move per step, straight through the target.
    for (int i = 1; i <= 60; ++i) {
        // The targets are absolute: 0.1 a step takes the mover from 0 to 6, well past the target
        // at 3, so a pair that can touch has many steps in which to do so.
        body->MovePosition({0.1f * static_cast<float>(i), 0});
        Step();
    }
    if (!c.expectEvents) {
        EXPECT_THAT(Take(), IsEmpty());
        return;
    }
    std::string kind = c.sensor ? "Trigger" : "Collision";
    auto seen = Take();
    // Exits may follow once the two part, so only the first two events are compared, in either
    // order.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(seen.begin(), seen.begin() + 2),
                UnorderedElementsAre("mover:" + kind + "Enter:target", "target:" + kind + "Enter:mover"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SensingTest,
    ::testing::Values(
        SenseCase{"KinematicSensorAndStaticWall", RigidbodyType2D::Kinematic, true, false, RigidbodyType2D::Static, false},
        SenseCase{"KinematicSolidAndStaticWall", RigidbodyType2D::Kinematic, false, false, RigidbodyType2D::Static, false},
        SenseCase{"KinematicSensorAndKinematic", RigidbodyType2D::Kinematic, true, true, RigidbodyType2D::Kinematic, false},
        SenseCase{"KinematicSensorAndStaticBody", RigidbodyType2D::Kinematic, true, true, RigidbodyType2D::Static, false},
        SenseCase{"DynamicSensorAndStaticWall", RigidbodyType2D::Dynamic, true, false, RigidbodyType2D::Static, true},
        SenseCase{"KinematicSensorAndDynamic", RigidbodyType2D::Kinematic, true, true, RigidbodyType2D::Dynamic, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- enabling and disabling --------------------------------------------------------------------------

// A resting ball overlapping a static trigger, entered once.
class OverlapTest : public ContactsTest {
public:
    // The ball spans x from -0.1 to 0.5 and so lies on the pad, which ends at 0.5. Stepping and
    // taking the events here means that each test starts from a contact already entered and hears
    // only what its own changes cause.
    OverlapTest() {
        pad = Static("pad", {0, 0});
        padCollider = &Box(pad, {1, 1}, true);
        ball = Body("ball", {0.2f, 0}, RigidbodyType2D::Dynamic);
        ballCollider = &Circle(ball, 0.3f);
        ballBody = ball->GetComponent<Rigidbody2D>();
        Record(pad);
        Record(ball);
        Step();
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerEnter:ball", "ball:TriggerEnter:pad"));
    }
    // Public, because the lambdas of the toggle table reach these from outside the fixture.
    Object* pad;
    BoxCollider2D* padCollider;
    Object* ball;
    CircleCollider2D* ballCollider;
    Rigidbody2D* ballBody;
};

struct ToggleCase {
    const char* name;
    // Takes the fixture as an argument, since the table is built before any test's objects exist.
    std::function<void(OverlapTest&, bool on)> set;
    std::vector<std::string> exitEvents;  // after switching off and stepping
    friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
};

const ToggleCase kToggles[] = {
    {"BallCollider", [](OverlapTest& t, bool on) { t.ballCollider->SetEnabled(on); },
     {"pad:TriggerExit:ball", "ball:TriggerExit:pad"}},
    {"PadCollider", [](OverlapTest& t, bool on) { t.padCollider->SetEnabled(on); },
     {"pad:TriggerExit:ball", "ball:TriggerExit:pad"}},
    {"BallRigidbody", [](OverlapTest& t, bool on) { t.ballBody->SetEnabled(on); },
     {"pad:TriggerExit:ball", "ball:TriggerExit:pad"}},
    // An inactive object's receivers hear nothing.
    {"BallObject", [](OverlapTest& t, bool on) { t.ball->SetActive(on); }, {"pad:TriggerExit:ball"}},
    {"PadObject", [](OverlapTest& t, bool on) { t.pad->SetActive(on); }, {"ball:TriggerExit:pad"}},
};

class ToggleTest : public OverlapTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, OffAndOnAgainBeforeAStepIsSilent) {
    GetParam().set(*this, false);
    GetParam().set(*this, true);
    // Several steps, so that an event put off by a step or two would show up as well.
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_P(ToggleTest, OffEndsTheContactAfterOneStepAndOnBeginsItAfterOneStep) {
    GetParam().set(*this, false);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAreArray(GetParam().exitEvents));
    // The exit is told once; further steps while switched off add nothing.
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    GetParam().set(*this, true);
    Step();
    // Both hear the enter, even an object that was inactive and missed the exit. Such a receiver
    // gets two enters in a row, so handlers cannot count on strict pairs.
    EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerEnter:ball", "ball:TriggerEnter:pad"));
}

INSTANTIATE_TEST_SUITE_P(Table, ToggleTest, ::testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlapTest, SwitchingBackAndForthBeforeAStepIsSilent) {
    // Each setting below leaves its value and returns to it before the step. Only the size stays
    // changed, and at 1.2 the pad still overlaps the ball.
    padCollider->SetTrigger(false);
    padCollider->SetTrigger(true);
    ballBody->SetBodyType(RigidbodyType2D::Kinematic);
    ballBody->SetBodyType(RigidbodyType2D::Dynamic);
    ballCollider->SetLayer(7);
    ballCollider->SetLayer(0);
    padCollider->SetSize({1.2f, 1.2f});  // a rebuild of a still-overlapping shape
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(OverlapTest, SwitchingTriggerToSolidWhileTouchingEndsOneKindAndBeginsTheOther) {
    padCollider->SetTrigger(false);
    Step();
    // The order is checked: both exits of the old kind come before the enters of the new one, so a
    // receiver has left the trigger before it hears of the collision.
    EXPECT_THAT(Take(), ElementsAre("pad:TriggerExit:ball", "ball:TriggerExit:pad", "pad:CollisionEnter:ball",
                                    "ball:CollisionEnter:pad"));
    padCollider->SetTrigger(true);
    Step();
    auto seen = Take();
    ASSERT_GE(seen.size(), 2u);
    // The solid contact (it may have pushed the ball out already) ends; the overlap, if any, is a trigger.
    EXPECT_THAT(std::vector<std::string>(seen.begin(), seen.begin() + 2),
                ElementsAre("pad:CollisionExit:ball", "ball:CollisionExit:pad"));
}

TEST_F(OverlapTest, SwitchingTheBodyToKinematicEndsAContactItCannotHave) {
    ballBody->SetBodyType(RigidbodyType2D::Kinematic);  // kinematic and static never touch
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerExit:ball", "ball:TriggerExit:pad"));
    ballBody->SetBodyType(RigidbodyType2D::Dynamic);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerEnter:ball", "ball:TriggerEnter:pad"));
}

TEST_F(ContactsTest, SwitchingABodyTypeKeepsAContactThatSurvivesWithoutEvents) {
    Object* a = Body("a", {0, 0}, RigidbodyType2D::Dynamic);
    Circle(a, 0.5f, true);
    Object* b = Body("b", {0.5f, 0}, RigidbodyType2D::Dynamic);
    Circle(b, 0.5f, true);
    Record(a);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:TriggerEnter:b"));
    // Box2D throws away a body's contacts when its type changes and finds them anew. The pair
    // never stopped overlapping, so that must not show as an exit and a second enter.
    a->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);  // kinematic-dynamic still touch
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

// ---- one logical collider, many shapes ---------------------------------------------------------------

class Strip : public Collider2D {
protected:
    // Four unit boxes centred at x = 0, 1, 2 and 3 cover -0.5 to 3.5 without a gap. A ball
    // crossing them touches one or two shapes at a time but stays on the same collider.
    void BuildShapes(ShapeBuilder& builder) const override {
        for (int i = 0; i < 4; ++i) builder.AddBox({static_cast<float>(i), 0}, {1, 1});
    }
};

TEST_F(ContactsTest, APairTouchingThroughSeveralShapesEntersAndExitsOnce) {
    Object* strip = Static("strip", {0, 0});
    strip->AddComponent<Strip>().SetTrigger(true);
    Object* ball = Body("ball", {-2, 0}, RigidbodyType2D::Dynamic);
    Circle(ball, 0.3f);
    Record(strip);
    Record(ball);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    // Speed 3 for 150 steps of 1/60 second is 7.5 units, so the ball goes from -2 to about 5.5,
    // clear of the strip's end at 3.5.
    Step(150);  // crosses all four boxes and leaves
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Position().x, 4.0f);
    // Passing from one box to the next is neither an exit nor an enter.
    EXPECT_THAT(Take(), ElementsAre("strip:TriggerEnter:ball", "ball:TriggerEnter:strip", "strip:TriggerExit:ball",
                                    "ball:TriggerExit:strip"));
}

// ---- receivers ---------------------------------------------------------------------------------------

TEST_F(ContactsTest, ChildCollidersReportToTheirObjectAndToTheirBodysObject) {
    Object* root = Body("root", {0, 0}, RigidbodyType2D::Dynamic);
    // Has a collider but no body, so its circle belongs to the root's body, and the one contact is
    // told to both objects.
    Object* child = Static("child", {0, 0}, root);
    auto& collider = Circle(child, 0.3f);
    Object* pad = Static("pad", {0.1f, 0});
    Box(pad, {1, 1}, true);
    Record(root);
    Record(child);
    Step();
    EXPECT_EQ(collider.AttachedRigidbody(), root->GetComponent<Rigidbody2D>());
    EXPECT_THAT(Take(), UnorderedElementsAre("root:TriggerEnter:pad", "child:TriggerEnter:pad"));
}

TEST_F(OverlapTest, AReceiverDestroyedBeforeDispatchIsSkipped) {
    ballBody->SetEnabled(false);  // the contact ends now; its events wait for the next step
    // The contact has already ended at this point, yet the pad hears nothing: whether a receiver
    // is still there is checked when the events are given out.
    Object::Destroy(pad->GetComponent<Recorder>());
    Step();
    EXPECT_THAT(Take(), ElementsAre("ball:TriggerExit:pad"));
}

TEST_F(ContactsTest, AReceiverDestroyedByAnEarlierHandlerOfTheSameDispatchIsSkipped) {
    Object* pad = Static("pad", {0, 0});
    Box(pad, {2, 2}, true);
    Object* one = Body("one", {-0.3f, 0}, RigidbodyType2D::Dynamic);
    Circle(one, 0.2f);
    // With centres 0.6 apart and radii of 0.2 the balls do not touch each other, so the pad is the
    // only thing either can enter.
    Object* two = Body("two", {0.3f, 0}, RigidbodyType2D::Dynamic);
    Circle(two, 0.2f);
    Recorder& r1 = Record(one);
    Recorder& r2 = Record(two);
    // Whichever hears first destroys the other's receiver.
    r1.onEvent = [&](const RecordedEvent&) { Object::Destroy(two->GetComponent<Recorder>()); };
    r2.onEvent = [&](const RecordedEvent&) { Object::Destroy(one->GetComponent<Recorder>()); };
    Step();
    // Both enters belong to the same step, so without a check just before each call there would be
    // two.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(OverlapTest, ChangesMadeByAHandlerApplyAtOnceAndTheirEventsFollowTheNextStep) {
    // A second pair: a dynamic box resting on a static floor sensor.
    Object* floor = Static("floor", {10, 0});
    Box(floor, {4, 1}, true);
    Object* crate = Body("crate", {10, 0.2f}, RigidbodyType2D::Dynamic);
    auto& crateBox = Box(crate, {0.5f, 0.5f});
    // The crate gets no recorder, so this pair shows up only through the floor's events.
    Record(floor);
    Step();
    EXPECT_THAT(Take(), ElementsAre("floor:TriggerEnter:crate"));

    // A coin the ball picks up: its handler disables a collider, switches a body and teleports the ball.
    Object* coin = Static("coin", {0.2f, 0.4f});
    // The coin reaches down to y = 0.2 and the ball up to 0.3, so they overlap at the next step
    // without anything moving.
    Box(coin, {0.4f, 0.4f}, true);
    Recorder& coinRecorder = Record(coin);
    coinRecorder.onEvent = [&](const RecordedEvent& e) {
        // The teleport below later brings this same handler a TriggerExit, on which the changes
        // must not be made again.
        if (e.kind != "TriggerEnter") return;
        crateBox.SetEnabled(false);
        crate->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        ballBody->SetPosition({50, 50});
        padCollider->SetTrigger(false);
    };
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("coin:TriggerEnter:ball", "ball:TriggerEnter:coin"));
    // Applied already: the ball stands at its new place, for queries too.
    EXPECT_EQ(ballBody->Position(), (Vec2{50, 50}));
    EXPECT_EQ(Physics2D::OverlapCircle({50, 50}, 0.1f), ballCollider);
    // The ball has left this spot, so the query finds the pad, which is solid by now.
    EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.1f), padCollider);
    EXPECT_EQ(crate->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
    Step();
    // The handler's changes are reported only now. The pad's contact began as a trigger and
    // therefore ends with TriggerExit, although the pad has since become solid.
    EXPECT_THAT(Take(), UnorderedElementsAre("floor:TriggerExit:crate", "coin:TriggerExit:ball", "ball:TriggerExit:coin",
                                             "pad:TriggerExit:ball", "ball:TriggerExit:pad"));
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(OverlapTest, SteppingFromAHandlerIsRefusedAndLogged) {
    LogCapture log;
    // Handlers run while the world still counts as stepping, so this nested call does nothing but
    // log, and each exit is heard just once.
    pad->GetComponent<Recorder>()->onEvent = [&](const RecordedEvent&) { world->Step(kStep); };
    ballCollider->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerExit:ball", "ball:TriggerExit:pad"));
    EXPECT_TRUE(log.Contains("called while the world is stepping"));
    // The refused call must not leave the flag set once the outer step is over.
    EXPECT_FALSE(world->IsStepping());
}

TEST_F(OverlapTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    // The exception ends up in the log with its message. It neither comes out of Step nor keeps
    // the ball from hearing its own event.
    pad->GetComponent<Recorder>()->onEvent = [](const RecordedEvent&) { throw std::runtime_error("boom"); };
    ballCollider->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("pad:TriggerExit:ball", "ball:TriggerExit:pad"));
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace Engine::Testing
