/*
 * Pins down how ObserverManager hands out ids, removes records and dispatches, above all when a
 * callback changes the manager in mid-dispatch. DispatchEvent passes records to a dispatcher
 * callable, which picks the member to call; Raise does this for OnValue and skips records that
 * leave it unset. The parameterised ObserverReentry suite runs one scenario per kind of change and
 * compares the visits of the dispatch in which it happens with those of the next one.
 */
#include "framework/observer_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/observer_handle.h"

namespace {

struct TestObserver {
    std::function<void(int)> OnValue;
};

using Manager = Ovra::ObserverManager<TestObserver>;

void Raise(Manager& manager, int value) {
    manager.DispatchEvent([value](const TestObserver& o) {
        if (o.OnValue) o.OnValue(value);
    });
}

TEST(ObserverManager, IdsStartAtZeroAndAreNeverReused) {
    Manager manager;
    EXPECT_EQ(manager.AddObserver({}), 0);
    EXPECT_EQ(manager.AddObserver({}), 1);
    EXPECT_EQ(manager.AddObserver({}), 2);
    // Leaves a gap that is not filled: the next record gets 3, not 1, so a stale id held by a
    // caller cannot remove a newer record.
    EXPECT_TRUE(manager.RemoveObserver(1));
    EXPECT_EQ(manager.AddObserver({}), 3);
}

TEST(ObserverManager, RemoveAnswersTrueOnlyOnce) {
    Manager manager;
    manager.AddObserver({});
    const int id = manager.AddObserver({});
    EXPECT_TRUE(manager.RemoveObserver(id));
    // Repeated, unknown and negative ids are answered with false rather than an exception.
    EXPECT_FALSE(manager.RemoveObserver(id));
    EXPECT_FALSE(manager.RemoveObserver(42));
    EXPECT_FALSE(manager.RemoveObserver(-1));
}

TEST(ObserverManager, DispatchWithoutObserversDoesNothing) {
    Manager manager;
    int calls = 0;
    manager.DispatchEvent([&](const TestObserver&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ObserverManager, DispatchVisitsRecordsInRegistrationOrderAndSkipsUnsetMembers) {
    Manager manager;
    std::vector<std::string> seen;
    manager.AddObserver({[&](int v) { seen.push_back("a" + std::to_string(v)); }});
    // An empty record is still dispatched. The check in Raise keeps its unset OnValue from being
    // called, which would throw std::bad_function_call.
    manager.AddObserver({});
    manager.AddObserver({[&](int v) { seen.push_back("c" + std::to_string(v)); }});
    Raise(manager, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"a7", "c7"}));
}

// Changes made by a callback of the dispatching manager itself.
struct ReentryCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // What observer 1 of {0, 1, 2} does to the manager when it is called (ids are the initial ones).
    std::function<void(Manager&, std::vector<int>& seen)> action;
    // The numbers pushed to seen, in call order, by the dispatch during which the action runs.
    std::vector<int> firstDispatch;
    // The same for a following dispatch without an action, which shows the state the manager was
    // left in.
    std::vector<int> secondDispatch;
};

class ObserverReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(ObserverReentry, DispatchIsSafeAndPredictable) {
    const ReentryCase& c = GetParam();
    Manager manager;
    std::vector<int> seen;
    // Limits the action to observer 1's first call. Without it NestedDispatch would recurse
    // without end, and the second dispatch would change the manager again.
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value, because the loop variable is gone by the time the callback runs.
        // It equals the record's id, as a new manager numbers from 0.
        manager.AddObserver({[&, i](int) {
            seen.push_back(i);
            if (i == 1 && !acted) {
                acted = true;
                c.action(manager, seen);
            }
        }});
    }
    Raise(manager, 0);
    EXPECT_EQ(seen, c.firstDispatch);
    // Emptied rather than replaced, since the callbacks hold a reference to this very vector.
    seen.clear();
    Raise(manager, 0);
    EXPECT_EQ(seen, c.secondDispatch);
}

