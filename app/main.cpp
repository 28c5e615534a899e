#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/display.h"
#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"
#include "game/services/default_data_manager.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"

#include <time.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// Opens the game window and starts the game from its splash scene.
//   --quit-after-frames=N       quit by itself after N frames (smoke tests; N at least 1)
//   --start-up-pause-ms=N       development: the splash's pause after the services start (default 3000)
//   --exit-on-start-up-fault    tests: a failed start-up ends the program with exit code 3
//   --quit-when-menu-shown      measurements: print "ruskel: menu shown at <CLOCK_MONOTONIC ms>" on the
//                               first frame drawn with the menu fully shown, then quit
//   --print-frames-every=N      measurements: after every N-th frame print "ruskel: frame <count> cpu <process
//                               CPU ms> at <CLOCK_MONOTONIC ms>" (the CPU time of all the program's threads)
//   --help                      the usage line
namespace {

constexpr const char* kUsage =
    "usage: ruskel [--quit-after-frames=N] [--start-up-pause-ms=N] [--exit-on-start-up-fault]\n"
    "              [--quit-when-menu-shown] [--print-frames-every=N] [--help]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "ruskel: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// A whole number of decimal digits only (no sign, no spaces), at least `least` and within T.
template <class T>
bool ParseCount(std::string_view text, T least, T& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least) return false;
    value = number;
    return true;
}

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MonotonicMs() { return ClockMs(CLOCK_MONOTONIC); }

}  // namespace

int main(int argc, char** argv) {
    long quitAfterFrames = 0;
    Ruskel::SplashScene::Options options;
    bool exitOnFault = false;
    bool quitWhenMenuShown = false;
    long printFramesEvery = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        constexpr std::string_view kQuitAfter = "--quit-after-frames=";
        constexpr std::string_view kPause = "--start-up-pause-ms=";
        constexpr std::string_view kPrintFrames = "--print-frames-every=";
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg.starts_with(kQuitAfter)) {
            if (!ParseCount<long>(arg.substr(kQuitAfter.size()), 1, quitAfterFrames))
                return Usage("--quit-after-frames needs a whole number of at least 1, not \"" +
                             std::string(arg.substr(kQuitAfter.size())) + "\"");
        } else if (arg.starts_with(kPause)) {
            std::int64_t pause = 0;
            if (!ParseCount<std::int64_t>(arg.substr(kPause.size()), 0, pause))
                return Usage("--start-up-pause-ms needs a whole number of at least 0, not \"" +
                             std::string(arg.substr(kPause.size())) + "\"");
            options.pauseMs = pause;
        } else if (arg.starts_with(kPrintFrames)) {
            if (!ParseCount<long>(arg.substr(kPrintFrames.size()), 1, printFramesEvery))
                return Usage("--print-frames-every needs a whole number of at least 1, not \"" +
                             std::string(arg.substr(kPrintFrames.size())) + "\"");
        } else if (arg == "--exit-on-start-up-fault") {
            exitOnFault = true;
        } else if (arg == "--quit-when-menu-shown") {
            quitWhenMenuShown = true;
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }
    // The start-up's phases each end with a line in the log (tools/measure/start_up_time.py reads them).
    Engine::Log::Info("ruskel: started");
    try {
        // The player's data first: a second run on the same profile stops here, having opened no window
        // and written nothing. The composition root then takes this very data service.
        std::shared_ptr<Ruskel::DefaultDataManager> data;
        try {
            data = std::make_shared<Ruskel::DefaultDataManager>();
        } catch (const Engine::PreferenceStoreInUse& e) {
            if (e.HeldBy() == Engine::PreferenceStoreInUse::Holder::AnotherStore) {
                std::fprintf(stderr, "ruskel: the game is already running with this profile (%s)\n", e.what());
            } else {
                std::fprintf(stderr,
                             "ruskel: the game's saved progress is in use by another program or another run of the "
                             "game; close it and start the game again (%s)\n",
                             e.what());
            }
            return 3;
        }
        options.platform.makeData = [data] { return data; };
        Engine::Log::Info("ruskel: preferences open");

        Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false});
        Engine::Log::Info("ruskel: runtime ready");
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
        // After the display's own render hook: the splash's first frame has been presented.
        runtime.AddFrameHook(Engine::FrameStage::Render, [&runtime](float) {
            if (runtime.FrameCount() == 1) Engine::Log::Info("ruskel: first frame drawn");
        });
        if (quitWhenMenuShown) {
            // The frame whose render stage runs after the fade-out ended is the first with the menu shown.
            runtime.AddFrameHook(Engine::FrameStage::Render, [&runtime, &menuShown](float) {
                if (!menuShown || runtime.QuitRequested()) return;
                std::printf("ruskel: menu shown at %.3f\n", MonotonicMs());
                std::fflush(stdout);
                runtime.Quit();
            });
        }
        if (printFramesEvery > 0) {
            runtime.AddFrameHook(Engine::FrameStage::Render, [&runtime, printFramesEvery](float) {
                const auto frame = static_cast<long>(runtime.FrameCount());
                if (frame % printFramesEvery != 0) return;
                std::printf("ruskel: frame %ld cpu %.3f at %.3f\n", frame, ClockMs(CLOCK_PROCESS_CPUTIME_ID), MonotonicMs());
                std::fflush(stdout);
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
