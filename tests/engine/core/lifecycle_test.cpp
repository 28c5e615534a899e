/*
 * Pins down the order of component hooks when objects are created, switched on and off, moved and
 * destroyed, also when a hook itself changes the tree. Components write to the fixture's shared
 * journal, the test pumps frames or destroys something, and the journal is compared with the exact
 * sequence expected. Awake and OnEnable come as soon as a component is added to an active object,
 * Start and Update with the frames, and a deferred destroy takes effect at the end of a frame.
 * Tests often clear the journal first, so their expectation begins after the setup calls.
 */
#include <functional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Journal = std::vector<std::string>;

class LifecycleTest : public RuntimeTest {
};

// One table row: a scenario and the complete journal it must leave, including markers the scenario
// writes itself.
struct LifecycleCase {
    const char* name;
    // Builds the scenario on a fresh root object "o" (active) with a child "c"; answers nothing.
    std::function<void(Journal&, Runtime&, Object& o, Object& c)> run;
    // Compared element by element, so an extra, missing or repeated call fails as well as a wrong
    // order.
    std::vector<std::string> expected;
};

class LifecycleOrderTest : public LifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrderTest, CallSequence) {
    Object* o = Object::Create("o");
    Object* c = Object::Create("c", o);
    // The scenario gets the fixture's journal, so its own markers land between the hook calls in
    // the order things happened.
    GetParam().run(journal, *runtime, *o, *c);
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

// Markers such as -frame- separate what a call does at once from what waits for a frame. The last
// argument names each test after its row, so row names must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleOrderTest,
    ::testing::Values(
        LifecycleCase{"AddToActiveObject",
                      [](Journal& j, Runtime& rt, Object& o, Object&) {
                          // Awake and OnEnable have run by the time AddComponent returns, which is
                          // why they come before the marker. Start comes once, ahead of the first
                          // Update.
                          o.AddComponent<Probe>(j, "p");
                          j.push_back("-frame-");
                          rt.PumpFrames(2);
                      },
                      {"p.Awake", "p.OnEnable", "-frame-", "p.Start", "p.Update", "p.Update"}},
        LifecycleCase{"AddToInactiveObjectThenActivate",
                      [](Journal& j, Runtime& rt, Object& o, Object& c) {
                          o.SetActive(false);
                          c.AddComponent<Probe>(j, "p");
                          // This frame must leave no entry: the child is inactive through its
                          // parent, so its probe has not even had its Awake.
                          rt.PumpFrames(1);
                          j.push_back("-activate-");
                          o.SetActive(true);
                          rt.PumpFrames(1);
                      },
                      {"-activate-", "p.Awake", "p.OnEnable", "p.Start", "p.Update"}},
        LifecycleCase{"DisablingBeforeTheFirstFrameDefersStart",
                      [](Journal& j, Runtime& rt, Object& o, Object&) {
                          auto& p = o.AddComponent<Probe>(j, "p");
                          // Disabled before any frame has run, so Start is still owed. It comes in
                          // the first frame after enabling, while Awake is not repeated.
                          p.SetEnabled(false);
                          rt.PumpFrames(1);
                          j.push_back("-enable-");
                          p.SetEnabled(true);
                          rt.PumpFrames(1);
                      },
                      {"p.Awake", "p.OnEnable", "p.OnDisable", "-enable-", "p.OnEnable", "p.Start", "p.Update"}},
        LifecycleCase{"DeactivatingTheParentDisablesTheHierarchy",
                      [](Journal& j, Runtime& rt, Object& o, Object& c) {
                          o.AddComponent<Probe>(j, "o");
                          c.AddComponent<Probe>(j, "c");
                          rt.PumpFrames(1);
                          j.clear();
                          o.SetActive(false);
                          rt.PumpFrames(1);  // no updates while inactive
                          // Journals nothing, because c was already disabled through its parent;
                          // only its own flag changes.
                          c.SetActive(false);
                          o.SetActive(true);  // c stays inactive by its own flag
                          // Now both the parent and the flag of c allow it, so its OnEnable comes
                          // here and not with the parent's.
                          c.SetActive(true);
                      },
                      {"o.OnDisable", "c.OnDisable", "o.OnEnable", "c.OnEnable"}},
        LifecycleCase{"DestroyIsDeferredToTheEndOfTheFrame",
                      [](Journal& j, Runtime& rt, Object& o, Object& c) {
                          o.AddComponent<Probe>(j, "o");
                          c.AddComponent<Probe>(j, "c");
                          rt.PumpFrames(1);
                          j.clear();
                          Object::Destroy(&o);
                          Object::Destroy(&o);  // twice is harmless
                          j.push_back("-marked-");
                          // The whole tree gets its OnDisable, parent before child, before the
                          // first OnDestroy.
                          rt.PumpFrames(1);
                      },
                      {"-marked-", "o.OnDisable", "c.OnDisable", "o.OnDestroy", "c.OnDestroy"}},
        LifecycleCase{"DestroyOfANeverActiveObjectCallsNothing",
                      [](Journal& j, Runtime& rt, Object& o, Object&) {
                          o.SetActive(false);
                          o.AddComponent<Probe>(j, "p");
                          // The probe never had an Awake, so it is owed neither OnDisable nor
                          // OnDestroy.
                          Object::Destroy(&o);
                          rt.PumpFrames(1);
                      },
                      {}},
        LifecycleCase{"DestroyOfADisabledComponentSkipsOnDisable",
                      [](Journal& j, Runtime& rt, Object& o, Object&) {
                          auto& p = o.AddComponent<Probe>(j, "p");
                          p.SetEnabled(false);
                          j.clear();
                          // Destroys the component and not its object. The clear above dropped the
                          // OnDisable from SetEnabled, so a second one would show up here.
                          Object::Destroy(&p);
                          rt.PumpFrames(1);
                          j.push_back(o.ComponentCount() == 0 ? "removed" : "kept");
                      },
                      {"p.OnDestroy", "removed"}},
        LifecycleCase{"DestroyImmediateRunsAtOnce",
                      [](Journal& j, Runtime&, Object& o, Object& c) {
                          c.AddComponent<Probe>(j, "c");
                          // No frame is pumped: both hooks and the removal from the parent are
                          // done when this returns.
                          Object::DestroyImmediate(&c);
                          j.push_back(o.ChildCount() == 0 ? "gone" : "still there");
                      },
                      {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy", "gone"}},
        LifecycleCase{"ReparentingUnderAnInactiveObjectDisables",
                      [](Journal& j, Runtime&, Object&, Object& c) {
                          c.AddComponent<Probe>(j, "c");
                          Object* hidden = Object::Create("hidden");
                          hidden->SetActive(false);
                          // Moving under an inactive parent disables at once, and moving back out
                          // to the root enables again. Neither step repeats Awake.
                          c.SetParent(hidden);
                          c.SetParent(nullptr);
                      },
                      {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ActiveInHierarchyFollowsTheParents) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b", a);
    Object* c = Object::Create("c", b);
    a->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    // The object's own flag is untouched by its parents, so it becomes active again when they do.
    EXPECT_TRUE(c->ActiveSelf());
    a->SetActive(true);
    b->SetActive(false);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy());
}

// Records the update order; optionally creates or destroys things from inside Update.
class Orderly : public Component {
public:
    Orderly(Journal& j, std::string tag, int order) : journal_(j), tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    // Runs inside Update, after the tag is noted, so the journal shows the component's turn before
    // whatever the callback causes.
    std::function<void()> onUpdate;

protected:
    void Update(float) override {
        journal_.push_back(tag_);
        if (onUpdate) onUpdate();
    }

private:
    Journal& journal_;
    std::string tag_;
    int order_;
};

TEST_F(LifecycleTest, UpdatesRunByExecutionOrderThenCreationOrder) {
    Object* o = Object::Create("o");
    o->AddComponent<Orderly>(journal, "b0", 0);
    o->AddComponent<Orderly>(journal, "a1", 1);
    // A negative order goes first, even on another object and though created later. b0 and d0
    // share order 0, so their creation order decides.
    Object::Create("p")->AddComponent<Orderly>(journal, "c-5", -5);
    o->AddComponent<Orderly>(journal, "d0", 0);
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("c-5", "b0", "d0", "a1"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    Object* o = Object::Create("o");
    auto& spawner = o->AddComponent<Orderly>(journal, "spawner", 0);
    Object::Create("later")->AddComponent<Orderly>(journal, "late", 10);
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The callback runs in the second frame too; the flag keeps it to a single child.
        if (spawned) return;
        spawned = true;
        Object::Create("child", o)->AddComponent<Probe>(journal, "new");
    };
    runtime->PumpFrames(1);
    // The new component is awake and enabled within the spawner's turn, but takes no further part
    // in this frame.
    EXPECT_THAT(journal, ElementsAre("spawner", "new.Awake", "new.OnEnable", "late"));
    journal.clear();
    runtime->PumpFrames(1);
    // The pending Start comes before the frame's first Update, even that of the spawner, which was
    // there earlier.
    EXPECT_THAT(journal, ElementsAre("new.Start", "spawner", "new.Update", "late"));
}

TEST_F(LifecycleTest, DestroyFromInsideUpdate) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    auto& first = a->AddComponent<Orderly>(journal, "a", 0);
    auto& second = b->AddComponent<Orderly>(journal, "b", 1);
    Ref<Object> refA(a), refB(b);
    // A Ref to a component must also go null when the object that holds it is destroyed.
    Ref<Orderly> refSecond(&second);
    first.onUpdate = [&] {
        // The component is still inside its own Update, so the object may only be marked here and
        // freed once the frame is over.
        Object::Destroy(a);  // its own object
        Object::Destroy(b);  // one that has not updated yet this frame
        journal.push_back(refA ? "a alive" : "a null");
        // The raw pointer may still be used at this point, since the object is marked but not
        // freed, while the Ref already reads null.
        journal.push_back(a->IsDestroyed() ? "a marked" : "a unmarked");
    };
    runtime->PumpFrames(1);
    // b was marked before its turn: it does not update; both are freed at the end of the frame.
    EXPECT_THAT(journal, ElementsAre("a", "a null", "a marked"));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refSecond);
    EXPECT_EQ(refSecond.Get(), nullptr);
    // The marked objects are no longer roots after the frame.
    EXPECT_TRUE(runtime->RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyImmediateAndSelfDestroyFromInsideUpdate) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    Object* c = Object::Create("c");
    auto& first = a->AddComponent<Orderly>(journal, "a", 0);
    auto& second = b->AddComponent<Orderly>(journal, "b", 1);
    auto& third = c->AddComponent<Orderly>(journal, "c", 2);
    first.onUpdate = [&] {
        // The exchange clears the captured pointer, so the callback does not free the same object
        // again in the second frame.
        if (b) Object::DestroyImmediate(std::exchange(b, nullptr));  // freed before its turn
    };
    third.onUpdate = [&] { Object::Destroy(&third); };       // its own component, deferred
    (void)second;
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("a", "c"));
    // Only the component went; its object stays, now empty, and the second frame has nothing to
    // run on it.
    EXPECT_EQ(c->ComponentCount(), 0u);
    journal.clear();
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("a"));
}

