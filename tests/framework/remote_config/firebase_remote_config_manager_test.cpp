/*
 * Checks how the remote config manager starts up, and which values it answers along the way,
 * against a fake SDK and a virtual clock. FakeServer holds the state that outlives one manager, so
 * a second manager over the same server plays the next app start. Make wires up the manager, and
 * RunUntilDone moves clock and runtime on until the start-up task completes. The start-up gives
 * the fetch a window of 1000 virtual ms and answers true in these tests even when the fetch, the
 * SDK or the data service lets it down.
 */
#include "framework/remote_config/firebase_remote_config_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"
#include "tests/framework/remote_config/memory_data_manager.h"

namespace {

using Ovra::RemoteConfigDefaults;
using Ovra::Internal::FirebaseRemoteConfigManager;

// The SDK's side, kept across "runs" (manager instances) like the real SDK's storage.
struct FakeServer {
    std::map<std::string, std::int64_t> serverValues;  // what the next fetch gets
    // Values fetched but not yet activated, or nullopt when there are none. FetchLater fills it
    // and ActivateAsync moves it into active.
    std::optional<std::map<std::string, std::int64_t>> fetched;
    std::map<std::string, std::int64_t> active;
    bool lastFetchSuccessful = false;
    std::int64_t fetchTimeSeconds = 0;
    std::int64_t fetchDelayMs = 0;
    // Unix time in seconds, stamped on a fetch when it completes. Tests set it by hand; it does
    // not follow the virtual clock.
    std::int64_t nowSeconds = 1700000000;
    bool activationFails = false;
    int initialized = 0;
};

// A free coroutine that takes the shared_ptr by value: the copy lives in the coroutine frame, so a
// fetch that is still waiting keeps its server alive even when the fake that started it is gone.
Engine::Task<> FetchLater(std::shared_ptr<FakeServer> server) {
    co_await Engine::Delay(server->fetchDelayMs);
    // Read after the delay, so the fetch delivers what the server holds when it ends, not when it
    // began.
    server->fetched = server->serverValues;
    server->lastFetchSuccessful = true;
    server->fetchTimeSeconds = server->nowSeconds;
}

class FakeRemoteConfig : public Ovra::Internal::IFirebaseRemoteConfigImpl {
public:
    explicit FakeRemoteConfig(std::shared_ptr<FakeServer> s) : server(std::move(s)) {}
    bool IsLastFetchSuccessful() override { return server->lastFetchSuccessful; }
    std::chrono::system_clock::time_point FetchTime() override {
        return std::chrono::system_clock::time_point(std::chrono::seconds(server->fetchTimeSeconds));
    }
    void Initialize() override { ++server->initialized; }
    Engine::Task<> SetDefaultsAsync(const RemoteConfigDefaults& d) override {
        defaults = d;
        return Engine::CompletedTask();
    }
    Engine::Task<> FetchAsync(std::chrono::seconds) override { return FetchLater(server); }
    Engine::Task<bool> ActivateAsync() override {
        if (server->activationFails) {
            // The failure travels inside the task instead of being thrown by the call, so it
            // surfaces where the task is awaited. The fetched values stay in place.
            return Engine::FromException<bool>(std::make_exception_ptr(std::runtime_error("activation broke")));
        }
        if (!server->fetched) return Engine::FromResult(false);
        server->active = *server->fetched;
        // Emptied so that another activation without a new fetch answers false.
        server->fetched.reset();
        return Engine::FromResult(true);
    }
    // An active value wins over the default, and a key found in neither gives 0. A default of
    // another type would make std::get throw std::bad_variant_access.
    std::int64_t GetLong(const std::string& key) override {
        if (auto it = server->active.find(key); it != server->active.end()) return it->second;
        if (auto it = defaults.find(key); it != defaults.end()) return std::get<std::int64_t>(it->second);
        return 0;
    }
    // Looks at the defaults only, because the fake server carries nothing but numbers.
    std::string GetString(const std::string& key) override {
        if (auto it = defaults.find(key); it != defaults.end()) return std::get<std::string>(it->second);
        return {};
    }

