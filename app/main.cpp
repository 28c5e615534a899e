#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/prefs/preference_store.h"
#include "framework/native/plugin_manager.h"
#include "game/services/default_data_manager.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// Opens the game window and runs the frame loop. The game's own start-up scene is not written yet, so
// the window shows an empty scene.
//   --quit-after-frames=N   quit by itself after N frames (smoke tests; N a whole number of at least 1)
//   --help                  the usage line
namespace {

constexpr const char* kUsage = "usage: ruskel [--quit-after-frames=N] [--help]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "ruskel: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// A whole number of decimal digits only (no sign, no spaces), at least 1 and within long.
bool ParseFrameCount(std::string_view text, long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1) return false;
    value = number;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long quitAfterFrames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        constexpr std::string_view kQuitAfter = "--quit-after-frames=";
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg.starts_with(kQuitAfter)) {
            if (!ParseFrameCount(arg.substr(kQuitAfter.size()), quitAfterFrames))
                return Usage("--quit-after-frames needs a whole number of at least 1, not \"" +
                             std::string(arg.substr(kQuitAfter.size())) + "\"");
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }
    try {
        // The player's data first: a second run on the same profile stops here, having written nothing.
        std::unique_ptr<Ruskel::DefaultDataManager> data;
        try {
            data = std::make_unique<Ruskel::DefaultDataManager>();
        } catch (const Engine::PreferenceStoreInUse& e) {
            std::fprintf(stderr, "ruskel: the game is already running with this profile (%s)\n", e.what());
            return 3;
        }
        Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false});
        std::unique_ptr<Engine::Display> display;
        try {
            display = std::make_unique<Engine::Display>();
        } catch (const Engine::DisplayError& e) {
            std::fprintf(stderr, "ruskel: cannot open a window: %s\n", e.what());
            return 1;
        }
        Engine::Input::InstallFrameHook(runtime);
        Ovra::Internal::PluginManager::InitializePlugins();

        Engine::Object* camera = Engine::Object::Create("Main Camera");
        camera->AddComponent<Engine::Camera>();
        std::printf("ruskel: no start-up scene yet; showing an empty window (close it to quit).\n");
        if (quitAfterFrames > 0) {
            runtime.AddFrameHook(Engine::FrameStage::Late, [&runtime, quitAfterFrames](float) {
                if (static_cast<long>(runtime.FrameCount()) >= quitAfterFrames) runtime.Quit();
            });
        }
        runtime.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruskel: %s\n", e.what());
        return 1;
    }
}
