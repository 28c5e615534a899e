// The review program, run as a reviewer runs it: every picture written, none blank.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdlib>
#include <set>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/image.h"
#include "tests/support/temp_dir.h"

namespace {

int RunCommandLine(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path Program() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return std::filesystem::path(std::string(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0)).parent_path() /
           "ui_review";
}

// Distinct colours among a sample of the picture (every fourth pixel of every fourth row, so that a thin
// text on flat stripes is met wherever it falls): a blank or flat picture has very few.
int DistinctColours(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (s == nullptr) return 0;
    auto image = Engine::Image::FromSurface(s);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->Height(); y += 4)
        for (int x = 0; x < image->Width(); x += 4) {
            Engine::Color32 c = image->PixelAt(x, y);
            colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return static_cast<int>(colours.size());
}

TEST(UiReview, WritesEveryScreenAndAContactSheet) {
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    Engine::Testing::TempDir out;
    ASSERT_EQ(RunCommandLine("'" + Program().string() + "' --out '" + out.Path().string() + "' > /dev/null 2>&1"), 0);
    for (const char* name : {"toolkit", "transition_half", "info_dialog", "confirm_dialog_two_buttons",
                             "confirm_dialog_one_button", "block_dialog", "dialog_background", "status_widgets",
                             "contact_sheet"}) {
        std::filesystem::path file = out.Path() / (std::string(name) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_GT(DistinctColours(file), 6) << name << " looks blank";
    }
}

TEST(UiReview, UnknownScreenOrArgumentFails) {
    Engine::Testing::TempDir out;
    EXPECT_EQ(RunCommandLine("'" + Program().string() + "' --out '" + out.Path().string() + "' --only nothing > /dev/null 2>&1"), 1);
    EXPECT_EQ(RunCommandLine("'" + Program().string() + "' --bogus > /dev/null 2>&1"), 2);
}

}  // namespace
