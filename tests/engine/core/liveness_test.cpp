// The liveness tokens of an object and its components share one allocation: a component freed while
// its object lives must still read as gone, to Refs and to the runtime's own lists.
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

class LivenessTest : public RuntimeTest {};

// Runs `onAwake` in its Awake and `onUpdate` in its Update.
struct Hooked : Component {
    // Both hooks are set after AddComponent returns, and an unset one is skipped because calling
    // an empty std::function throws std::bad_function_call.
    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    void Awake() override {
        if (onAwake) onAwake();
    }
    void Update(float) override {
        if (onUpdate) onUpdate();
    }
    // Makes a fresh Hooked and leaves both hooks behind, so a clone does nothing in its Awake or
    // Update.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Hooked>(); }
};

// Holds a Ref to itself from its constructor: its token is asked for before it is attached.
struct SelfAware : Component {
    SelfAware() : self(this) {}
    Ref<SelfAware> self;
};

struct ComponentCase {
    const char* name;
    int componentsBefore;  // added to the object before the one watched (past its spare slots, too)
    // True frees with DestroyImmediate; false marks with Destroy and then pumps one frame.
    bool immediate;
};

class ComponentRefTest : public LivenessTest, public ::testing::WithParamInterface<ComponentCase> {};

TEST_P(ComponentRefTest, AComponentDestroyedAloneReadsNullWhileItsObjectAndSiblingsLive) {
    Object* o = Object::Create("o");
    std::vector<Ref<Probe>> before;
    for (int i = 0; i < GetParam().componentsBefore; ++i)
        before.emplace_back(&o->AddComponent<Probe>(journal, "b" + std::to_string(i)));
    auto& watched = o->AddComponent<Probe>(journal, "watched");
    // Added last, so the watched component is taken out from between others. With componentsBefore
    // = 16 it is the seventeenth added and `after` the eighteenth.
    auto& after = o->AddComponent<Probe>(journal, "after");
    Ref<Probe> refWatched(&watched), refAfter(&after);
    Ref<Object> refO(o);

    if (GetParam().immediate) {
        // From here on `watched` may dangle; only refWatched is asked about it.
        Object::DestroyImmediate(&watched);
    } else {
        Object::Destroy(&watched);
        EXPECT_FALSE(refWatched);  // marked: null at once
        runtime->PumpFrames(1);
    }
    EXPECT_FALSE(refWatched);
    EXPECT_EQ(refWatched.Get(), nullptr);
    // Compares with the address, not just with null: removing a neighbour must not leave this Ref
    // pointing at another component.
    EXPECT_EQ(refAfter.Get(), &after);
    EXPECT_EQ(refO.Get(), o);
    for (const auto& ref : before) EXPECT_TRUE(ref);
    EXPECT_EQ(o->ComponentCount(), static_cast<std::size_t>(GetParam().componentsBefore) + 1);

    // The freed component is out of the update loop; the others go on updating.
    journal.clear();
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("watched.Update")));
    EXPECT_THAT(journal, ::testing::Contains("after.Update"));

    // Only the object is marked here, yet the Ref to its component reads null before any frame
    // runs.
    Object::Destroy(o);
    EXPECT_FALSE(refAfter);
    runtime->PumpFrames(1);
    EXPECT_FALSE(refO);
    EXPECT_FALSE(refAfter);
    EXPECT_FALSE(refWatched);
}

