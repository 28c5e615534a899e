// The level development program, run as the level authors run it.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "tests/support/temp_dir.h"

namespace {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) run.output += chunk.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::filesystem::path ProgramDir() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return std::filesystem::path(std::string(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0)).parent_path();
}

std::filesystem::path Program() { return ProgramDir() / "level_player"; }

// A level written for these tests (the shipped ones may change).
class TempLevel {
public:
    explicit TempLevel(const std::string& text) : file_(folder_.Path() / "Level.json") { std::ofstream(file_) << text; }
    const std::filesystem::path& File() const { return file_; }

private:
    Engine::Testing::TempDir folder_;
    std::filesystem::path file_;
};

const char* kRoom = R"({"layers": [{"tileset": "tileset", "rows": [
    "# # # # # # #",
    "# * . . . E #",
    "# . # # # . #",
    "# c . S . c #",
    "# # # # # # #"]}]})";

TEST(LevelPlayer, HeadlessPrintsOneJsonLineOfTheRun) {
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    TempLevel level(kRoom);
    const CommandResult run =
        RunCommand(std::string("'") + Program().string() + "' --headless '" + level.File().string() + "' --swipes LUR 2>/dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.output.empty());
    ASSERT_EQ(run.output.back(), '\n');
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "more than one line:\n" << run.output;
    const nlohmann::json json = nlohmann::json::parse(run.output);
    EXPECT_EQ(json["outcome"], "completed");
    EXPECT_EQ(json["coins"], 1);
    EXPECT_EQ(json["stars"], 1);
    ASSERT_EQ(json["swipes"].size(), 3u);
    EXPECT_EQ(json["swipes"][0]["cell"], nlohmann::json::array({2, 4}));
    EXPECT_EQ(json["swipes"][1]["cell"], nlohmann::json::array({2, 2}));
    EXPECT_EQ(json["swipes"][2]["cell"], nlohmann::json::array({6, 2}));
    std::vector<std::string> events;
    for (const auto& event : json["events"]) events.push_back(event["event"]);
    EXPECT_EQ(events,
              (std::vector<std::string>{"CoinCollected", "StarCollected", "LevelCompleting", "LevelCompleted"}));
}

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

TEST(LevelPlayer, OpensTheLevelInAWindowAndDrawsIt) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    TempLevel level(kRoom);
    const std::filesystem::path shot = level.File().parent_path() / "shot.png";
    // Leak checks are off for the child: the window system's libraries keep memory to the end on purpose.
    const CommandResult run = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
                                         Program().string() + "' '" + level.File().string() +
                                         "' --quit-after-frames 20 --screenshot '" + shot.string() + "' 2>&1");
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
    for (int y = 0; y < image->Height(); y += 4) {
        for (int x = 0; x < image->Width(); x += 4) {
            const Engine::Color32 c = image->PixelAt(x, y);
            colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
            differentFromCorner += c == corner ? 0 : 1;
        }
    }
    EXPECT_GT(colours.size(), 16u);
    EXPECT_GT(differentFromCorner, image->Width() * image->Height() / 16 / 10);
}

}  // namespace