TEST_F(LifecycleTest, ComponentsAddedFromAwakeAreAwakeToo) {
    struct Adder : Component {
        Adder(Journal& j) : journal(j) {}
        Journal& journal;
        // Adds a component while the first is still in its own Awake. The added one must not be
        // lost to that frame: its Start and Update come in the one frame pumped below.
        void Awake() override { GetObject().AddComponent<Probe>(journal, "added"); }
    };
    Object* o = Object::Create("o");
    o->AddComponent<Adder>(journal);
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("added.Awake", "added.OnEnable", "added.Start", "added.Update"));
}

TEST_F(LifecycleTest, FaultInAHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update(float) override { throw std::runtime_error("boom"); }
    };
    Object* o = Object::Create("o");
    o->AddComponent<Faulty>();
    // Added after the faulty component, so it shows whether the frame carries on once the
    // exception is caught.
    o->AddComponent<Orderly>(journal, "after", 0);
    LogCapture log;
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("after"));
    EXPECT_TRUE(log.Contains("boom"));
    // The message has both the exception's text and the component's type, so the faulty component
    // can be found from the log.
    EXPECT_TRUE(log.Contains("Faulty"));
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    Object* o = Object::Create("o");
    Object* child = Object::Create("child", o);
    auto& p = child->AddComponent<Probe>(journal, "p");
    Ref<Object> refO(o), refChild(child);
    Ref<Probe> refP(&p);
    // A Ref to a derived class converts to one of its base, and the copy must follow the same
    // object's lifetime.
    Ref<Component> asBase = refP;
    EXPECT_EQ(refP.Get(), &p);
    EXPECT_EQ(asBase.Get(), &p);
    EXPECT_EQ(refChild->Name(), "child");
    // Only the parent is destroyed, yet the Refs to the child and its component read null at once,
    // before anything is freed.
    Object::Destroy(o);
    EXPECT_FALSE(refO);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refP);
    EXPECT_FALSE(asBase);
    // Going through a null Ref throws instead of touching the object. The cast discards the unused
    // result.
    EXPECT_THROW((void)refP->Tag(), std::logic_error);
    runtime->PumpFrames(1);
    EXPECT_FALSE(refP);  // freed now; the Ref still reads null
    EXPECT_FALSE(Ref<Object>());
    EXPECT_TRUE(Ref<Object>() == nullptr);
}

