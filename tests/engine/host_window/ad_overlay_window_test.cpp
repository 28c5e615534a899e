// The simulated host's full-screen test ad in a real window (run under Xvfb).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/host/ad_overlay.h"
#include "engine/host/simulated_native_host.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/tasks/clock.h"
#include "tests/support/gl_libraries.h"

namespace {

using Message = std::pair<std::string, std::string>;

// Allows a difference of 2 per colour channel, so slight rounding in rendering does not fail the
// test. Alpha is not compared.
bool Near(Engine::Color32 a, Engine::Color32 b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Follows one interstitial from load to close on a virtual clock: load, show, inspect the drawn
// pixels, click the close button, then check that the ad and its colour are gone.
TEST(AdOverlayWindow, AFullScreenAdIsDrawnInTheWindowAndItsCloseButtonEndsIt) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    // Must be set before the display is created, since SDL reads the driver choice when its video
    // system starts.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Engine::Testing::KeepGlLibrariesLoaded();

    Engine::VirtualClock clock;
    Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false, .clock = &clock});
    std::unique_ptr<Engine::Display> display;
    try {
        display = std::make_unique<Engine::Display>();
    } catch (const Engine::DisplayError& e) {
        GTEST_SKIP() << e.what();
    }
    Engine::Input::InstallFrameHook(runtime);

    Engine::SimulatedHostSettings settings;
    Engine::SimulatedAdBehaviour behaviour;
    behaviour.fillRate = 1.0;
    behaviour.latencyMs = 200;
    behaviour.durationSeconds = 3;
    settings.ads.SetAll(behaviour);
    auto host = std::make_shared<Engine::SimulatedNativeHost>(settings);
    host->SetActivity(Engine::CurrentNativeActivity());
    std::mutex mutex;
    std::vector<Message> received;
    host->InitializeMessageBridge([&](const std::string& tag, const std::string& message) {
        std::lock_guard lock(mutex);
        received.emplace_back(tag, message);
    });
    // Waits before locking: the callback needs the same mutex, so holding it while waiting could
    // block the host for ever. The exchange empties the list, so each check sees only messages
    // since the last one.
    const auto take = [&] {
        host->WaitUntilIdle();
        std::lock_guard lock(mutex);
        return std::exchange(received, {});
    };

    EXPECT_EQ(host->Call("IronSourceBridgeLoadInterstitialAd", ""), "");
    runtime.PumpFrames(15);  // 15 frames of 16 ms on the virtual clock: the load is done after 200 ms
    EXPECT_EQ(take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdLoaded", ""}}));
    host->Call("IronSourceBridgeShowInterstitialAd", "level_end");
    // Three frames are 48 ms, far less than the ad's 3 seconds, so it is still showing when the
    // picture is taken.
    runtime.PumpFrames(3);

    display->Draw();
    const std::shared_ptr<Engine::Image> shot = display->Capture();
    display->Present();
    ASSERT_NE(shot, nullptr);
    const Engine::PixelSize output = display->OutputSize();
    const Engine::AdOverlayLayout layout = host->Overlay().Layout(output);
    // Both sample points, near the left edge and near the bottom, lie away from the text and the
    // button, so they show the plain background.
    EXPECT_TRUE(Near(shot->PixelAt(10, output.height / 2), Engine::kAdOverlayColour));
    EXPECT_TRUE(Near(shot->PixelAt(output.width / 2, output.height - 10), Engine::kAdOverlayColour));
    int light = 0;
    // Counts near-white pixels in the band around title and subtitle. This proves that text was
    // drawn without depending on exact glyph shapes.
    for (int y = static_cast<int>(layout.title.y) - 40; y < static_cast<int>(layout.subtitle.y) + 20; ++y)
        for (int x = 0; x < output.width; ++x) {
            const Engine::Color32 c = shot->PixelAt(x, y);
            light += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    EXPECT_GT(light, 200) << "no text on the overlay";
    const Engine::Color32 button =
        shot->PixelAt(static_cast<int>(layout.closeButton.x) + 3, static_cast<int>(layout.closeButton.y) + 3);
    EXPECT_GT(button.r, 200);

    // A real click through SDL's event queue, at the close button's centre in window points.
    const Engine::PixelSize window = display->WindowSize();
    // The layout is in output pixels while SDL mouse events use window points, hence the scaling
    // below. With an output twice as wide as the window, x = 200 becomes 100.
    const Engine::Vec2 centre = layout.closeButton.Center();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(display->Window());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.clicks = 1;
    click.button.x = static_cast<int>(centre.x * static_cast<float>(window.width) / static_cast<float>(output.width));
    click.button.y = static_cast<int>(centre.y * static_cast<float>(window.height) / static_cast<float>(output.height));
    ASSERT_EQ(SDL_PushEvent(&click), 1) << SDL_GetError();
    SDL_Event release = click;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&release), 1) << SDL_GetError();
    bool pressSeenBelow = false;
    // Watches the game's input in the late stage of each frame. The result is accumulated because
    // a press is reported for a single frame, and the overlay must keep the click from reaching
    // the game.
    const int hook = runtime.AddFrameHook(Engine::FrameStage::Late,
                                          [&](float) { pressSeenBelow = pressSeenBelow || Engine::Input::GetMouseButtonDown(0); });
    runtime.PumpFrames(2);
    runtime.RemoveFrameHook(hook);

    EXPECT_FALSE(host->Ads().CurrentShow().has_value());
    EXPECT_EQ(take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdClosed", ""}}));
    EXPECT_FALSE(pressSeenBelow);
    display->Draw();
    EXPECT_FALSE(Near(display->ReadPixel(10, output.height / 2), Engine::kAdOverlayColour));
    display->Present();

    Engine::Input::RemoveFrameHook();
    // The host's callback refers to the mutex and the list, which are declared after the host and
    // so destroyed before it. Releasing the host here keeps them alive for as long as it may use
    // them.
    host.reset();
}

}  // namespace
