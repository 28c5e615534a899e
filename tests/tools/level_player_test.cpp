// The level development program, run as the level authors run it.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/render/image.h"
#include "engine/util/text_file.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

using Engine::Testing::CommandResult;
using Engine::Testing::ProgramDir;
using Engine::Testing::RunCommand;

std::filesystem::path Program() { return ProgramDir() / "level_player"; }

// A level written for these tests (the shipped ones may change).
class TempLevel {
public:
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a program is started on it.
    explicit TempLevel(const std::string& text) : file_(folder_.Path() / "Level.json") { std::ofstream(file_) << text; }
    const std::filesystem::path& File() const { return file_; }

private:
    // Must stay declared before file_: members are built in this order, and file_ is a path inside
    // this folder. The folder goes with the object, so a TempLevel has to outlive the run that
    // reads it.
    Engine::Testing::TempDir folder_;
    std::filesystem::path file_;
};

// A room of 7 x 5 cells with walls (#), two coins (c), a star (*), the start (S) and the exit (E).
// Counted from 1, column first, the start is (4, 4) and the exit (6, 2). The swipes L, U, R solve
// it, and the tests below rely on these positions.
const char* kRoom = R"({"layers": [{"tileset": "tileset", "rows": [
    "# # # # # # #",
    "# * . . . E #",
    "# . # # # . #",
    "# c . S . c #",
    "# # # # # # #"]}]})";

// From (4, 4), L slides over the left coin to (2, 4), U runs up to the star at (2, 2), and R
// follows the top corridor to the exit at (6, 2). The right coin is off this route, hence one coin
// and not two.
TEST(LevelPlayer, HeadlessPrintsOneJsonLineOfTheRun) {
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    TempLevel level(kRoom);
    const CommandResult run =
        RunCommand(std::string("'") + Program().string() + "' --headless '" + level.File().string() + "' --swipes LUR 2>/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.output.empty());
    ASSERT_EQ(run.output.back(), '\n');
    // The first newline being the last character proves that there is exactly one line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "more than one line:\n" << run.output;
    const nlohmann::json json = nlohmann::json::parse(run.output);
    EXPECT_EQ(json["outcome"], "completed");
    EXPECT_EQ(json["coins"], 1);
    EXPECT_EQ(json["stars"], 1);
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(json["swipes"].size(), 3u);
    EXPECT_EQ(json["swipes"][0]["cell"], nlohmann::json::array({2, 4}));
    EXPECT_EQ(json["swipes"][1]["cell"], nlohmann::json::array({2, 2}));
    EXPECT_EQ(json["swipes"][2]["cell"], nlohmann::json::array({6, 2}));
    std::vector<std::string> events;
    for (const auto& event : json["events"]) events.push_back(event["event"]);
    // Compares the whole list, so an additional event or a changed order fails as well.
    EXPECT_EQ(events,
              (std::vector<std::string>{"CoinCollected", "StarCollected", "LevelCompleting", "LevelCompleted"}));
}

// Pins the exit codes that scripts can tell apart: 3 for a run that ended without completing the
// level (L alone stops at the left coin), 1 for a level that cannot be loaded, and 2 for a bad
// command line, including one with no arguments.
TEST(LevelPlayer, HeadlessExitStatusTellsWhetherTheLevelWasCompleted) {
    TempLevel level(kRoom);
    const std::string program = std::string("'") + Program().string() + "' --headless ";
    EXPECT_EQ(RunCommand(program + "'" + level.File().string() + "' --swipes L 2>/dev/null").exitCode, 3);
    const CommandResult missing = RunCommand(program + "/nonexistent/Level777.json --swipes L 2>/dev/null");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(missing.output)["outcome"], "error");
    EXPECT_EQ(RunCommand(program + "'" + level.File().string() + "' --swipes LX 2>/dev/null").exitCode, 2);
    EXPECT_EQ(RunCommand(std::string("'") + Program().string() + "' 2>/dev/null").exitCode, 2);
}

// The one JSON line of a headless run, which must be there whatever went wrong.
nlohmann::json OneJsonLine(const CommandResult& run) {
    // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(run.output.empty());
    if (run.output.empty()) return {};
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "not one line:\n" << run.output;
    // With exceptions off, broken text gives a discarded value instead of throwing. Neither that
    // nor the null returned for empty output is an object, so callers must check is_object()
    // before they read fields.
    return nlohmann::json::parse(run.output, nullptr, false);
}