    std::shared_ptr<FakeServer> server;
    RemoteConfigDefaults defaults;
};

// The level is 2 here and 5 on the server, so the number a test reads tells which side answered.
const RemoteConfigDefaults kDefaults{{"interstitial_level", std::int64_t{2}}, {"ads_config", std::string("{}")}};

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() : runtime(Engine::RuntimeOptions{.clock = &clock}) { server->serverValues["interstitial_level"] = 5; }

    // With sdkPresent false the bootstrap task faults, which plays a build without the SDK. Each
    // call makes a new fake over the same server and data service, so a later manager finds what
    // an earlier one left there.
    std::unique_ptr<FirebaseRemoteConfigManager> Make(bool sdkPresent = true) {
        Ovra::Internal::SdkBootstrap bootstrap = [sdkPresent] {
            if (sdkPresent) return Engine::FromResult(true);
            return Engine::FromException<bool>(std::make_exception_ptr(std::invalid_argument("no SDK")));
        };
        return std::make_unique<FirebaseRemoteConfigManager>(data, kDefaults, std::make_shared<FakeRemoteConfig>(server),
                                                             bootstrap);
    }
    // Virtual milliseconds until the task completes (at most `limit`), in 10 ms frames.
    std::int64_t RunUntilDone(const Engine::Task<bool>& task, std::int64_t limit = 5000) {
        const std::int64_t start = clock.NowMs();
        // The limit keeps a task that never completes from hanging the test. In that case the
        // default returns 5000 and the task is still open, so callers have to check the time or
        // the task.
        while (!task.IsCompleted() && clock.NowMs() - start < limit) {
            // The clock moves before the frame runs, so that the frame already sees the new time.
            clock.AdvanceMs(10);
            runtime.RunFrame(0.01f);
        }
        return clock.NowMs() - start;
    }
    // Runs for a fixed time whatever the tasks do, rounded up to whole frames: 25 ms becomes 30.
    void Advance(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 10) {
            clock.AdvanceMs(10);
            runtime.RunFrame(0.01f);
        }
    }
    std::optional<std::string> Stored() { return data->GetText(FirebaseRemoteConfigManager::DataKey); }

    // Declared before runtime, which holds a pointer to it, so it is constructed first and
    // destroyed last.
    Engine::VirtualClock clock;
    Engine::Runtime runtime;
    std::shared_ptr<OvraTest::MemoryDataManager> data = std::make_shared<OvraTest::MemoryDataManager>();
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

TEST_F(RemoteConfigTest, WithoutTheSdkTheDefaultsAnswerBeforeAndAfterTheStartUp) {
    auto manager = Make(false);
    EXPECT_EQ(manager->GetLong("interstitial_level"), 2);
    const auto ready = manager->Initialize();
    // A repeated Initialize is allowed; only the completion state of the two tasks is compared.
    EXPECT_EQ(manager->Initialize().IsCompleted(), ready.IsCompleted());
    EXPECT_LE(RunUntilDone(ready), 1000);
    EXPECT_TRUE(ready.Result());
    EXPECT_FALSE(manager->IsSetUp());
    EXPECT_EQ(manager->GetLong("interstitial_level"), 2);
    EXPECT_EQ(manager->GetString("ads_config"), "{}");
}

TEST_F(RemoteConfigTest, AFetchWithinTheWindowIsActiveWhenTheStartUpAnswers) {
    server->fetchDelayMs = 200;
    auto manager = Make();
    const auto ready = manager->Initialize();
    // Twenty frames of 10 ms: the start-up ends with the fetch and does not sit out the rest of
    // the window.
    EXPECT_EQ(RunUntilDone(ready), 200);
    EXPECT_TRUE(ready.Result());
    EXPECT_TRUE(manager->IsFetched());
    EXPECT_EQ(manager->GetLong("interstitial_level"), 5);
    EXPECT_EQ(Stored(), R"({"fetch_time":1700000000})");
}

