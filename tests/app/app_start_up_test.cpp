// The game program's start-up, run as a player would start it (under the test command's Xvfb).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/util/text_file.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

using Engine::Testing::CommandResult;
using Engine::Testing::ProgramDir;
using Engine::Testing::RunCommand;

std::string Program() { return (ProgramDir() / "ruskel").string(); }

// The game's environment on a data folder of its own; leak checks are off for the child (the window
// system's libraries keep memory to the end on purpose).
std::string GameCommand(const Engine::Testing::TempDir& data, const std::string& options) {
    return "env -u SDL_VIDEODRIVER -u RUSKEL_SDK_DIR SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME='" +
           data.Path().string() + "' timeout 60 '" + Program() + "' " + options + " 2>&1";
}

TEST(AppStartUp, ReachesTheMenuAndKeepsItsDataInTheGivenFolder) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    Engine::Testing::TempDir data;
    const CommandResult run = RunCommand(GameCommand(data, "--start-up-pause-ms=0 --quit-when-menu-shown --exit-on-start-up-fault"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ruskel: menu shown at "), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "ruskel" / "prefs.db"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "ruskel" / "sdk"));
}

TEST(AppStartUp, AFailedStartUpIsSaidAndEndsWithAnErrorUnderTheTestOption) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    Engine::Testing::TempDir data;
    // Packaged resources without the game's tables: the composition root cannot build its services.
    Engine::Testing::TempDir assets;
    const CommandResult run = RunCommand("RUSKEL_ASSETS='" + assets.Path().string() + "' " +
                                         GameCommand(data, "--start-up-pause-ms=0 --quit-when-menu-shown --exit-on-start-up-fault"));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find(": the packaged text is missing"), std::string::npos)
        << run.output;
}

// The level tuning is read when a level opens; a packaged tuning the game cannot use used to let the
// start-up pass and leave Play doing nothing. It is a start-up fault naming the file, like the other tables.
TEST(AppStartUp, AnUnusableLevelTuningFailsTheStartUpNamingTheFile) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    const std::filesystem::path shipped = ProgramDir() / "assets";
    const struct {
        const char* name;
        std::optional<std::string> tuning;  // nullopt: no tuning file
        std::string message;  // the end of the fault's line
    } cases[] = {
        {"broken JSON", "{", "not valid JSON (line 1, column 2)"},
        {"not an object", "[]", "not a JSON object"},
        {"missing", std::nullopt, "the asset is missing"},
        {"too large", std::string(Engine::kMaxTextFileBytes + 1, ' '),
         "/Configs/level_tuning.json: the file is larger than " + std::to_string(Engine::kMaxTextFileBytes) + " bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::TempDir data;
        Engine::Testing::TempDir assets;
        std::filesystem::copy(shipped, assets.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path tuning = assets.Path() / "Configs" / "level_tuning.json";
        std::filesystem::remove(tuning);
        if (c.tuning) std::ofstream(tuning) << *c.tuning;
        const CommandResult run = RunCommand("RUSKEL_ASSETS='" + assets.Path().string() + "' " +
                                             GameCommand(data, "--start-up-pause-ms=0 --quit-when-menu-shown --exit-on-start-up-fault"));
        EXPECT_EQ(run.exitCode, 3) << run.output;
        const std::string said = "ruskel: the start-up failed: Invalid level tuning Configs/level_tuning: ";
        const std::size_t at = run.output.find(said);
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::size_t end = run.output.find('\n', at);
        EXPECT_TRUE(run.output.substr(at, end - at).ends_with(c.message)) << run.output;
    }
}

}  // namespace
