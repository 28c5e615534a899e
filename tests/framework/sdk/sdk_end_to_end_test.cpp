// The services over the stand-in SDK library that the build puts beside this test program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"
#include "engine/tasks/clock.h"
#include "framework/analytics/default_analytics_manager.h"
#include "framework/remote_config/firebase_remote_config_manager.h"
#include "framework/sdk/firebase_analytics_manager.h"
#include "framework/sdk/firebase_log_manager.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/sdk/sdk_library.h"
#include "tests/framework/remote_config/memory_data_manager.h"

namespace {

namespace fs = std::filesystem;
using namespace Ovra;
using namespace Ovra::Internal;

class SdkFolder {
public:
    SdkFolder() {
        // The process id keeps test programs running at the same time out of each other's folder.
        path_ = fs::temp_directory_path() / ("ovra_sdk_e2e_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, as old lines would
        // spoil the counts below.
        fs::remove_all(path_);
        fs::create_directories(path_);
        setenv("RUSKEL_SDK_DIR", path_.c_str(), 1);
        // Takes away the simulated wait of a fetch.
        setenv("RUSKEL_SDK_FETCH_DELAY_MS", "0", 1);
    }
    ~SdkFolder() {
        unsetenv("RUSKEL_SDK_DIR");
        unsetenv("RUSKEL_SDK_FETCH_DELAY_MS");
        fs::remove_all(path_);
    }
    const fs::path& Path() const { return path_; }
    std::vector<std::string> Lines(const char* file) const {
        // A file that was not written gives an empty list, not an error, so callers notice it by
        // the number of lines.
        std::ifstream in(path_ / file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path path_;
};

// The library answers from threads of its own: frames run until they have (10 s at most, real time).
bool PumpUntil(Engine::Runtime& runtime, const std::function<bool()>& done) {
    // Real time on purpose: the runtime's virtual clock stands still in this test and could never
    // end the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each frame lets the runtime take up work that the library's threads have handed over;
        // without frames the start-up tasks would not get on.
        runtime.RunFrame(0.0f);
        std::this_thread::yield();
    }
    return true;
}

TEST(SdkEndToEnd, TheServicesReachTheStandInLibrary) {
    SdkFolder folder;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // library can read it. The value of level_config is itself JSON held in a string.
    std::ofstream(folder.Path() / "remote_config.json")
        << R"({"interstitial_level": 5, "level_config": "{\"levels\":3}"})";
    ASSERT_NE(SdkLibrary::Default(), nullptr) << "libovra_sdk.so is not beside " << SdkLibrary::ProgramDirectory();

    // The bootstrap state is shared by the whole process, so it is cleared here for this test and
    // again at the end for later ones.
    FirebaseManager::ResetForTests();
    // The clock never moves: the services' 1.0 s limits cannot end their start-ups; only the SDK can.
    Engine::VirtualClock clock;
    Engine::Runtime runtime(Engine::RuntimeOptions{.clock = &clock});

    const auto config = Engine::Resources::LoadText("Configs/analytics_config");
    ASSERT_TRUE(config.has_value());
    // Kept as a separate pointer because the test asks the inner manager for its readiness, while
    // calls go through the wrapper.
    auto inner = std::make_shared<FirebaseAnalyticsManager>();
    DefaultAnalyticsManager analytics(inner, *config);
    FirebaseLogManager log;
    auto data = std::make_shared<OvraTest::MemoryDataManager>();
    // The first two keys also have server values, which must win after the fetch. The third exists
    // only here and must still be readable then.
    const RemoteConfigDefaults defaults{{"interstitial_level", std::int64_t{2}},
                                        {"level_config", std::string("{}")},
                                        {"skin_config", std::string(R"({"skins":[]})")}};
    FirebaseRemoteConfigManager remote(data, defaults);

    const auto analyticsReady = analytics.Initialize();
    const auto logReady = log.Initialize();
    // Logged without waiting for start-up: whether the calls are queued or sent directly, the
    // files must end up the same.
    analytics.PushScreen("menu_scene");
    analytics.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("rewarded")}, {"result", std::string("completed")}}));
    analytics.LogEvent(AnalyticsEventImpl("track_click", {{"button", std::string("play")}, {"level", 3}}));
    const int line = __LINE__ + 1;
    OVRA_LOG(log, "started");

    ASSERT_TRUE(PumpUntil(runtime, [&] { return analyticsReady.IsCompleted() && logReady.IsCompleted(); }));
    EXPECT_TRUE(inner->IsReady());
    EXPECT_TRUE(log.IsReady());
    EXPECT_EQ(remote.GetLong("interstitial_level"), 2);  // the defaults until the SDK is set up

    // Started only now, so that the check above sees the default of 2 and the one below the
    // fetched 5.
    const auto remoteReady = remote.Initialize();
    ASSERT_TRUE(PumpUntil(runtime, [&] { return remoteReady.IsCompleted(); }));
    EXPECT_TRUE(remoteReady.Result());
    EXPECT_TRUE(remote.IsFetched());
    EXPECT_EQ(remote.GetLong("interstitial_level"), 5);
    EXPECT_EQ(remote.GetString("level_config"), R"({"levels":3})");
    EXPECT_EQ(remote.GetString("skin_config"), R"({"skins":[]})");  // a default handed to the SDK
    const auto stored = data->GetText(FirebaseRemoteConfigManager::DataKey);
    ASSERT_TRUE(stored.has_value());
    // The saved record must have moved on from a fetch time of 0, or the fetch would not have been
    // remembered.
    EXPECT_NE(*stored, R"({"fetch_time":0})");

    const auto lines = folder.Lines("analytics.jsonl");
    // Three calls give four records, because the wrapper turns the one ovra_ad event into two.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<Engine::Json> records;
    for (const auto& text : lines) {
        auto json = Engine::ParseJson(text);
        ASSERT_TRUE(json.has_value()) << text;
        // The time differs from run to run and would break the text comparison.
        json->erase("time_ms");
        records.push_back(*json);
    }
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(records[0].dump(), R"({"kind":"screen","screen_name":"menu_scene","screen_class":null})");
    // The configuration renames ovra_ad to ad_show and its format "rewarded" to ad_format
    // "rewarded_video". The completed ad also gives an ad_impression, without the result;
    // track_click passes unchanged.
    EXPECT_EQ(records[1].dump(),
              R"({"kind":"event","name":"ad_show","parameters":{"ad_format":"rewarded_video","result":"completed"}})");
    EXPECT_EQ(records[2].dump(), R"({"kind":"event","name":"ad_impression","parameters":{"ad_format":"rewarded_video"}})");
    EXPECT_EQ(records[3].dump(), R"({"kind":"event","name":"track_click","parameters":{"button":"play","level":3}})");

    EXPECT_EQ(folder.Lines("crash_log.txt"),
              std::vector<std::string>{"sdk_end_to_end_test.cpp:" + std::to_string(line) + ": TestBody: started"});
    FirebaseManager::ResetForTests();
}

}  // namespace