// A removal works at once: when observer 1 removes 2, the running dispatch ends with 0, 1. An
// addition waits for the next dispatch, so in AddNew the 10 appears only in the second list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObserverReentry,
    ::testing::Values(
        ReentryCase{"RemoveLater", [](Manager& m, std::vector<int>&) { m.RemoveObserver(2); }, {0, 1}, {0, 1}},
        ReentryCase{"RemoveEarlier", [](Manager& m, std::vector<int>&) { m.RemoveObserver(0); }, {0, 1, 2}, {1, 2}},
        ReentryCase{"RemoveSelf", [](Manager& m, std::vector<int>&) { m.RemoveObserver(1); }, {0, 1, 2}, {0, 2}},
        ReentryCase{"AddNew",
                    [](Manager& m, std::vector<int>& seen) {
                        m.AddObserver({[&seen](int) { seen.push_back(10); }});
                    },
                    {0, 1, 2},
                    {0, 1, 2, 10}},
        ReentryCase{"RemoveAllAndAdd",
                    [](Manager& m, std::vector<int>& seen) {
                        // Also removes the record whose callback is running. Observer 1 still
                        // finishes its call, 2 loses its turn, and 20 is first called in the
                        // second dispatch.
                        for (int id = 0; id < 3; ++id) m.RemoveObserver(id);
                        m.AddObserver({[&seen](int) { seen.push_back(20); }});
                    },
                    {0, 1},
                    {20}},
        ReentryCase{"NestedDispatch",
                    [](Manager& m, std::vector<int>&) {
                        // Starts a full pass inside observer 1's call: the outer dispatch gives 0,
                        // 1, the inner one 0, 1, 2, and the outer one then resumes with 2. OnValue
                        // needs no check here, as all three records set it.
                        m.DispatchEvent([](const TestObserver& o) { o.OnValue(0); });
                    },
                    {0, 1, 0, 1, 2, 2},
                    {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObserverManager, CallbackMayReplaceItsOwnRecordWhileRunning) {
    Manager manager;
    std::vector<std::string> seen;
    int selfId = -1;
    std::string captured = "still here";
    // selfId is captured by reference because it gets its value only when AddObserver returns.
    // captured is copied into the closure, so reading it after the removal works only while the
    // callable itself is still alive.
    selfId = manager.AddObserver({[&, captured](int) {
        manager.RemoveObserver(selfId);
        // The record's own callable (and its captures) must outlive its removal.
        seen.push_back(captured);
    }});
    Raise(manager, 0);
    Raise(manager, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"still here"});
}

TEST(ObserverManager, CallbackMayDestroyTheManager) {
    auto manager = std::make_unique<Manager>();
    std::vector<int> seen;
    manager->AddObserver({[&](int) {
        seen.push_back(0);
        // Destroys the manager inside its own dispatch, which must then end without touching it
        // again, so the second record is not called.
        manager.reset();
    }});
    manager->AddObserver({[&](int) { seen.push_back(1); }});
    Manager* raw = manager.get();
    Raise(*raw, 0);
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(manager, nullptr);
}

TEST(ObserverManager, DispatcherExceptionPassesToTheCaller) {
    Manager manager;
    std::vector<int> seen;
    manager.AddObserver({[&](int) { seen.push_back(0); }});
    // The throw ends the dispatch: the third record is not reached and seen holds only 0.
    manager.AddObserver({[&](int) { throw std::runtime_error("boom"); }});
    manager.AddObserver({[&](int) { seen.push_back(2); }});
    EXPECT_THROW(Raise(manager, 0), std::runtime_error);
    EXPECT_EQ(seen, std::vector<int>{0});
}

// A manager reached through its interface, as event sources publish them.
TEST(ObserverManager, WorksThroughTheInterface) {
    Manager manager;
    Ovra::IObserverManager<TestObserver>& source = manager;
    int got = 0;
    const int id = source.AddObserver({[&](int v) { got = v; }});
    source.DispatchEvent([](const TestObserver& o) { o.OnValue(5); });
    EXPECT_EQ(got, 5);
    EXPECT_TRUE(source.RemoveObserver(id));
}

}  // namespace
