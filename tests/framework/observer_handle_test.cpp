/*
 * Exercises a one-shot undo guard and the handle that collects undo steps for observer
 * registrations. A handle is filled through Bind(manager).AddObserver(...) or with plain callables
 * through Add; clearing it, destroying it or overwriting it by a move runs what it holds. The
 * tests watch the effect from outside: CountPings dispatches through a manager to see which
 * records are still there, and RecordingManager notes the order in which removals arrive.
 */
#include "framework/observer_handle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/scope_guard.h"

namespace {

struct Ping {
    std::function<void()> OnPing;
};

// Records the order of removals.
class RecordingManager : public Ovra::ObserverManager<Ping> {
public:
    explicit RecordingManager(std::string name, std::vector<std::string>& removals)
        : name_(std::move(name)), removals_(removals) {}
    // Notes the id before delegating, so an attempt is recorded even when the base finds no such
    // record. Removing id 1 from the manager named a gives "a:1".
    bool RemoveObserver(int id) override {
        removals_.push_back(name_ + ":" + std::to_string(id));
        return ObserverManager::RemoveObserver(id);
    }

private:
    std::string name_;
    // Refers to the test's own vector, which several managers share so that their removals land in
    // one sequence; it must outlive them.
    std::vector<std::string>& removals_;
};

// Counts by dispatching, so the callbacks really run and can change the manager while the count is
// under way. Records with an empty OnPing are left out.
int CountPings(Ovra::ObserverManager<Ping>& manager) {
    int count = 0;
    manager.DispatchEvent([&](const Ping& p) {
        if (p.OnPing) {
            ++count;
            p.OnPing();
        }
    });
    return count;
}

TEST(ScopeGuard, DisposeRunsTheUndoOnce) {
    int runs = 0;
    Ovra::ScopeGuard guard([&] { ++runs; });
    guard.Dispose();
    guard.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(guard.IsDisposed());
}

TEST(ScopeGuard, DestroyedUndisposedRunsTheUndo) {
    int runs = 0;
    { Ovra::ScopeGuard guard([&] { ++runs; }); }
    EXPECT_EQ(runs, 1);
    {
        Ovra::ScopeGuard guard([&] { ++runs; });
        guard.Dispose();
    }
    // The second guard adds one run through Dispose and none through its destructor, so the total
    // goes from 1 to 2, not 3.
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, MovedGuardRunsOnce) {
    int runs = 0;
    {
        Ovra::ScopeGuard first([&] { ++runs; });
        Ovra::ScopeGuard second(std::move(first));
        // Disposing the moved-from guard must do nothing, since the undo now belongs to second,
        // whose destructor brings runs to 1.
        first.Dispose();
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
}

TEST(ScopeGuard, FailingUndoStaysUndisposed) {
    int runs = 0;
    Ovra::ScopeGuard guard([&] {
        if (++runs == 1) throw std::runtime_error("undo failed");
    });
    EXPECT_THROW(guard.Dispose(), std::runtime_error);
    // A guard counts as disposed only once its undo has returned normally, which is what makes the
    // retry below possible.
    EXPECT_FALSE(guard.IsDisposed());
    guard.Dispose();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(guard.IsDisposed());
}

TEST(ObserverHandle, ClearRemovesEveryRegistrationInRegistrationOrder) {
    std::vector<std::string> removals;
    RecordingManager a("a", removals);
    RecordingManager b("b", removals);
    // Shifts the handle's own ids in a to 1 and 2, so an a:0 among the removals would show that
    // Clear touched a foreign record. Its OnPing is empty, which is why CountPings(a) gives 2 and
    // not 3.
    a.AddObserver({});  // someone else's record, id 0
    Ovra::ObserverHandle handle;
    handle.Bind(a).AddObserver({[] {}}).AddObserver({[] {}});
    handle.Bind(b).AddObserver({[] {}});
    EXPECT_EQ(CountPings(a), 2);
    EXPECT_EQ(CountPings(b), 1);

    handle.Clear();
    EXPECT_EQ(removals, (std::vector<std::string>{"a:1", "a:2", "b:0"}));
    EXPECT_EQ(CountPings(a), 0);
    EXPECT_EQ(CountPings(b), 0);
    EXPECT_TRUE(handle.Empty());

    handle.Clear();  // second clear: nothing left to undo
    EXPECT_EQ(removals.size(), 3u);
}

TEST(ObserverHandle, CanBeFilledAgainAfterClear) {
    Ovra::ObserverManager<Ping> manager;
    Ovra::ObserverHandle handle;
    handle.Bind(manager).AddObserver({[] {}});
    handle.Clear();
    handle.Bind(manager).AddObserver({[] {}});
    EXPECT_EQ(CountPings(manager), 1);
    handle.Clear();
    EXPECT_EQ(CountPings(manager), 0);
}

TEST(ObserverHandle, DestroyedHandleClearsItself) {
    Ovra::ObserverManager<Ping> manager;
    int undos = 0;
    {
        Ovra::ObserverHandle handle;
        handle.Bind(manager).AddObserver({[] {}});
        handle.Add([&] { ++undos; });
        EXPECT_EQ(CountPings(manager), 1);
    }
    EXPECT_EQ(CountPings(manager), 0);
    EXPECT_EQ(undos, 1);
}

TEST(ObserverHandle, MovedHandleKeepsTheRegistrations) {
    Ovra::ObserverManager<Ping> manager;
    // The optional allows the target to be made by a move inside the block and destroyed on demand
    // with reset().
    std::optional<Ovra::ObserverHandle> target;
    {
        Ovra::ObserverHandle handle;
        handle.Bind(manager).AddObserver({[] {}});
        target.emplace(std::move(handle));
    }
    // The moved-from handle is already destroyed here; had it kept the registration, its
    // destructor would have removed the record.
    EXPECT_EQ(CountPings(manager), 1);
    target.reset();
    EXPECT_EQ(CountPings(manager), 0);
}

TEST(ObserverHandle, MoveAssignmentClearsTheOverwrittenHandle) {
    Ovra::ObserverManager<Ping> first;
    Ovra::ObserverManager<Ping> second;
    Ovra::ObserverHandle a;
    Ovra::ObserverHandle b;
    a.Bind(first).AddObserver({[] {}});
    b.Bind(second).AddObserver({[] {}});
    // Clears what a held, the record in first, and takes over b's record, which stays registered
    // in second until a is cleared.
    a = std::move(b);
    EXPECT_EQ(CountPings(first), 0);
    EXPECT_EQ(CountPings(second), 1);
    a.Clear();
    EXPECT_EQ(CountPings(second), 0);
}

TEST(ObserverHandle, OutlivingTheManagerIsSafe) {
    // Declared outside the block, so the manager is destroyed while the handle still holds a
    // registration with it.
    Ovra::ObserverHandle handle;
    {
        Ovra::ObserverManager<Ping> manager;
        handle.Bind(manager).AddObserver({[] {}});
    }
    handle.Clear();  // the manager is gone: nothing to remove, no access to it
    EXPECT_TRUE(handle.Empty());
}

TEST(ObserverHandle, FailingUndoStopsClearAndKeepsTheRest) {
    std::vector<int> order;
    Ovra::ObserverHandle handle;
    bool fail = true;
    handle.Add([&] { order.push_back(0); });
    handle.Add([&] {
        order.push_back(1);
        if (fail) throw std::runtime_error("undo failed");
    });
    handle.Add([&] { order.push_back(2); });
    EXPECT_THROW(handle.Clear(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_FALSE(handle.Empty());

    fail = false;
    handle.Clear();
    // The second Clear resumes at the step that failed: 0 was already dropped, 1 is tried again
    // and 2 runs for the first time.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_TRUE(handle.Empty());
}

TEST(ObserverHandle, UndoAddedDuringClearStaysForTheNextClear) {
    Ovra::ObserverHandle handle;
    int later = 0;
    // The undo adds to the very handle being cleared. If the new entry ran in the same Clear,
    // undos that keep adding undos could stop it from ending.
    handle.Add([&] { handle.Add([&] { ++later; }); });
    handle.Clear();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(handle.Empty());
    handle.Clear();
    EXPECT_EQ(later, 1);
}

TEST(ObserverHandle, CallbackClearingItsOwnHandleDuringDispatch) {
    Ovra::ObserverManager<Ping> manager;
    Ovra::ObserverHandle handle;
    int calls = 0;
    handle.Bind(manager)
        .AddObserver({[&] {
            ++calls;
            // Removes both records while the dispatch is still inside the first one's callable.
            handle.Clear();
        }})
        .AddObserver({[&] { ++calls; }});
    CountPings(manager);
    EXPECT_EQ(calls, 1);  // the second record was removed before its turn
    EXPECT_EQ(CountPings(manager), 0);
}

TEST(ObserverHandle, FailingUndoInDestructorIsLogged) {
    Engine::LogCapture capture;
    int after = 0;
    {
        Ovra::ObserverHandle handle;
        // Clear lets such an exception out, but a destructor is noexcept by default and the
        // program would terminate, so here it is logged and the following undo still runs.
        handle.Add([] { throw std::runtime_error("undo failed"); });
        handle.Add([&] { ++after; });
    }
    EXPECT_TRUE(capture.Contains("undo failed"));
    EXPECT_EQ(after, 1);
}

}  // namespace