TEST_F(RemoteConfigTest, ASlowFetchIsAppliedAtTheNextStart) {
    server->fetchDelayMs = 3000;
    {
        auto manager = Make();
        const auto ready = manager->Initialize();
        EXPECT_EQ(RunUntilDone(ready), 1000);
        EXPECT_TRUE(ready.Result());
        EXPECT_TRUE(manager->IsSetUp());
        EXPECT_FALSE(manager->IsFetched());
        EXPECT_EQ(manager->GetLong("interstitial_level"), 2);  // the SDK answers its default
        // 1000 + 2500 = 3500 ms, which is past the fetch's 3000, so it completes in the background
        // of the same run.
        Advance(2500);
        EXPECT_TRUE(manager->IsFetched());
        EXPECT_EQ(manager->GetLong("interstitial_level"), 2);  // fetched, not active in this run
        // The stored time goes with an activation, and this fetch has not been activated yet.
        EXPECT_FALSE(Stored().has_value());
    }
    server->serverValues["interstitial_level"] = 7;
    server->nowSeconds = 1700000100;
    auto next = Make();
    const auto ready = next->Initialize();
    // Holds right after the call, with no frame run in between. The value is the earlier run's 5,
    // since the 7 depends on this run's own slow fetch.
    EXPECT_EQ(next->GetLong("interstitial_level"), 5);  // activated during the start-up
    // The time belongs to the fetch that was activated, not to the new nowSeconds of 1700000100.
    EXPECT_EQ(Stored(), R"({"fetch_time":1700000000})");
    EXPECT_EQ(RunUntilDone(ready), 1000);
}

TEST_F(RemoteConfigTest, FetchTimesPast2038AreKept) {
    // Above 2147483647, the largest signed 32-bit value, so a time narrowed to 32 bits on its way
    // to the store would show up here.
    server->nowSeconds = 4102444800;  // 2100-01-01
    auto manager = Make();
    RunUntilDone(manager->Initialize());
    EXPECT_EQ(Stored(), R"({"fetch_time":4102444800})");
}

TEST_F(RemoteConfigTest, AFailedActivationIsLoggedAndTheStartUpStillAnswersTrue) {
    server->fetchDelayMs = 200;
    server->activationFails = true;
    Engine::LogCapture log;
    auto manager = Make();
    const auto ready = manager->Initialize();
    RunUntilDone(ready);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_FALSE(ready.IsFaulted());
    EXPECT_TRUE(ready.Result());
    EXPECT_TRUE(log.Contains("activation broke"));
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(RemoteConfigTest, AnActivationFailureOfAnEarlierFetchStopsOnlyTheSdkSide) {
    server->lastFetchSuccessful = true;
    // Values left over from an earlier fetch make the manager activate, and fail, while the SDK
    // side is still being set up; in the test above the failure comes after a fetch of the same
    // run.
    server->fetched = std::map<std::string, std::int64_t>{{"interstitial_level", 9}};
    server->activationFails = true;
    Engine::LogCapture log;
    auto manager = Make();
    const auto ready = manager->Initialize();
    EXPECT_EQ(RunUntilDone(ready), 0);  // the SDK side ended at once, with its fault logged
    EXPECT_TRUE(ready.Result());
    EXPECT_FALSE(manager->IsSetUp());
    EXPECT_EQ(manager->GetLong("interstitial_level"), 2);
    EXPECT_TRUE(log.Contains("the SDK start-up failed: activation broke"));
}

TEST_F(RemoteConfigTest, ADataServiceThatFailsKeepsTheDefaults) {
    // A failing data service keeps the SDK from being initialised at all, as the count of 0 shows.
    data->initializeAnswer = false;
    auto manager = Make();
    const auto ready = manager->Initialize();
    RunUntilDone(ready);
    EXPECT_TRUE(ready.Result());
    EXPECT_FALSE(manager->IsSetUp());
    EXPECT_EQ(server->initialized, 0);
}

TEST_F(RemoteConfigTest, DefaultsOfTheWrongKindOrMissingAreErrors) {
    // Made without the SDK, so the manager itself answers from kDefaults. A key of the wrong type
    // gives invalid_argument and a missing one out_of_range, whereas the fake would answer a
    // missing key with 0 or an empty string.
    auto manager = Make(false);
    EXPECT_EQ(manager->GetString("ads_config"), "{}");
    EXPECT_THROW(manager->GetLong("ads_config"), std::invalid_argument);
    EXPECT_THROW(manager->GetString("interstitial_level"), std::invalid_argument);
    EXPECT_THROW(manager->GetLong("missing"), std::out_of_range);
    EXPECT_THROW(manager->GetString("missing"), std::out_of_range);
}

}  // namespace
