#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

namespace {

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// Opens the game window and starts the game from its splash scene.
//   --quit-after-frames=N       quit by itself after N frames (smoke tests)
//   --start-up-pause-ms=N       development: the splash's pause after the services start (default 3000)
//   --exit-on-start-up-fault    tests: a failed start-up ends the program with exit code 3
//   --quit-when-menu-shown      measurements: print "ruskel: menu shown at <CLOCK_MONOTONIC ms>" on the
//                               first frame drawn with the menu fully shown, then quit
int main(int argc, char** argv) {
    long quitAfterFrames = 0;
    Ruskel::SplashScene::Options options;
    bool exitOnFault = false;
    bool quitWhenMenuShown = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        constexpr std::string_view kQuitAfter = "--quit-after-frames=";
        constexpr std::string_view kPause = "--start-up-pause-ms=";
        if (arg.starts_with(kQuitAfter)) {
            quitAfterFrames = std::strtol(argv[i] + kQuitAfter.size(), nullptr, 10);
        } else if (arg.starts_with(kPause)) {
            options.pauseMs = std::strtol(argv[i] + kPause.size(), nullptr, 10);
        } else if (arg == "--exit-on-start-up-fault") {
            exitOnFault = true;
        } else if (arg == "--quit-when-menu-shown") {
            quitWhenMenuShown = true;
        } else {
            std::fprintf(stderr, "ruskel: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    try {
        Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false});
        std::unique_ptr<Engine::Display> display;
        try {
            display = std::make_unique<Engine::Display>();
        } catch (const Engine::DisplayError& e) {
            std::fprintf(stderr, "ruskel: cannot open a window: %s\n", e.what());
            return 1;
        }
        Engine::Input::InstallFrameHook(runtime);
        Engine::EventSystem::Install(runtime);

        int exitCode = 0;
        bool menuShown = false;
        if (exitOnFault) {
            options.onFault = [&runtime, &exitCode](const std::string& message) {
                std::fprintf(stderr, "ruskel: the start-up failed: %s\n", message.c_str());
                exitCode = 3;
                runtime.Quit();
            };
        }
        options.onMenuShown = [&menuShown] { menuShown = true; };
        if (quitWhenMenuShown) {
            // The frame whose render stage runs after the fade-out ended is the first with the menu shown.
            runtime.AddFrameHook(Engine::FrameStage::Render, [&runtime, &menuShown](float) {
                if (!menuShown || runtime.QuitRequested()) return;
                std::printf("ruskel: menu shown at %.3f\n", MonotonicMs());
                std::fflush(stdout);
                runtime.Quit();
            });
        }
        if (quitAfterFrames > 0) {
            runtime.AddFrameHook(Engine::FrameStage::Late, [&runtime, quitAfterFrames](float) {
                if (static_cast<long>(runtime.FrameCount()) >= quitAfterFrames) runtime.Quit();
            });
        }
        Ruskel::SplashScene::Configure(std::move(options));
        Ruskel::GameScenes::Register();
        Engine::Task<> splash = runtime.Scenes().LoadSceneAsync(std::string(Ruskel::SplashScene::SceneName));
        runtime.Run();
        if (splash.IsFaulted()) return 1;
        return exitCode;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruskel: %s\n", e.what());
        return 1;
    }
}
