/*
 * Checks how work reaches the main thread by two routes: a dispatcher component that drains a
 * queue during each frame, and native entry points that run stored actions when called. Worker
 * threads are joined before a test goes on, and RunFrame or an entry point then runs what they
 * queued, so outcomes do not depend on timing. The dispatcher route needs Thread::Initialize
 * first; the instant and delayed stores work without it. Thread keeps static state, which the
 * fixture resets around each test.
 */
#include "framework/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "framework/main_thread_dispatcher.h"
#include "framework/native_thread_host.h"

namespace {

using Ovra::Internal::Thread;

class ThreadTest : public ::testing::Test {
protected:
    ThreadTest() { Thread::ResetForTests(); }
    ~ThreadTest() override { Thread::ResetForTests(); }

    // Runs `work` on a worker thread and waits for it to finish.
    static void OnWorker(const std::function<void()>& work) {
        // Because join waits for the worker, its writes are visible to the test afterwards, so
        // plain variables can carry results back.
        std::thread worker(work);
        worker.join();
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // both resets happen while this runtime exists.
    Engine::Runtime runtime;
};

// Answers the first root object with the name, or null when there is none.
Engine::Object* FindRoot(const std::string& name) {
    for (Engine::Object* root : Engine::Runtime::Current().RootObjects())
        if (root->Name() == name) return root;
    return nullptr;
}

TEST_F(ThreadTest, InitializeCreatesThePersistentDispatcher) {
    Thread::Initialize();
    Engine::Object* object = FindRoot("Ovrakit Main Thread Dispatcher");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsDontDestroyOnLoad());
    auto* dispatcher = object->GetComponent<Ovra::Internal::MainThreadDispatcher>();
    ASSERT_NE(dispatcher, nullptr);
    // A negative order is what lets the queue drain ahead of ordinary components;
    // DrainRunsBeforeOtherUpdates checks the effect.
    EXPECT_LT(dispatcher->ExecutionOrder(), 0);

