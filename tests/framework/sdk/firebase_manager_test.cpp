/*
 * Checks the bootstrap against a fake SDK whose answers arrive on worker threads. It looks at
 * three outcomes: no library gives a faulted task, unavailable dependencies give false, and
 * available ones create the app and give true. The last test follows an awaiting coroutine from
 * the worker's answer back to the main thread.
 */
#include "framework/sdk/firebase_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/log/log.h"
#include "engine/tasks/task_scheduler.h"
#include "tests/framework/sdk/fake_sdk.h"

namespace {

using Ovra::Internal::FirebaseManager;
using OvraTest::FakeSdk;

class FirebaseManagerTest : public ::testing::Test {
protected:
    FirebaseManagerTest() {
        // The thread that builds the fixture counts as the main one, which is what IsMainThread is
        // compared with later.
        Engine::TaskScheduler::Current().SetMainThread();
        FakeSdk::Get().Reset();
    }
    ~FirebaseManagerTest() override {
        FakeSdk::Get().Reset();
        Engine::TaskScheduler::Current().Reset();
    }
    Ovra::Internal::SdkApi api = FakeSdk::Api();
};

TEST_F(FirebaseManagerTest, WithoutTheLibraryTheBootstrapFails) {
    Engine::LogCapture log;
    const auto task = FirebaseManager::Bootstrap(nullptr);
    // The task is already faulted on return, so there is no worker to join here.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_TRUE(log.Contains("FirebaseManager: InitializeImpl"));
}

TEST_F(FirebaseManagerTest, AvailableDependenciesSetUpTheAppOnTheSdksThread) {
    Engine::LogCapture log;
    const auto task = FirebaseManager::Bootstrap(&api);
    // Joining first makes the checks below independent of timing, as the answer comes from another
    // thread.
    FakeSdk::Get().JoinWorkers();
    ASSERT_TRUE(task.IsCompleted());  // completed on the worker
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(FakeSdk::Get().Calls(), (std::vector<std::string>{"check", "app"}));
    EXPECT_TRUE(log.Contains("FirebaseManager: CheckAndFixDependenciesAsync: Available"));
}

TEST_F(FirebaseManagerTest, UnresolvedDependenciesAnswerFalse) {
    FakeSdk::Get().dependencyStatus = OVRA_SDK_DEPENDENCIES_UNAVAILABLE_MISSING;
    Engine::LogCapture log;
    const auto task = FirebaseManager::Bootstrap(&api);
    FakeSdk::Get().JoinWorkers();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    // The missing "app" entry is the point: no app may be created when the dependencies are not
    // resolved.
    EXPECT_EQ(FakeSdk::Get().Calls(), (std::vector<std::string>{"check"}));
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies"));
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
}

// The task is taken by value, so the coroutine frame keeps its own copy while suspended. The flag
// is only a pointer and must outlive the coroutine.
Engine::Task<bool> AwaitOnMain(Engine::Task<bool> task, bool* resumedOnMain) {
    const bool value = co_await task;
    *resumedOnMain = Engine::TaskScheduler::Current().IsMainThread();
    co_return value;
}

TEST_F(FirebaseManagerTest, AwaitingCodeResumesOnTheMainThread) {
    bool onMain = false;
    // The SDK answers only once the coroutine is waiting: otherwise it may find the task complete and
    // go on at once, on this thread, without the drain.
    FakeSdk::Get().HoldAnswers();
    const auto awaited = AwaitOnMain(FirebaseManager::Bootstrap(&api), &onMain);
    ASSERT_FALSE(awaited.IsCompleted());
    FakeSdk::Get().ReleaseAnswers();
    FakeSdk::Get().JoinWorkers();
    EXPECT_FALSE(awaited.IsCompleted());  // the resumption waits for the main thread's drain
    // Runs the posted resumption on this thread; only now does the coroutine write onMain and
    // complete.
    Engine::TaskScheduler::Current().RunPosted();
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_TRUE(onMain);
}

}  // namespace
