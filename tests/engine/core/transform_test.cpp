/*
 * Checks how local transform values combine with those of the parents, how re-parenting converts
 * them, and how changes are reported. World values come from scaling, then turning, then moving by
 * each parent, and the setters for world values run that backwards. Changes are followed in four
 * ways: a flag that stays set until cleared, a growing count, external listeners, and component
 * callbacks that a class must ask for. A change to an ancestor reaches the flag, count and
 * listeners of its descendants. Most tests need the fixture's runtime because objects are created
 * in it.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

// Compares each axis within eps, since turns and divisions leave small float errors; tests that
// require exact values use EXPECT_EQ instead.
void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TransformTest : public RuntimeTest {};

TEST_F(TransformTest, WorldValuesUnderARotatedScaledParent) {
    Object* parent = Object::Create("parent");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 5, 1});
    p.SetLocalRotationZ(90);
    p.SetLocalScale({2, 3, 1});
    Object* child = Object::Create("child", parent);
    Transform& c = child->GetTransform();
    c.SetLocalPosition({1, 1, 0.5f});
    c.SetLocalRotationZ(-30);
    c.SetLocalScale({0.5f, 2, 1});

    // Local (1, 1) is scaled to (2, 3), turned 90 degrees to (-3, 2), moved by (10, 5).
    ExpectNear(c.Position(), {7, 7, 1.5f});
    // Angles add up along the parents: 90 - 30 = 60.
    EXPECT_FLOAT_EQ(c.RotationZ(), 60);
    // Scales multiply axis by axis, with the child's rotation left out: 2 * 0.5 = 1 and 3 * 2 = 6.
    ExpectNear(c.LossyScale(), {1, 6, 1});
    ExpectNear(c.TransformPoint({0, 0, 0}), c.Position());
    ExpectNear(c.InverseTransformPoint(c.Position()), {0, 0, 0});
    // Going out to world space and back must return the starting point, even with unequal scales.
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, -4, 2})), {3, -4, 2});
}

TEST_F(TransformTest, DegreesAreKeptExactly) {
    Object* o = Object::Create("o");
    o->GetTransform().SetLocalEulerAngles({10, 20, -90});
    // Angles are stored as given: -90 does not become 270, and no round trip through radians blurs
    // it.
    EXPECT_EQ(o->GetTransform().LocalEulerAngles(), Vec3(10, 20, -90));
    EXPECT_EQ(o->GetTransform().RotationZ(), -90.0f);
    // Very close to a quarter turn, yet it must not be snapped to 90 when stored.
    o->GetTransform().SetLocalRotationZ(89.9995f);
    EXPECT_EQ(o->GetTransform().LocalRotationZ(), 89.9995f);
    EXPECT_EQ(o->GetTransform().LocalEulerAngles().x, 10);  // the other axes are kept
    // Quarter turns are exact: the up axis of a -90 degree turn is exactly (1, 0).
    o->GetTransform().SetLocalRotationZ(-90);
    EXPECT_EQ(o->GetTransform().Up(), Vec3(1, 0, 0));
}

TEST_F(TransformTest, SetWorldPositionAndRotationUnderAParent) {
    Object* parent = Object::Create("parent");
    parent->GetTransform().SetLocalPosition({4, 0, 0});
    parent->GetTransform().SetLocalRotationZ(180);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    Object* child = Object::Create("child", parent);
    child->GetTransform().SetPosition({0, 2, 3});
    // World (0, 2, 3) minus the parent's (4, 0, 0) is (-4, 2, 3), turned back 180 degrees is (4,
    // -2, 3), and halved in x and y is (2, -1, 3).
    ExpectNear(child->GetTransform().LocalPosition(), {2, -1, 3});
    ExpectNear(child->GetTransform().Position(), {0, 2, 3});
    child->GetTransform().SetRotationZ(90);
    // The local angle is the world angle minus the parent's: 90 - 180 = -90.
    EXPECT_FLOAT_EQ(child->GetTransform().LocalRotationZ(), -90);
    EXPECT_FLOAT_EQ(child->GetTransform().RotationZ(), 90);
}

// One way of re-parenting with the local values it should leave behind; the name becomes part of
// the test name.
struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vec3 expectedLocalPosition;
    float expectedLocalRotation;
    Vec3 expectedLocalScale;
};

// Combines the runtime fixture with gtest's parameter access, so TEST_P bodies can call GetParam.
class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, SetParentKeepsWorldOrLocalValues) {
    const ReparentCase& k = GetParam();
    Object* from = Object::Create("from");
    // This parent only shifts, so the item's world position is (1, 0, 0) + (1, 1, 0) = (2, 1, 0)
    // and its world rotation stays 45.
    from->GetTransform().SetLocalPosition({1, 1, 0});
    Object* to = Object::Create("to");
    to->GetTransform().SetLocalPosition({3, 0, 1});
    to->GetTransform().SetLocalRotationZ(90);
    to->GetTransform().SetLocalScale({2, 2, 1});
    Object* item = Object::Create("item", from);
    item->GetTransform().SetLocalPosition({1, 0, 0});
    item->GetTransform().SetLocalRotationZ(45);
    item->GetTransform().SetLocalScale({4, 4, 1});
    // Has to be read before SetParent, as afterwards it would follow the new parent.
    Vec3 worldBefore = item->GetTransform().Position();

    item->SetParent(to, k.worldPositionStays);

    EXPECT_EQ(item->Parent(), to);
    EXPECT_EQ(from->ChildCount(), 0u);
    ASSERT_EQ(to->ChildCount(), 1u);
    ExpectNear(item->GetTransform().LocalPosition(), k.expectedLocalPosition);
    EXPECT_NEAR(item->GetTransform().LocalRotationZ(), k.expectedLocalRotation, 1e-4f);
    ExpectNear(item->GetTransform().LocalScale(), k.expectedLocalScale);
    // Keeping local values moves the item in the world, from (2, 1, 0) to (3, 2, 1), so the world
    // checks hold only for the other case.
    if (k.worldPositionStays) {
        ExpectNear(item->GetTransform().Position(), worldBefore);
        EXPECT_NEAR(item->GetTransform().RotationZ(), 45, 1e-4f);
    }
}

// When the world place is kept, rotation 45 becomes 45 - 90 = -45 and scale 4 becomes 4 / 2 = 2.
// The last argument names the cases, and gtest needs such names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReparentTest,
    ::testing::Values(
        // World (2, 1, 0) seen from "to": minus (3, 0, 1) is (-1, 1, -1), turned back 90 degrees is
        // (1, 1), halved is (0.5, 0.5).
        ReparentCase{"KeepWorld", true, {0.5f, 0.5f, -1}, -45, {2, 2, 1}},
        ReparentCase{"KeepLocal", false, {1, 0, 0}, 45, {4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetParentRefusesCycles) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b", a);
    // The child b cannot become the parent of a, nor can a be its own parent: either would close a
    // loop. The refused calls leave the hierarchy as it was.
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
    EXPECT_THROW(a->SetParent(a), std::invalid_argument);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(TransformTest, TranslateInOwnOrWorldAxes) {
    Object* parent = Object::Create("parent");
    parent->GetTransform().SetLocalScale({3, 3, 1});
    Object* o = Object::Create("o", parent);
    o->GetTransform().SetLocalRotationZ(90);
    o->GetTransform().Translate({1, 0, 0});  // along its own right axis, which points up
    // Moved by one world unit, not three: the distance is not multiplied by the parent's scale.
    ExpectNear(o->GetTransform().Position(), {0, 1, 0});
    o->GetTransform().Translate({1, 0, 0}, Space::World);
    ExpectNear(o->GetTransform().Position(), {1, 1, 0});
}

TEST_F(TransformTest, ChangedFlagFollowsTheTransformAndItsAncestors) {
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", parent);
    // A new transform starts out as changed, so both flags are cleared before the real checks.
    EXPECT_TRUE(child->GetTransform().HasChanged());
    parent->GetTransform().SetHasChanged(false);
    child->GetTransform().SetHasChanged(false);
    // Only the parent is touched, yet the child's flag must rise because its world values moved.
    parent->GetTransform().SetLocalRotationZ(90);
    EXPECT_TRUE(child->GetTransform().HasChanged());
    child->GetTransform().SetHasChanged(false);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(child->GetTransform().HasChanged());
}

TEST_F(TransformTest, ChangeCountGrowsOnEveryChangeOfItselfOrAnAncestorOnly) {
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    Object* other = Object::Create("other");
    const Transform& c = child->GetTransform();
    // The tests compare only for growth, so a single change may raise the count by more than one.
    auto count = c.ChangeCount();

    root->GetTransform().SetLocalRotationZ(10);
    EXPECT_GT(c.ChangeCount(), count);
    count = c.ChangeCount();
    // Setting is what counts, not a difference in value, so writing back the current position
    // still raises the count.
    child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition());  // the same value
    EXPECT_GT(c.ChangeCount(), count);
    count = c.ChangeCount();
    child->GetTransform().SetHasChanged(false);  // readers of the flag leave the count alone
    other->GetTransform().SetLocalScale({2, 2, 1});
    (void)c.Position();
    // Clearing the flag, changing an unrelated object and reading the world position must all
    // leave the count alone.
    EXPECT_EQ(c.ChangeCount(), count);
    child->SetParent(other, false);
    EXPECT_GT(c.ChangeCount(), count);
    count = c.ChangeCount();
    other->GetTransform().SetLocalPosition({1, 0, 0});  // the new parent carries it now
    EXPECT_GT(c.ChangeCount(), count);
}

TEST_F(TransformTest, ListenersHearEveryChangeOfTheirTransformOrAnAncestorUntilRemoved) {
    struct Counter final : TransformListener {
        int heard = 0;
        void TransformChanged() override { ++heard; }
    };
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    Object* other = Object::Create("other");
    Counter counter;
    // The listener is registered by reference and lives on the stack, so it has to be removed
    // before it goes out of scope; the "removed" row does that.
    child->GetTransform().AddListener(counter);

    struct Case {
        const char* name;
        std::function<void()> change;
        int heard;  // the count after the change
    };
    const Case cases[] = {
        {"own position", [&] { child->GetTransform().SetLocalPosition({1, 0, 0}); }, 1},
        {"the same value again", [&] { child->GetTransform().SetLocalPosition({1, 0, 0}); }, 2},
        {"parent's rotation", [&] { root->GetTransform().SetLocalRotationZ(30); }, 3},
        {"an unrelated object", [&] { other->GetTransform().SetLocalScale({2, 2, 1}); }, 3},
        {"re-parented", [&] { child->SetParent(other, false); }, 4},
        {"the old parent", [&] { root->GetTransform().SetLocalPosition({5, 0, 0}); }, 4},
        {"the new parent", [&] { other->GetTransform().SetLocalPosition({5, 0, 0}); }, 5},
        {"removed", [&] { child->GetTransform().RemoveListener(counter); child->GetTransform().SetLocalPosition({}); }, 5},
        {"removed twice", [&] { child->GetTransform().RemoveListener(counter); }, 5},
    };
    // The rows build on each other and the totals are cumulative, so their order matters: "the old
    // parent" stays at 4 only because the row before it moved the child elsewhere.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(counter.heard, c.heard);
    }
}

TEST_F(TransformTest, SeveralListenersHearUntilEachIsRemovedWhateverTheOrder) {
    struct Counter final : TransformListener {
        int heard = 0;
        void TransformChanged() override { ++heard; }
    };
    Object* o = Object::Create("o");
    Transform& t = o->GetTransform();
    Counter a, b, c;
    t.AddListener(a);
    t.AddListener(b);
    t.AddListener(c);
    // Registrations are not merged, so b is called twice per change and needs two removals.
    t.AddListener(b);  // twice: told twice

    struct Case {
        const char* name;
        std::function<void()> change;
        std::array<int, 3> heard;  // a, b, c after the change and one move
    };
    const Case cases[] = {
        {"all listening", [] {}, {1, 2, 1}},
        {"the first removed", [&] { t.RemoveListener(a); }, {1, 4, 2}},
        {"an absent one removed", [&] { t.RemoveListener(a); }, {1, 6, 3}},
        {"one of the twice-added removed", [&] { t.RemoveListener(b); }, {1, 7, 4}},
        {"the last ones removed", [&] { t.RemoveListener(b); t.RemoveListener(c); }, {1, 7, 4}},
        {"the first added again", [&] { t.AddListener(a); }, {2, 7, 4}},
    };
    // Totals run on from row to row. With b registered twice, the first move gives 1, 2, 1; after
    // a is removed, the next adds 0, 2, 1 and gives 1, 4, 2. Removing b once then slows it to one
    // call per move, from 6 to 7.
    for (const Case& step : cases) {
        SCOPED_TRACE(step.name);
        step.change();
        // The same position each time still notifies, which is what lets one fixed move probe each
        // row.
        t.SetLocalPosition({1, 0, 0});
        EXPECT_EQ((std::array<int, 3>{a.heard, b.heard, c.heard}), step.heard);
    }
}

// Components hear of their object's changes only when their class asked to: one that did (and its
// clone) hears each local and hierarchy change, one that did not is never called, and an object whose
// receiver was destroyed tells nobody.
TEST_F(TransformTest, OnlyComponentsThatAskHearTheirObjectsChanges) {
    // Kept outside the components, so the counts can be shared with a clone and read after a
    // component is destroyed.
    struct Heard {
        int local = 0, hierarchy = 0;
    };
    struct Receiver final : Cloneable<Receiver> {
        Heard* heard;
        // The request is made in the constructor, before the component has seen any change.
        explicit Receiver(Heard* h) : heard(h) { ReceiveTransformChanges(); }
        void OnTransformChanged(TransformChange change) override {
            ++(change == TransformChange::Local ? heard->local : heard->hierarchy);
        }
    };
    struct Deaf final : Cloneable<Deaf> {
        Heard* heard;
        explicit Deaf(Heard* h) : heard(h) {}
        // Overriding the callback without asking must not be enough; a single call would show up
        // in this count.
        void OnTransformChanged(TransformChange) override { ++heard->local; }
    };
    Heard receiver, deaf;
    Object* parent = Object::Create("parent");
    Object* o = Object::Create("o");
    auto& listening = o->AddComponent<Receiver>(&receiver);
    o->AddComponent<Deaf>(&deaf);
    o->GetTransform().SetLocalPosition({1, 0, 0});
    o->GetTransform().SetLocalRotationZ(30);
    // Raises hierarchy changes only: the local count stays at the 2 from the move and the turn
    // above.
    o->SetParent(parent, false);
    EXPECT_EQ(receiver.local, 2);
    EXPECT_EQ(receiver.hierarchy, 2);  // leaving the old place and joining the new one

    // The clone copies the pointer to the counts, so a change to the clone shows up in the
    // original's totals.
    Object* clone = Object::Instantiate(*o);
    clone->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(receiver.local, 3);  // the clone's receiver, sharing the counts

    // Destroys just the component; the object lives on and can still be moved, and the reference
    // must not be used from here on.
    Object::DestroyImmediate(&listening);
    o->GetTransform().SetLocalPosition({2, 0, 0});
    EXPECT_EQ(receiver.local, 3);
    // Still zero after the changes to both the original and the clone, so copying did not switch
    // the callback on either.
    EXPECT_EQ(deaf.local, 0);
}

// Pure vector maths, so no runtime fixture is needed. Quarter turns are compared exactly because
// sine and cosine in floats would leave a tiny remainder in place of 0.
TEST(MathTest, HelpersAndExactQuarterTurns) {
    EXPECT_EQ(Rotate({0, 1}, 90), Vec2(-1, 0));
    // A turn of -270 degrees ends where +90 does, so negative multiples must be exact as well.
    EXPECT_EQ(Rotate({1, 0}, -270), Vec2(0, 1));
    // The zero vector has no direction and stays zero, where dividing by its length would give
    // NaN.
    EXPECT_EQ(Normalized(Vec2{}), Vec2{});
    // The length is 13, from 9 + 16 + 144 = 169, so each of the three axes has to be counted.
    EXPECT_FLOAT_EQ(Length(Normalized(Vec3{3, 4, 12})), 1);
    EXPECT_EQ(Lerp(Vec2{0, 0}, Vec2{2, 4}, 0.5f), Vec2(1, 2));
    EXPECT_FLOAT_EQ(Deg(Rad(123)), 123);
}

}  // namespace
}  // namespace Engine::Testing
