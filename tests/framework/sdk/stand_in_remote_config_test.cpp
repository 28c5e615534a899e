// The stand-in SDK's remote configuration (sdk_stub/), through the library the build puts beside this
// test program: values of the wrong kind and nesting that would overflow a stack.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>

#include "framework/sdk/sdk_c_api.h"
#include "framework/sdk/sdk_library.h"

namespace {

namespace fs = std::filesystem;
using Ovra::Internal::SdkApi;
using Ovra::Internal::SdkLibrary;

class StandInRemoteConfig : public ::testing::Test {
protected:
    StandInRemoteConfig() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("ovra_sdk_rc_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("RUSKEL_SDK_DIR", folder.c_str(), 1);
        setenv("RUSKEL_SDK_FETCH_DELAY_MS", "0", 1);
    }
    ~StandInRemoteConfig() override {
        unsetenv("RUSKEL_SDK_DIR");
        unsetenv("RUSKEL_SDK_FETCH_DELAY_MS");
        fs::remove_all(folder);
    }
    const SdkApi& Api() {
        const SdkApi* api = SdkLibrary::Default();
        if (api == nullptr) throw std::runtime_error("libovra_sdk.so is not beside the test program");
        return *api;
    }
    void Write(const char* file, const std::string& text) { std::ofstream(folder / file) << text; }
    std::string Read(const char* file) {
        std::ifstream in(folder / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Fetches and answers the completion's result.
    int Fetch() {
        static std::promise<int>* answer = nullptr;
        std::promise<int> promise;
        answer = &promise;
        Api().fetch(0, [](void*, int32_t result) { answer->set_value(result); }, nullptr);
        return promise.get_future().get();
    }
    static std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

    fs::path folder;
};

TEST_F(StandInRemoteConfig, AValueOfTheWrongKindOrOutOfRangeReadsAsItsDefault) {
    Write("remote_config.json", R"({"text": "abc", "huge": 18446744073709551615, "far": 1e300, "list": [1],
        "empty": "", "plain": "42", "negative": -5, "cut": 2.75, "flag": true, "whole": 3.0})");
    const ovra_sdk_value defaults[] = {
        {"text", OVRA_SDK_VALUE_INT, 7, 0.0, nullptr},  {"huge", OVRA_SDK_VALUE_INT, 8, 0.0, nullptr},
        {"far", OVRA_SDK_VALUE_INT, 9, 0.0, nullptr},   {"list", OVRA_SDK_VALUE_INT, 10, 0.0, nullptr},
        {"empty", OVRA_SDK_VALUE_INT, 11, 0.0, nullptr}, {"plain", OVRA_SDK_VALUE_INT, 1, 0.0, nullptr},
        {"cut", OVRA_SDK_VALUE_INT, 12, 0.0, nullptr},  {"flag", OVRA_SDK_VALUE_INT, 13, 0.0, nullptr},
    };
    Api().setDefaults(defaults, std::size(defaults));
    ASSERT_EQ(Fetch(), 1);
    ASSERT_EQ(Api().activate(), 1);
    EXPECT_EQ(Api().getLong("text"), 7);
    EXPECT_EQ(Api().getLong("huge"), 8);
    EXPECT_EQ(Api().getLong("far"), 9);
    EXPECT_EQ(Api().getLong("list"), 10);
    EXPECT_EQ(Api().getLong("empty"), 11);
    EXPECT_EQ(Api().getLong("plain"), 42);
    EXPECT_EQ(Api().getLong("negative"), -5);
    // A fraction or a boolean is no whole number: reported, and the default answers (they used to be
    // cut to 2 and counted as 1 without a word).
    EXPECT_EQ(Api().getLong("cut"), 12);
    EXPECT_EQ(Api().getLong("flag"), 13);
    EXPECT_EQ(Api().getLong("whole"), 3);
    EXPECT_EQ(Api().getLong("missing"), 0);
    const std::string log = Read("sdk_log.txt");
    EXPECT_NE(log.find("\"text\""), std::string::npos);
    EXPECT_NE(log.find("\"huge\""), std::string::npos);
    EXPECT_NE(log.find("\"cut\""), std::string::npos);
    EXPECT_NE(log.find("\"flag\""), std::string::npos);
    EXPECT_EQ(log.find("\"whole\""), std::string::npos);
    EXPECT_EQ(log.find("\"plain\""), std::string::npos);
}

TEST_F(StandInRemoteConfig, DeeplyNestedValuesFailTheFetchAndKeepTheActiveValues) {
    Write("remote_config.json", R"({"level": 3})");
    ASSERT_EQ(Fetch(), 1);
    ASSERT_EQ(Api().activate(), 1);
    Write("remote_config.json", R"({"level": 4, "deep": )" + Nested(100'000) + "}");
    EXPECT_EQ(Fetch(), 0);
    EXPECT_EQ(Api().lastFetchSuccessful(), 0);
    EXPECT_EQ(Api().activate(), 0);
    EXPECT_EQ(Api().getLong("level"), 3);
    EXPECT_NE(Read("sdk_log.txt").find("nests deeper"), std::string::npos);
    // Nesting within the limit still reads.
    Write("remote_config.json", R"({"level": 5, "shallow": )" + Nested(20) + "}");
    EXPECT_EQ(Fetch(), 1);
}

TEST_F(StandInRemoteConfig, ASavedStateNestedTooDeeplyIsForgottenAtStart) {
    Write("remote_config_state.json", R"({"active": {"level": 6, "deep": )" + Nested(100'000) +
                                          R"(}, "fetched": null, "last_fetch_successful": true, "fetch_time_ms": 1})");
    // A fresh copy of the library, so that the stand-in reads its state now: an earlier test of this
    // program may have loaded the one beside it already, and a forked child would share that instance.
    const fs::path fresh = folder / "fresh";
    fs::create_directories(fresh);
    fs::copy_file(SdkLibrary::ProgramDirectory() / OVRA_SDK_LIBRARY_FILE, fresh / OVRA_SDK_LIBRARY_FILE);
    const pid_t child = fork();
    if (child == 0) {
        const std::optional<SdkApi> api = SdkLibrary::Open(fresh);
        std::_Exit(api && api->getLong("level") == 0 && api->lastFetchSuccessful() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The program ends while a fetch is in flight: the fetch thread, still in its simulated wait when the
// program's own objects are destroyed, then finishes on state that is still whole and calls nothing in
// the ending program. (Under the sanitizers a use of freed memory ends the child with an error.)
TEST_F(StandInRemoteConfig, AProgramThatEndsWithAFetchInFlightEndsCleanly) {
    std::ofstream(folder / "remote_config.json") << R"({"level": 5})";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        static int completions = fds[1];
        // The fetch waits 200 ms before it reads the "server's" values; the program ends at once. The
        // exit handler, registered before the library is used, runs after the library's objects are
        // destroyed and keeps the process alive long enough for the fetch to finish meanwhile.
        setenv("RUSKEL_SDK_FETCH_DELAY_MS", "200", 1);
        std::atexit([] { ::usleep(800'000); });
    const SdkApi* api = SdkLibrary::Default();
        if (api == nullptr) std::_Exit(31);
        const ovra_sdk_value defaults[] = {{"level", OVRA_SDK_VALUE_INT, 1, 0.0, nullptr}};
        api->setDefaults(defaults, std::size(defaults));
        api->fetch(0, [](void*, int32_t) { (void)!::write(completions, "D", 1); }, nullptr);
        std::exit(0);
    }
    close(fds[1]);
    std::string heard;
    char c = 0;
    while (read(fds[0], &c, 1) == 1) heard += c;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(heard, "") << "a completion ran while the program was ending";
}

}  // namespace
