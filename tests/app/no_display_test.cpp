/*
 * Runs the game program that sits beside the test binary through a shell with no display set,
 * collects what it prints, and checks the exit code and the message.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path ProgramDir() {
    std::array<char, 4096> buffer{};
    // readlink adds no terminator, so n gives the length; a failure (-1) ends as an empty path.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return std::filesystem::path(std::string(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0)).parent_path();
}

// Without any display the game must say so and exit with an error, not crash.
TEST(App, WithoutDisplayFailsWithAClearMessage) {
    auto program = ProgramDir() / "ruskel";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" + program.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
    // Waits for the child to end; its output has been read to the end by then, so it cannot hang
    // on a full pipe.
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("cannot open a window"), std::string::npos) << output;
}

}  // namespace
