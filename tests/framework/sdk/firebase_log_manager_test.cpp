/*
 * Checks how a log line is built from message, member, path and line number, and how the log
 * manager passes such lines to a recording crash reporter. As with a bootstrap still pending,
 * lines wait in a queue; a true answer sends them in order and a false one discards them.
 */
#include "framework/sdk/firebase_log_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task_completion_source.h"

namespace {

using namespace Ovra;
using Ovra::Internal::FirebaseLogManager;

class RecordingCrashlytics : public Internal::IFirebaseCrashlyticsImpl {
public:
    void Log(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

TEST(LogLine, Format) {
    struct Case {
        const char* message;
        const char* member;
        const char* path;
        int line;
        const char* expected;
    };
    // Only the part after the last slash or backslash is kept, so "dir/" yields an empty file name
    // and the line starts with ":0". An empty message drops its separator too, while an empty
    // member keeps its place: ":0: : x".
    const std::vector<Case> cases{
        {"", "Load", "/src/Assets/Scripts/Scene.cs", 12, "Scene.cs:12: Load"},
        {"level 3 started", "StartLevel", "game/ui/level_screen.cpp", 42, "level_screen.cpp:42: StartLevel: level 3 started"},
        {"x", "F", "C:\\work\\file.cpp", 1, "file.cpp:1: F: x"},
        {"x", "F", "file.cpp", 7, "file.cpp:7: F: x"},
        {"x", "", "dir/", 0, ":0: : x"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLogLine(c.message, c.member, c.path, c.line), c.expected);
}

TEST(LogLine, TheMacroNamesTheCaller) {
    auto impl = std::make_shared<RecordingCrashlytics>();
    Engine::TaskCompletionSource<bool> ready;
    // Completed before the manager exists, so the line is sent at once and needs no replay.
    ready.SetResult(true);
    FirebaseLogManager manager(impl, [ready] { return ready.GetTask(); });
    ASSERT_TRUE(manager.Initialize().IsCompleted());
    // Must stay directly above the macro call, since the expected number is this line plus one.
    const int line = __LINE__ + 1;
    OVRA_LOG(manager, "hello");
    ASSERT_EQ(impl->lines.size(), 1u);
    // GoogleTest compiles the body of a TEST into a method called TestBody, which is the caller's
    // name the macro picks up.
    EXPECT_EQ(impl->lines[0], "firebase_log_manager_test.cpp:" + std::to_string(line) + ": TestBody: hello");
}

TEST(FirebaseLogManager, LinesWaitForTheSdkThenGoInOrder) {
    auto impl = std::make_shared<RecordingCrashlytics>();
    Engine::TaskCompletionSource<bool> bootstrap;
    FirebaseLogManager manager(impl, [bootstrap] { return bootstrap.GetTask(); });
    manager.Initialize();
    manager.Log("one", "A", "a.cpp", 1);
    manager.Log("two", "B", "b.cpp", 2);
    EXPECT_TRUE(impl->lines.empty());
    bootstrap.SetResult(true);
    EXPECT_EQ(impl->lines, (std::vector<std::string>{"a.cpp:1: A: one", "b.cpp:2: B: two"}));
}

TEST(FirebaseLogManager, WithoutTheSdkLinesAreDropped) {
    auto impl = std::make_shared<RecordingCrashlytics>();
    Engine::TaskCompletionSource<bool> bootstrap;
    FirebaseLogManager manager(impl, [bootstrap] { return bootstrap.GetTask(); });
    const auto ready = manager.Initialize();
    manager.Log("one", "A", "a.cpp", 1);
    // A false answer still completes start-up with true: callers can go on without the SDK. The
    // line queued before it and the one logged after it are both lost.
    bootstrap.SetResult(false);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());
    manager.Log("two", "B", "b.cpp", 2);
    EXPECT_TRUE(impl->lines.empty());
}

}  // namespace