// The lambda makes each case name part of the test name, so GoogleTest needs the names unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Liveness, ComponentRefTest,
                         ::testing::Values(ComponentCase{"FirstDeferred", 0, false},
                                           ComponentCase{"FirstImmediate", 0, true},
                                           ComponentCase{"PastTheSpareSlotsDeferred", 16, false},
                                           ComponentCase{"PastTheSpareSlotsImmediate", 16, true},
                                           ComponentCase{"FarPastTheSpareSlots", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivenessTest, ASiblingFreedBeforeItsTurnDoesNotUpdate) {
    Object* o = Object::Create("o");
    auto& first = o->AddComponent<Hooked>();
    auto& second = o->AddComponent<Probe>(journal, "second");
    runtime->PumpFrames(1);  // both started
    Ref<Probe> refSecond(&second);
    // `first` was added earlier and updates earlier, so `second` is freed in the middle of a frame
    // that still had it to visit. The Ref check keeps a later Update from destroying it again.
    first.onUpdate = [&] {
        if (refSecond) Object::DestroyImmediate(refSecond.Get());
    };
    journal.clear();
    runtime->PumpFrames(1);
    // The exact list matters: teardown entries and no "second.Update".
    EXPECT_THAT(journal, ElementsAre("second.OnDisable", "second.OnDestroy"));
    EXPECT_FALSE(refSecond);
    EXPECT_EQ(o->ComponentCount(), 1u);
}

TEST_F(LivenessTest, AComponentFreedInItsOwnAwakeGetsNoFurtherHooks) {
    Object* o = Object::Create("o");
    // An inactive object holds Awake back, which leaves time to set onAwake after AddComponent.
    o->SetActive(false);
    auto& probe = o->AddComponent<Probe>(journal, "probe");
    auto& doomed = o->AddComponent<Hooked>();
    // `doomed` dangles once SetActive(true) returns, so the checks below use the count and the
    // sibling instead.
    doomed.onAwake = [&] { Object::DestroyImmediate(&doomed); };
    Ref<Probe> refProbe(&probe);
    o->SetActive(true);
    EXPECT_EQ(o->ComponentCount(), 1u);
    EXPECT_EQ(refProbe.Get(), &probe);
    runtime->PumpFrames(1);
    EXPECT_THAT(journal, ElementsAre("probe.Awake", "probe.OnEnable", "probe.Start", "probe.Update"));
}

TEST_F(LivenessTest, ARefTakenBeforeAttachingFollowsTheComponent) {
    Object* o = Object::Create("o");
    auto& aware = o->AddComponent<SelfAware>();
    EXPECT_EQ(aware.self.Get(), &aware);
    // `self` dies together with the component, so a second Ref outside it is needed to read the
    // token afterwards.
    Ref<SelfAware> outside(&aware);
    Object::DestroyImmediate(&aware);
    EXPECT_FALSE(outside);
}

TEST_F(LivenessTest, AClonesComponentsHaveTokensOfTheirOwn) {
    Object* original = Object::Create("original");
    original->AddComponent<Hooked>();
    original->AddComponent<Hooked>();
    Object* clone = Object::Instantiate(*original);
    Ref<Component> first(clone->GetComponentAt(0)), second(clone->GetComponentAt(1));
    Ref<Component> originalFirst(original->GetComponentAt(0));
    Object::DestroyImmediate(clone->GetComponentAt(0));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(originalFirst);
    // Frees the rest of the clone. The original's Ref is checked after both steps, so a token
    // shared with the clone would show in either.
    Object::DestroyImmediate(clone);
    EXPECT_FALSE(second);
    EXPECT_TRUE(originalFirst);
}

TEST_F(LivenessTest, AWeakTokenMayBeReleasedOnAnotherThreadWhileTheObjectIsFreed) {
    Object* o = Object::Create("o");
    auto& c = o->AddComponent<Probe>(journal, "c");
    // Plain weak_ptrs rather than Refs, so that the test can drop each token by hand on the other
    // thread.
    std::weak_ptr<const bool> objectToken = o->Liveness();
    std::weak_ptr<const bool> componentToken = c.Liveness();
    // Holds the thread back until just before the object is freed, so the releases and the freeing
    // can overlap. Either may finish first.
    std::latch go(1);
    std::thread releaser([&] {
        go.wait();
        componentToken.reset();
        objectToken.reset();
    });
    Ref<Probe> ref(&c);
    go.count_down();
    Object::DestroyImmediate(o);
    // The lambda uses the latch and both tokens by reference, so the thread must end before they
    // leave scope; destroying a joinable std::thread would also terminate the program.
    releaser.join();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Engine::Testing
