#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/prefs/preference_store.h"
#include "framework/native/plugin_manager.h"
#include "game/services/default_data_manager.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

// Opens the game window and runs the frame loop. The game's own start-up scene is not written yet, so
// the window shows an empty scene.
//   --quit-after-frames=N   quit by itself after N frames (smoke tests)
int main(int argc, char** argv) {
    long quitAfterFrames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        constexpr std::string_view kQuitAfter = "--quit-after-frames=";
        if (arg.starts_with(kQuitAfter)) {
            quitAfterFrames = std::strtol(argv[i] + kQuitAfter.size(), nullptr, 10);
        } else {
            std::fprintf(stderr, "ruskel: unknown option %s\n", argv[i]);
            return 2;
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