    Thread::Initialize();  // a second call makes nothing new
    int count = 0;
    for (Engine::Object* root : runtime.RootObjects()) count += root->Name() == "Ovrakit Main Thread Dispatcher";
    EXPECT_EQ(count, 1);
}

// Each call must fail with a logic_error that names both the remedy and the function called. The
// fixture's reset matters here, since an Initialize from another test would make the calls
// succeed.
TEST_F(ThreadTest, UseBeforeInitializeIsAClearError) {
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"RunOnLibraryThread", [] { Thread::RunOnLibraryThread([] {}); }},
        {"Dispatch", [] { Thread::Dispatch([] {}); }},
        {"IsLibraryThread", [] { Thread::IsLibraryThread(); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << name << " did not throw";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Thread::Initialize must run first"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST_F(ThreadTest, OnTheLibraryThreadActionsRunAtOnce) {
    Thread::Initialize();
    EXPECT_TRUE(Thread::IsLibraryThread());
    bool ran = false;
    // True means the action has already run inline; from a worker the answer is false and the
    // action is queued.
    EXPECT_TRUE(Thread::RunOnLibraryThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(ThreadTest, FromAWorkerActionsRunOnTheNextDrainOnTheMainThread) {
    Thread::Initialize();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    // This and the next flag start at the opposite of the expected value, so a worker that never
    // assigned them would be noticed.
    bool answer = true;
    bool workerIsLibrary = true;
    OnWorker([&] {
        workerIsLibrary = Thread::IsLibraryThread();
        answer = Thread::RunOnLibraryThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    EXPECT_FALSE(workerIsLibrary);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(ran);
    runtime.RunFrame(1.0f / 60);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(ThreadTest, DispatchedActionsRunInOrderInOneFrame) {
    Thread::Initialize();
    std::vector<int> order;
    OnWorker([&] {
        // Captures i by value because the loop is long over when the action runs in the frame.
        for (int i = 0; i < 3; ++i) Thread::RunOnLibraryThread([&order, i] { order.push_back(i); });
    });
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(order.size(), 3u);  // each action runs once
}

// Dispatch queues even when called on the main thread, unlike RunOnLibraryThread, which would run
// the action at once.
TEST_F(ThreadTest, DispatchFromTheMainThreadWaitsForTheNextDrain) {
    Thread::Initialize();
    bool ran = false;
    Thread::Dispatch([&] { ran = true; });
    EXPECT_FALSE(ran);
    runtime.RunFrame(1.0f / 60);
    EXPECT_TRUE(ran);
}

TEST_F(ThreadTest, FailingActionIsLoggedAndTheRestStillRun) {
    Thread::Initialize();
    Engine::LogCapture capture;
    std::vector<int> order;
    Thread::Dispatch([&] { order.push_back(0); });
    Thread::Dispatch([] { throw std::runtime_error("action exploded"); });
    Thread::Dispatch([&] { order.push_back(2); });
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(order, (std::vector<int>{0, 2}));
    bool logged = false;
    // Looks through the whole capture, as the test does not fix how many lines a failure writes or
    // where the message stands among them.
    for (const auto& line : capture.Lines())
        logged |= line.level == Engine::LogLevel::Error && line.text.find("action exploded") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A drain takes just the actions queued before it began. An action that keeps queueing itself
// therefore costs one run per frame and cannot hold a frame forever.
TEST_F(ThreadTest, ActionsQueuedDuringTheDrainRunInTheNextFrame) {
    Thread::Initialize();
    std::vector<std::string> order;
    Thread::Dispatch([&] {
        order.push_back("first");
        Thread::Dispatch([&] { order.push_back("queued by first"); });
    });
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "queued by first"}));
}

TEST_F(ThreadTest, WorkerMayDispatchWhileAnActionRuns) {
    // No lock is held while actions run: an action that waits for a worker which dispatches finishes.
    Thread::Initialize();
    bool workerDone = false;
    Thread::Dispatch([&] {
        // With a lock held here, the worker would block in Dispatch while the main thread blocks
        // in join, and neither would go on.
        OnWorker([] { Thread::Dispatch([] {}); });
        workerDone = true;
    });
    runtime.RunFrame(1.0f / 60);
    EXPECT_TRUE(workerDone);
}

// Leaves a mark in a shared log on each update, so its place relative to a dispatched action can
// be compared.
class Probe : public Engine::Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(log) {}

protected:
    void Update(float) override { log_.push_back("probe update"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(ThreadTest, DrainRunsBeforeOtherUpdates) {
    std::vector<std::string> log;
    // The probe is created before the dispatcher, so creation order alone would put its update
    // first; the execution order has to decide.
    Engine::Object::Create("probe")->AddComponent<Probe>(log);
    Thread::Initialize();
    Thread::Dispatch([&] { log.push_back("action"); });
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "probe update"}));
}

TEST_F(ThreadTest, DispatcherSurvivesSceneLoads) {
    runtime.Scenes().RegisterScene("Other", [] { Engine::Object::Create("scene object"); });
    Thread::Initialize();
    auto load = runtime.Scenes().LoadSceneAsync("Other");
    // Loading is spread over frames, so frames are pumped until it completes; the bound of 10
    // turns a stuck load into a failure instead of an endless loop.
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) runtime.RunFrame(1.0f / 60);
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_NE(FindRoot("Ovrakit Main Thread Dispatcher"), nullptr);
    bool ran = false;
    OnWorker([&] { Thread::RunOnLibraryThread([&] { ran = true; }); });
    runtime.RunFrame(1.0f / 60);
    EXPECT_TRUE(ran);
}

// The host may call in with an empty queue or an unknown key, even before Initialize, and neither
// may throw.
TEST_F(ThreadTest, NativeEntryPointsWithNothingStoredDoNothing) {
    Ovra::Internal::ovra_runOnMainThreadCallback();
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(5);
}

TEST_F(ThreadTest, NativeInstantQueueRunsOneActionPerCallInOrder) {
    std::vector<int> order;
    OnWorker([&] {
        Thread::QueueInstantAction([&] { order.push_back(1); });
        Thread::QueueInstantAction([&] { order.push_back(2); });
    });
    Ovra::Internal::ovra_runOnMainThreadCallback();
    EXPECT_EQ(order, std::vector<int>{1});
    Ovra::Internal::ovra_runOnMainThreadCallback();
    // The third call finds the queue empty, so the order stays at 1, 2.
    Ovra::Internal::ovra_runOnMainThreadCallback();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// Running an action removes it, so the second call with key 8 does nothing. Keys are independent
// of the order of storing: 8 runs before 7.
TEST_F(ThreadTest, NativeDelayedActionRunsOnceUnderItsKey) {
    std::vector<int> order;
    Thread::StoreDelayedAction(7, [&] { order.push_back(7); });
    Thread::StoreDelayedAction(8, [&] { order.push_back(8); });
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(8);
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(8);
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(7);
    EXPECT_EQ(order, (std::vector<int>{8, 7}));
}

// The entry has to leave its store before the action runs. Removing it afterwards could erase the
// new action stored under the same key 1. Each round runs one instant and one delayed action, so
// runs goes from 0 to 2 to 4.
TEST_F(ThreadTest, NativeActionMayStoreMoreWithoutDeadlock) {
    int runs = 0;
    Thread::QueueInstantAction([&] {
        ++runs;
        Thread::QueueInstantAction([&] { ++runs; });
    });
    Thread::StoreDelayedAction(1, [&] {
        ++runs;
        Thread::StoreDelayedAction(1, [&] { ++runs; });
    });
    Ovra::Internal::ovra_runOnMainThreadCallback();
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(1);
    EXPECT_EQ(runs, 2);
    Ovra::Internal::ovra_runOnMainThreadCallback();
    Ovra::Internal::ovra_runOnMainThreadDelayedCallback(1);
    EXPECT_EQ(runs, 4);
}

// The exception stops at the entry point and becomes a log line; if it came through, this test
// would fail on it.
TEST_F(ThreadTest, FailingNativeActionIsLogged) {
    Engine::LogCapture capture;
    Thread::QueueInstantAction([] { throw std::runtime_error("native action failed"); });
    Ovra::Internal::ovra_runOnMainThreadCallback();
    EXPECT_TRUE(capture.Contains("native action failed"));
}

// Keeps the callbacks it is given, so a test can play the native side and call them itself.
class FakeHost : public Ovra::Internal::INativeThreadHost {
public:
    void Initialize(Ovra::Internal::NativeThreadCallbacks c) override {
        ++initializations;
        callbacks = std::move(c);
    }
    int initializations = 0;
    Ovra::Internal::NativeThreadCallbacks callbacks;
};

TEST_F(ThreadTest, NativeHostReceivesTheEntryPointsAtInitialize) {
    auto host = std::make_shared<FakeHost>();
    // Before Initialize the host is only remembered; Initialize then hands it the callbacks.
    Thread::SetNativeThreadHost(host);
    EXPECT_EQ(host->initializations, 0);
    Thread::Initialize();
    ASSERT_EQ(host->initializations, 1);

    std::vector<std::string> ran;
    Thread::QueueInstantAction([&] { ran.push_back("instant"); });
    Thread::StoreDelayedAction(3, [&] { ran.push_back("delayed"); });
    host->callbacks.runOnMainThread();
    host->callbacks.runOnMainThreadDelayed(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"instant", "delayed"}));
}

// The reverse order must work too: with the thread already set up, the host gets its callbacks
// right away.
TEST_F(ThreadTest, NativeHostSetAfterInitializeIsInitializedAtOnce) {
    Thread::Initialize();
    auto host = std::make_shared<FakeHost>();
    Thread::SetNativeThreadHost(host);
    EXPECT_EQ(host->initializations, 1);
}

}  // namespace