// Each case must give the error in the JSON line as well as in the exit code: 2 when the options
// are wrong, 1 when they are well formed but the level cannot be had.
TEST(LevelPlayer, HeadlessAlwaysPrintsItsLineWithTheErrorWhenNothingCanBePlayed) {
    TempLevel level(kRoom);
    // Drops the room's closing brace and appends one more field and a new brace, so the text stays
    // well formed. Only the value is bad: 1e400 is beyond the largest double, about 1.8e308.
    TempLevel overflow(std::string(kRoom).substr(0, std::string(kRoom).size() - 1) + R"(, "solutions": {"x": 1e400}})");
    const std::string program = "'" + Program().string() + "' ";
    const std::string file = "'" + level.File().string() + "'";
    // The seed 4294967296 is 2^32, one more than an unsigned 32-bit number can hold. The long
    // level number does not fit 64 bits either, yet must give the same range message as 0.
    const struct {
        const char* name;
        std::string arguments;
        int exitCode;
        const char* fragment;
    } cases[] = {
        {"bad swipes", "--headless " + file + " --swipes LX", 2, "X"},
        {"no level", "--headless --swipes L", 2, "which level?"},
        {"seed not a number", "--headless " + file + " --seed abc", 2, "--seed needs a whole number"},
        {"negative seed", "--headless " + file + " --seed=-1", 2, "--seed needs a whole number"},
        {"seed too large", "--headless " + file + " --seed 4294967296", 2, "--seed needs a whole number"},
        {"unknown option", "--headless " + file + " --fast", 2, "unknown option --fast"},
        {"level number out of range", "--headless 0 --swipes L", 1, "level numbers go from 1 to 999"},
        {"huge level number", "--headless 99999999999999999999999 --swipes L", 1, "level numbers go from 1 to 999"},
        {"number out of range in the level", "--headless '" + overflow.File().string() + "' --swipes L", 1, "number overflow"},
    };
    for (const auto& c : cases) {
        // Names the case in the failure messages of this pass through the loop.
        SCOPED_TRACE(c.name);
        const CommandResult run = RunCommand(program + c.arguments + " 2>/dev/null");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        const nlohmann::json json = OneJsonLine(run);
        ASSERT_TRUE(json.is_object()) << run.output;
        EXPECT_EQ(json["outcome"], "error");
        EXPECT_NE(json["error"].get<std::string>().find(c.fragment), std::string::npos) << json["error"];
    }
    // The usage line goes to the error stream, next to the JSON line on the output.
    const CommandResult usage = RunCommand(program + "--headless " + file + " --seed abc 2>&1 >/dev/null");
    // The shell applies redirections from left to right: the error stream is first joined to the
    // pipe, then standard output alone is thrown away. The other order would discard both.
    EXPECT_NE(usage.output.find("usage: level_player"), std::string::npos) << usage.output;
}

// A FIFO used to block the player for ever and /dev/zero was read to about a gigabyte before the error.
TEST(LevelPlayer, ALevelPathThatIsNoBoundedRegularFileIsRefusedAtOnce) {
    Engine::Testing::TempDir dir;
    const std::string pipe = dir.File("pipe.json");
    // Nothing writes to this pipe, so simply opening it for reading in the usual way would wait
    // for a writer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = dir.File("large.json");
    // One byte over the limit, so the test sits right at the boundary.
    std::ofstream(large) << std::string(Engine::kMaxTextFileBytes + 1, ' ');
    const struct {
        std::string file;
        std::string error;
    } cases[] = {
        {pipe, pipe + ": not a regular file"},
        {"/dev/zero", "/dev/zero: not a regular file"},
        {dir.Path().string(), dir.Path().string() + ": not a regular file"},
        {large, large + ": the file is larger than " + std::to_string(Engine::kMaxTextFileBytes) + " bytes"},
    };
    // `timeout` ends a run that blocks, so a regression fails instead of hanging the suite.
    const std::string program = "timeout 20 '" + Program().string() + "' ";
    // Every path is tried in both modes, which must refuse it with the same message and exit code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CommandResult headless = RunCommand(program + "--headless '" + c.file + "' --swipes L 2>/dev/null");
        // `timeout` answers 124 for a run it had to end, so a blocked player cannot pass for a
        // refusal with 1.
        EXPECT_EQ(headless.exitCode, 1) << headless.output;
        const nlohmann::json json = OneJsonLine(headless);
        ASSERT_TRUE(json.is_object()) << headless.output;
        EXPECT_EQ(json["outcome"], "error");
        // The whole message is compared, not a fragment: it starts with the path just as it was
        // given.
        EXPECT_EQ(json["error"], c.error);
        // The window mode refuses the file before it opens a window.
        const CommandResult window = RunCommand(program + "'" + c.file + "' --quit-after-frames 1 2>&1");
        EXPECT_EQ(window.exitCode, 1) << window.output;
        EXPECT_NE(window.output.find("level_player: " + c.error), std::string::npos) << window.output;
    }
}

