#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <sqlite3.h>

#include <memory>

#include "engine/prefs/preference_store.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

using Engine::Testing::CommandResult;
using Engine::Testing::ProgramDir;
using Engine::Testing::RunCommand;

// Without any display the game must say so and exit with an error, not crash.
TEST(App, WithoutDisplayFailsWithAClearMessage) {
    auto program = ProgramDir() / "ruskel";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 RUSKEL_PREFS_PATH=:memory: '" +
                                   program.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot open a window"), std::string::npos) << run.output;
}

// Options are checked before anything opens: a bad number is refused with the usage line at once (it
// used to be read as 0, and the program then ran for ever).
TEST(App, BadOptionsAreRefusedWithTheUsageLine) {
    auto program = ProgramDir() / "ruskel";
    for (const char* option : {"--quit-after-frames=abc", "--quit-after-frames=-5", "--quit-after-frames=0",
                               "--quit-after-frames=", "--quit-after-frames=12x", "--quit-after-frames=99999999999999999999",
                               "--quit-after-frames= 7", "--frames", "--print-frames-every=0",
                               "--print-frames-every=x"}) {
        SCOPED_TRACE(option);
        CommandResult run = RunCommand("env -u DISPLAY '" + program.string() + "' '" + option + "' 2>&1");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("usage: ruskel"), std::string::npos) << run.output;
    }
    CommandResult help = RunCommand("env -u DISPLAY '" + program.string() + "' --help 2>&1");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_EQ(help.output.rfind("usage: ruskel", 0), 0u) << help.output;
}

// With a display (the test command starts Xvfb) the game opens its window, runs frames and quits cleanly.
TEST(App, OpensItsWindowAndQuitsCleanly) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    auto program = ProgramDir() / "ruskel";
    // Leak checks are off for the child: the window system's libraries keep memory to the end on purpose.
    CommandResult run = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 RUSKEL_SDK_DIR=\"$(mktemp -d)\" RUSKEL_PREFS_PATH=:memory: '" +
                         program.string() + "' --quit-after-frames=20 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Measurements read the frame count and the CPU time the game prints on request.
TEST(App, PrintsItsFrameCountAndCpuTimeOnRequest) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    auto program = ProgramDir() / "ruskel";
    CommandResult run = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 RUSKEL_SDK_DIR=\"$(mktemp -d)\" RUSKEL_PREFS_PATH=:memory: '" +
                                   program.string() + "' --quit-after-frames=20 --print-frames-every=10 2>/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ruskel: frame 10 cpu "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ruskel: frame 20 cpu "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ruskel: frame 5 "), std::string::npos) << run.output;
}

// A second run on the profile of a running game says so and stops before it opens a window or writes.
TEST(App, SecondRunOnTheSameProfileStopsWithAClearMessage) {
    auto program = ProgramDir() / "ruskel";
    Engine::Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    Engine::PreferenceStore running(path);
    running.Set("store_manager", "{\"balances\":{\"coin\":7}}");
    CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 RUSKEL_PREFS_PATH='" + path +
                                   "' '" + program.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("already running with this profile"), std::string::npos) << run.output;
    EXPECT_EQ(running.Keys(), std::vector<std::string>{"store_manager"});
}

// Another program that merely reads the profile's file (an idle reader in the middle of a read), or a
// running game whose lock file was deleted, stops the game as a second run does: before it writes
// anything, with a clear message and the exit code 3.
TEST(App, AProfileHeldByAnotherConnectionStopsWithAClearMessage) {
    auto program = ProgramDir() / "ruskel";
    for (bool reader : {true, false}) {
        SCOPED_TRACE(reader ? "idle reader" : "running game without its lock file");
        Engine::Testing::TempDir dir;
        const std::string path = dir.File("prefs.db");
        { Engine::PreferenceStore(path).Set("store_manager", "{\"balances\":{\"coin\":7}}"); }
        std::unique_ptr<Engine::PreferenceStore> running;
        sqlite3* db = nullptr;
        sqlite3_stmt* reading = nullptr;
        if (reader) {
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT 1 FROM prefs", -1, &reading, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
        } else {
            running = std::make_unique<Engine::PreferenceStore>(path);
            std::filesystem::remove(path + ".lock");
        }
        CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 RUSKEL_PREFS_PATH='" + path +
                                       "' '" + program.string() + "' 2>&1");
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find("in use by another program or another run of the game"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("database is locked\n"), std::string::npos) << run.output;
        sqlite3_finalize(reading);
        sqlite3_close(db);
        running.reset();
        EXPECT_EQ(Engine::PreferenceStore(path).Keys(), std::vector<std::string>{"store_manager"});
    }
}

// Every data folder the game cannot use gets the one message the README gives.
TEST(App, ADataFolderThatIsAFileSaysTheGameCannotSaveThere) {
    auto program = ProgramDir() / "ruskel";
    Engine::Testing::TempDir dir;
    const std::string data = dir.File("data");
    { std::FILE* file = std::fopen(data.c_str(), "w"); ASSERT_NE(file, nullptr); std::fclose(file); }
    CommandResult run = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u RUSKEL_PREFS_PATH SDL_VIDEODRIVER=x11 XDG_DATA_HOME='" +
                                   data + "' '" + program.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("the game cannot save its progress in"), std::string::npos) << run.output;
}

}  // namespace
