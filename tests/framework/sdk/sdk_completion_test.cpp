/*
 * Checks the tokens that carry a handler through the SDK's C callbacks as a plain pointer. A token
 * is good for one completion; a repeated or null one is logged and ignored, and an exception from
 * a handler stays inside Complete. The second half puts the bootstrap and the remote config fetch
 * on an SDK that answers twice, to show that both rely on this rule.
 */
#include "framework/sdk/sdk_completion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include "engine/log/log.h"
#include "engine/tasks/task_scheduler.h"
#include "framework/remote_config/firebase_remote_config_impl.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/sdk/sdk_library.h"

namespace {

using Ovra::Internal::SdkCompletion;

class SdkCompletionTest : public ::testing::Test {
protected:
    SdkCompletionTest() { Engine::TaskScheduler::Current().SetMainThread(); }
    ~SdkCompletionTest() override { Engine::TaskScheduler::Current().Reset(); }
};

TEST_F(SdkCompletionTest, OnlyTheFirstCompletionOfATokenRuns) {
    int calls = 0;
    std::int32_t seen = -1;
    // The handler writes to locals by reference, which holds because Complete runs it before
    // returning.
    void* token = SdkCompletion::Register([&](std::int32_t result) {
        ++calls;
        seen = result;
    });
    Engine::LogCapture log;
    SdkCompletion::Complete(token, 7);
    SdkCompletion::Complete(token, 8);
    SdkCompletion::Complete(nullptr, 9);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 7);
    // One warning for the reused token and one for the null token; the values 8 and 9 never reach
    // the handler.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(SdkCompletionTest, AFailingHandlerIsLoggedAndDoesNotReachTheSdk) {
    void* token = SdkCompletion::Register([](std::int32_t) { throw std::runtime_error("boom"); });
    Engine::LogCapture log;
    // Complete is called from C code, which has no way to handle a C++ exception, so the handler's
    // error ends in the log.
    EXPECT_NO_THROW(SdkCompletion::Complete(token, 1));
    EXPECT_TRUE(log.Contains("boom"));
}

// A faulty SDK that answers every call twice, inline or from a thread of its own.
struct TwiceSdk {
    // Static because the SDK entries are plain function pointers: their lambdas can capture
    // nothing and have no object to read the setting from.
    static inline bool onThread = false;
    static void Answer(ovra_sdk_completion done, void* context, std::int32_t result) {
        if (!onThread) {
            done(context, result);
            done(context, result);
            return;
        }
        // Joined at once, so both answers have been given when Answer returns. That lets the tests
        // check the task without waiting, in either mode.
        std::thread([done, context, result] {
            done(context, result);
            done(context, result);
        }).join();
    }
    static Ovra::Internal::SdkApi Api() {
        // Only the entries used by the bootstrap and the fetch are filled in; a test that needs
        // another one must add it here.
        Ovra::Internal::SdkApi api;
        api.checkDependencies = [](ovra_sdk_completion done, void* context) {
            Answer(done, context, OVRA_SDK_DEPENDENCIES_AVAILABLE);
        };
        api.createDefaultApp = [] {};
        api.fetch = [](int64_t, ovra_sdk_completion done, void* context) { Answer(done, context, 1); };
        return api;
    }
};

class DoubleCompletion : public SdkCompletionTest, public ::testing::WithParamInterface<bool> {
protected:
    // Set anew for every test, since the static flag would otherwise carry over from the test
    // before.
    DoubleCompletion() { TwiceSdk::onThread = GetParam(); }
    Ovra::Internal::SdkApi api = TwiceSdk::Api();
};

TEST_P(DoubleCompletion, OfTheBootstrapIsIgnored) {
    Engine::LogCapture log;
    const auto task = Ovra::Internal::FirebaseManager::Bootstrap(&api);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    // The first answer has already settled the task; this message shows that the second one did
    // arrive and was turned away.
    EXPECT_TRUE(log.Contains("already completed"));
}

TEST_P(DoubleCompletion, OfARemoteConfigFetchIsIgnored) {
    Ovra::Internal::FirebaseRemoteConfigImpl impl(&api);
    Engine::LogCapture log;
    const auto task = impl.FetchAsync(std::chrono::seconds(0));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(log.Contains("already completed"));
}

// Bool() yields false and true, so both tests run once with inline answers and once with answers
// from a thread.
INSTANTIATE_TEST_SUITE_P(InlineAndOnAThread, DoubleCompletion, ::testing::Bool());

}  // namespace
