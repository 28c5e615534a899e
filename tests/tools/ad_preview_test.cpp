// The ad preview program in a window (under Xvfb): the simulated networks' full-screen ad appears over
// the window, the screenshot shows it, and its close button ends the show.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/ad_overlay.h"
#include "engine/render/image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

using Engine::Testing::CommandResult;
using Engine::Testing::ProgramDir;
using Engine::Testing::RunCommand;

std::filesystem::path Program() { return ProgramDir() / "ad_preview"; }

// Runs the program as a child process and checks it three ways: exit code, printed result lines
// and the colour in its screenshot. The temporary folder serves as the child's RUSKEL_SDK_DIR and
// holds the screenshot, so it must live until the picture is loaded.
TEST(AdPreview, AFullScreenAdOfTheSimulatedNetworksAppearsAndItsCloseButtonEndsIt) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    Engine::Testing::TempDir folder;
    const auto shot = folder.Path() / "interstitial.png";
    // The child inherits this process's environment, where the shared test main sets a dummy video
    // driver; -u removes it so that a real window opens. 2>&1 puts the error stream into
    // run.output, which the failure messages print.
    const CommandResult run = RunCommand(
        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 RUSKEL_SDK_DIR='" +
        folder.Path().string() + "' '" + Program().string() + "' --format interstitial --screenshot '" + shot.string() +
        "' --close --timeout-seconds 60 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("interstitial show: completed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ovra_ad format=interstitial result=completed"), std::string::npos) << run.output;

    SDL_Surface* surface = IMG_Load(shot.string().c_str());
    ASSERT_NE(surface, nullptr) << run.output;
    const auto image = Engine::Image::FromSurface(surface, "shot");  // takes the surface
    ASSERT_NE(image, nullptr) << run.output;
    // Samples near the left edge at half height, where the overlay's own colour is expected, and
    // allows 3 steps of difference per channel.
    const Engine::Color32 colour = image->PixelAt(10, image->Height() / 2);
    const Engine::Color32 expected = Engine::kAdOverlayColour;
    EXPECT_NEAR(colour.r, expected.r, 3);
    EXPECT_NEAR(colour.g, expected.g, 3);
    EXPECT_NEAR(colour.b, expected.b, 3);
}

}  // namespace