TEST_F(LifecycleTest, TeardownDestroysEverything) {
    Object* o = Object::Create("o");
    o->AddComponent<Probe>(journal, "o");
    Object::Create("c", o)->AddComponent<Probe>(journal, "c");
    // Teardown happens here, without a frame: the tree is disabled from parent to child, then
    // destroyed in the same order.
    runtime.reset();
    EXPECT_THAT(journal, ElementsAre("o.Awake", "o.OnEnable", "c.Awake", "c.OnEnable", "o.OnDisable", "c.OnDisable",
                                     "o.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(Runtime::HasCurrent());
    // Creating an object needs a current runtime, and the reset left none.
    EXPECT_THROW(Object::Create("x"), std::logic_error);
}

// Teardown hooks declared at different places of a class chain: a destroyed tree must still deliver each
// hook a class has, whether it is its own, a base's, or reached through a clone, and in the usual order.
class Journaling : public Component {
public:
    // The journal is kept as a pointer and must outlive the component, whose last entries are
    // written during teardown.
    Journaling(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

protected:
    void OnDisable() override { journal_->push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_->push_back(tag_ + ".OnDestroy"); }
    Journal* journal_;
    std::string tag_;
};
// Its hooks are its base's, which it does not name.
class InheritsJournaling : public Journaling {
public:
    using Journaling::Journaling;
};
// Adds cloning to a class whose hooks sit further up the chain, so a clone has to reach them
// through several bases.
class ClonedJournaling : public Cloneable<ClonedJournaling, InheritsJournaling> {
public:
    using Cloneable::Cloneable;
};
// Its hook is public here, while the one in DisableOnly is private. Access is checked where a call
// is written, so a virtual call through Component reaches both.
class DestroyOnly : public Component {
public:
    DestroyOnly(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}
    void OnDestroy() override { journal_->push_back(tag_ + ".OnDestroy"); }

private:
    Journal* journal_;
    std::string tag_;
};
class DisableOnly : public Component {
public:
    DisableOnly(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

private:
    void OnDisable() override { journal_->push_back(tag_ + ".OnDisable"); }
    Journal* journal_;
    std::string tag_;
};
// No hooks of its own.
class Quiet : public Cloneable<Quiet> {};

TEST_F(LifecycleTest, ADestroyedTreeDeliversEveryHookItsClassesHaveWhereverTheyAreDeclared) {
    Object* original = Object::Create("original");
    // Inactive, so the original's own component never wakes and adds nothing to the journal. It
    // also stays outside the root that is destroyed.
    original->SetActive(false);
    original->AddComponent<ClonedJournaling>(journal, "cloned");
    Object* root = Object::Create("root");
    Object* first = Object::Create("first", root);
    // A component without hooks stands on each side of the one that has them, so passing over the
    // quiet ones must not skip their neighbour.
    first->AddComponent<Quiet>();
    first->AddComponent<InheritsJournaling>(journal, "inherited");
    first->AddComponent<Quiet>();
    Object* second = Object::Create("second", root);
    second->AddComponent<DestroyOnly>(journal, "destroyOnly");
    second->AddComponent<DisableOnly>(journal, "disableOnly");
    // Activating the clone under the root gives it its Awake, and with that its claim to the
    // teardown hooks.
    Object::Instantiate(*original, root)->SetActive(true);
    Object::Create("third", root)->AddComponent<Journaling>(journal, "own");
    journal.clear();
    Object::Destroy(root);
    runtime->PumpFrames(1);
    // Two walks over the tree in child order: first, second, the clone, third. destroyOnly is
    // absent from the first walk and disableOnly from the second, since neither class has that
    // hook.
    EXPECT_THAT(journal, ElementsAre("inherited.OnDisable", "disableOnly.OnDisable", "cloned.OnDisable", "own.OnDisable",
                                     "inherited.OnDestroy", "destroyOnly.OnDestroy", "cloned.OnDestroy", "own.OnDestroy"));
}

// Journals its hooks like Probe and runs `onDisable` / `onDestroy` after noting them.
class Meddler : public Probe {
public:
    using Probe::Probe;
    // Both may stay empty. They are set after the component has been added, so only later hook
    // calls run them.
    std::function<void()> onDisable, onDestroy;

protected:
    void OnDisable() override {
        // Noted first, so this component's own entry stands ahead of the entries its callback
        // causes.
        Probe::OnDisable();
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (onDestroy) onDestroy();
    }
};

// "root" with the children a (a Meddler), b (the Probes b and b2) and c (the Probe c), in that order.
struct MeddledTree {
    // Raw pointers and references into objects the runtime owns. They go stale when the tree is
    // destroyed, so tests keep a Ref for what they check afterwards.
    Object* root;
    Meddler& a;
    Object* b;
    Probe& b2;
};

MeddledTree BuildMeddledTree(Journal& journal) {
    Object* root = Object::Create("root");
    // The children are created in the order a, b, c, which is the order the teardown walks follow.
    auto& a = Object::Create("a", root)->AddComponent<Meddler>(journal, "a");
    Object* b = Object::Create("b", root);
    b->AddComponent<Probe>(journal, "b");
    auto& b2 = b->AddComponent<Probe>(journal, "b2");
    Object::Create("c", root)->AddComponent<Probe>(journal, "c");
    return {root, a, b, b2};
}

TEST_F(LifecycleTest, AnOnDestroyThatFreesAPartOfTheTreeLeavesTheRestTheirOnDestroy) {
    auto [root, a, b, b2] = BuildMeddledTree(journal);
    Ref<Probe> refB2(&b2);
    // Frees b while the walk over the root's children is under way. b already had its OnDisable in
    // the first walk, so only its two OnDestroy entries are added, right after a's.
    a.onDestroy = [&] { Object::DestroyImmediate(b); };
    journal.clear();
    Object::DestroyImmediate(root);
    // c still gets its OnDestroy although its sibling vanished in mid-walk, and b's components are
    // not visited a second time.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "b.OnDisable", "b2.OnDisable", "c.OnDisable", "a.OnDestroy",
                                     "b.OnDestroy", "b2.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(refB2);
    EXPECT_TRUE(runtime->RootObjects().empty());
}

TEST_F(LifecycleTest, AnOnDestroyThatFreesALaterComponentOfItsObjectSkipsIt) {
    Object* root = Object::Create("root");
    auto& first = root->AddComponent<Meddler>(journal, "first");
    auto& second = root->AddComponent<Probe>(journal, "second");
    root->AddComponent<Probe>(journal, "third");
    // Frees a component of the very object being walked, so the walk has to cope with its list
    // shrinking and still reach the third.
    first.onDestroy = [&] { Object::DestroyImmediate(&second); };
    journal.clear();
    Object::DestroyImmediate(root);
    // The second was already given its OnDestroy when it was freed: once only.
    EXPECT_THAT(journal, ElementsAre("first.OnDisable", "second.OnDisable", "third.OnDisable", "first.OnDestroy",
                                     "second.OnDestroy", "third.OnDestroy"));
}

TEST_F(LifecycleTest, AnObjectMovedIntoTheTreeByAnOnDisableIsFreedWithItAfterItsOnDestroy) {
    Object* root = Object::Create("root");
    auto& a = Object::Create("a", root)->AddComponent<Meddler>(journal, "a");
    Object* outsider = Object::Create("outsider");
    outsider->AddComponent<Probe>(journal, "outsider");
    Ref<Object> refOutsider(outsider);
    // The outsider joins the root when the root's teardown has already begun, and has to be torn
    // down with it.
    a.onDisable = [&] { outsider->SetParent(root); };
    journal.clear();
    Object::DestroyImmediate(root);
    Journal destroyed;
    // Only the OnDestroy entries are compared here; the next test covers where the outsider's
    // OnDisable falls.
    for (const std::string& line : journal)
        if (line.ends_with(".OnDestroy")) destroyed.push_back(line);
    EXPECT_THAT(destroyed, ElementsAre("a.OnDestroy", "outsider.OnDestroy"));
    // Not left behind as a live object whose parent is gone.
    EXPECT_FALSE(refOutsider);
    EXPECT_TRUE(runtime->RootObjects().empty());
}

TEST_F(LifecycleTest, AnObjectMovedIntoTheTreeByAnOnDisableIsDisabledBeforeAnyOnDestroy) {
    Object* root = Object::Create("root");
    auto& a = Object::Create("a", root)->AddComponent<Meddler>(journal, "a");
    Object::Create("b", root)->AddComponent<Probe>(journal, "b");
    Object* outsider = Object::Create("outsider");
    outsider->AddComponent<Probe>(journal, "outsider");
    // The outsider lands behind b, a place the walk has not reached yet, so it is disabled in its
    // turn after b.
    a.onDisable = [&] { outsider->SetParent(root); };
    journal.clear();
    Object::DestroyImmediate(root);
    // The outsider's OnDisable comes before a's OnDestroy: the second walk does not begin until
    // the first has covered the late arrival.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "b.OnDisable", "outsider.OnDisable", "a.OnDestroy", "b.OnDestroy",
                                     "outsider.OnDestroy"));
}

// The OnDisable walk of a subtree when a hook frees, moves or disables a part of it: what is left is walked
// as it stands, each live component disabled once, in tree order.
struct MeddlingCase {
    const char* name;
    // Run by a's OnDisable; b and c are a's later siblings under "root", b with components b and b2.
    std::function<void(Object& b, Component& b2)> meddle;
    // The exact journal from the moment the root is destroyed, beginning with a's own OnDisable.
    std::vector<std::string> expected;
};

class MeddlingOnDisableTest : public LifecycleTest, public ::testing::WithParamInterface<MeddlingCase> {};

TEST_P(MeddlingOnDisableTest, EveryComponentLeftIsDisabledOnceBeforeAnyOnDestroy) {
    auto [root, a, b, b2] = BuildMeddledTree(journal);
    // The callback looks up its row only when a's OnDisable runs, with b and b2 still alive at
    // that point.
    a.onDisable = [&] { GetParam().meddle(*b, b2); };
    journal.clear();
    Object::DestroyImmediate(root);
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
    EXPECT_TRUE(runtime->RootObjects().empty());
}

// Freeing b or b2 puts its whole teardown inside a's OnDisable, so its OnDestroy comes before c's
// OnDisable. A b2 that is merely disabled gets no second OnDisable, but keeps its place in the
// OnDestroy walk. In the last row b moves ahead of a while the walk stands at a; it must still be
// disabled, and only once.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeddlingOnDisableTest,
    ::testing::Values(
        MeddlingCase{"FreesALaterObject", [](Object& b, Component&) { Object::DestroyImmediate(&b); },
                     {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "b.OnDestroy", "b2.OnDestroy", "c.OnDisable",
                      "a.OnDestroy", "c.OnDestroy"}},
        MeddlingCase{"FreesALaterComponent", [](Object&, Component& b2) { Object::DestroyImmediate(&b2); },
                     {"a.OnDisable", "b2.OnDisable", "b2.OnDestroy", "b.OnDisable", "c.OnDisable", "a.OnDestroy",
                      "b.OnDestroy", "c.OnDestroy"}},
        MeddlingCase{"DisablesALaterComponent", [](Object&, Component& b2) { b2.SetEnabled(false); },
                     {"a.OnDisable", "b2.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnDestroy", "b.OnDestroy",
                      "b2.OnDestroy", "c.OnDestroy"}},
        // The OnDestroy walk follows the tree as it stands too.
        MeddlingCase{"MovesALaterObjectFirst", [](Object& b, Component&) { b.SetSiblingIndex(0); },
                     {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "c.OnDisable", "b.OnDestroy", "b2.OnDestroy",
                      "a.OnDestroy", "c.OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each OnDestroy creates a new object with another such component, so destroying whatever is left
// would always leave something more to destroy.
struct Phoenix : Component {
    // Static, because the count has to outlive the instances, which are gone when the test reads
    // it.
    static inline int rebirths = 0;
    void OnDestroy() override {
        ++rebirths;
        Object::Create("ashes")->AddComponent<Phoenix>();
    }
};

TEST_F(LifecycleTest, TeardownEndsEvenWhenOnDestroyKeepsCreating) {
    Object::Create("bird")->AddComponent<Phoenix>();
    LogCapture log;
    // Must return even so: a teardown that went on until nothing was left would never end here.
    runtime.reset();
    EXPECT_GT(Phoenix::rebirths, 0);
    // Giving up is reported in the log rather than passed over.
    EXPECT_TRUE(log.Contains("teardown"));
}

}  // namespace
}  // namespace Engine::Testing