// RUSKEL_ASSETS points the program at a folder holding nothing but the altered tuning file.
TEST(LevelPlayer, ABadPackagedTuningIsAnErrorLineNamingTheAssetAndField) {
    TempLevel level(kRoom);
    Engine::Testing::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Configs");
    // Starts from the shipped tuning and changes one field, so the other fields stay valid and the
    // error can only be about characterSpeed.
    std::ifstream shipped(Engine::Resources::Root() / "Configs" / "level_tuning.json");
    nlohmann::json tuning = nlohmann::json::parse(shipped);
    // Well-formed JSON and a finite number, so it is the value that has to be refused and not the
    // syntax.
    tuning["characterSpeed"] = 1e30;
    std::ofstream(assets.Path() / "Configs" / "level_tuning.json") << tuning.dump();
    const CommandResult run = RunCommand("RUSKEL_ASSETS='" + assets.Path().string() + "' '" + Program().string() +
                                         "' --headless '" + level.File().string() + "' --swipes L 2>/dev/null");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const nlohmann::json json = OneJsonLine(run);
    ASSERT_TRUE(json.is_object()) << run.output;
    EXPECT_EQ(json["outcome"], "error");
    const std::string error = json["error"];
    EXPECT_NE(error.find("Configs/level_tuning"), std::string::npos) << error;
    EXPECT_NE(error.find("characterSpeed"), std::string::npos) << error;
    // The one swipe given is still listed, although the run ended in an error.
    EXPECT_EQ(json["swipes"].size(), 1u);
}

// DISPLAY is removed, so the refusals and the help text have to come without an X server. The
// options cover both spellings, with "=" and with a space; 0 is refused as a frame count, and so
// is 1e3, although it could be read as 1000.
TEST(LevelPlayer, BadNumbersAreRefusedWithTheUsageLineAndHelpAnswers) {
    TempLevel level(kRoom);
    const std::string program = "env -u DISPLAY '" + Program().string() + "' ";
    for (const char* option : {"--quit-after-frames=abc", "--quit-after-frames=-3", "--quit-after-frames 0",
                               "--quit-after-frames=1e3", "--seed x"}) {
        SCOPED_TRACE(option);
        const CommandResult run = RunCommand(program + "'" + level.File().string() + "' " + option + " 2>&1");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("usage: level_player"), std::string::npos) << run.output;
    }
    const CommandResult help = RunCommand(program + "--help 2>&1");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    // rfind with position 0 can match only at the start, so the help text must begin with the
    // usage line and nothing may be printed before it.
    EXPECT_EQ(help.output.rfind("usage: level_player", 0), 0u) << help.output;
}

TEST(LevelPlayer, OpensTheLevelInAWindowAndDrawsIt) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    TempLevel level(kRoom);
    // The picture goes into the level's own temporary folder and is removed with it.
    const std::filesystem::path shot = level.File().parent_path() / "shot.png";
    // Leak checks are off for the child: the window system's libraries keep memory to the end on purpose.
    const CommandResult run = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
                                         Program().string() + "' '" + level.File().string() +
                                         "' --quit-after-frames 20 --screenshot '" + shot.string() + "' 2>&1");
    // Fatal, since a failed run may leave no picture to load.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* surface = IMG_Load(shot.c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    const auto image = Engine::Image::FromSurface(surface, "screenshot");
    ASSERT_GT(image->Width(), 0);
    // Not blank: the level's pictures give many colours, and the middle of the picture (the level) is
    // not the colour of the corner (the background).
    std::set<std::uint32_t> colours;
    int differentFromCorner = 0;
    const Engine::Color32 corner = image->PixelAt(0, 0);
    // Looks at every fourth pixel in both directions, one in sixteen, which is enough for these
    // counts and much faster than reading them all.
    for (int y = 0; y < image->Height(); y += 4) {
        for (int x = 0; x < image->Width(); x += 4) {
            const Engine::Color32 c = image->PixelAt(x, y);
            // Packs red, green and blue into one 24-bit key; alpha is left out, so colours
            // differing only in alpha count once.
            colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
            differentFromCorner += c == corner ? 0 : 1;
        }
    }
    EXPECT_GT(colours.size(), 16u);
    // Dividing by 16 gives about the number of samples, and by 10 a tenth of them. For an 800 x
    // 600 picture that is 30000 samples, of which more than 3000 must differ from the corner.
    EXPECT_GT(differentFromCorner, image->Width() * image->Height() / 16 / 10);
}

}  // namespace
