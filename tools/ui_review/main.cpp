// ui_review: renders every registered screen, dialog and widget offscreen into PNG files, and a contact
// sheet of them all, so a person can review the look without playing.
//
//   ui_review [--out DIR] [--only NAME] [--width W --height H]
//
// Writes DIR/<name>.png for each screen and DIR/contact_sheet.png (default DIR: ./ui_review). Answers 0
// when every picture was written, 1 otherwise (2 for bad arguments).
//
// Each screen is drawn in a window of the given size, by the renderer the game's window uses (SDL's
// accelerated one where there is one), so the pictures show what a player sees: SDL's software
// renderer scales the pieces of nine-slice frames with its own rounding, which leaves thin lines
// across buttons and frames that the window never shows. Without a display (no DISPLAY, or under
// SDL_VIDEODRIVER=dummy) it says so and draws offscreen with the software renderer instead.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefabs.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/tasks/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_builder.h"
#include "framework/native/plugin_manager.h"
#include "game/ui/ui_templates.h"
#include "tests/game/ui/sdk_bootstrap_wait.h"
#include "tests/support/gl_libraries.h"
#include "tools/ui_review/review_registry.h"

// LeakSanitizer (sanitizer builds): SDL opens a D-Bus connection when a display is present and, on
// purpose, never calls dbus_shutdown(), so libdbus's own buffers outlive the process.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace Ruskel::Review {

std::vector<ReviewScreen>& Screens() {
    static std::vector<ReviewScreen> screens;
    return screens;
}

}  // namespace Ruskel::Review

namespace {

struct Options {
    std::filesystem::path out = "ui_review";
    std::string only;
    int width = 540, height = 960;
};

int Usage(const char* message) {
    std::cerr << message << "\nusage: ui_review [--out DIR] [--only NAME] [--width W --height H]\n";
    return 2;
}

// A window like the game's (the same renderer), else an offscreen picture.
std::unique_ptr<Engine::Display> OpenDisplay(const Options& options) {
    Engine::DisplayOptions d;
    d.width = options.width;
    d.height = options.height;
    d.title = "ui_review";
    d.resizable = false;
    d.attachToRuntime = false;
    try {
        return std::make_unique<Engine::Display>(d);
    } catch (const Engine::DisplayError& e) {
        std::cerr << "ui_review: no window (" << e.what()
                  << "); drawing offscreen with the software renderer, which may differ from the game's window\n";
    }
    d.headless = true;
    return std::make_unique<Engine::Display>(d);
}

// Every screen is drawn in the one display (a window opened once), each on a runtime of its own.
bool RenderOne(const Ruskel::Review::ReviewScreen& screen, Engine::Display& display, const std::filesystem::path& file) {
    Engine::VirtualClock clock;
    Engine::RuntimeOptions ro;
    ro.clock = &clock;
    Engine::Runtime runtime(ro);
    Engine::TweenRunner::Default();
    // The native side as the game has it (platform queries such as the version the settings show answer
    // from the simulated phone), for this screen's runtime.
    Ovra::Internal::PluginManager::InitializePlugins();
    struct PluginsEnd {
        ~PluginsEnd() { Ovra::Internal::PluginManager::ResetForTests(); }
    } pluginsEnd;
    Ruskel::Testing::ScreenServices services;
    Ruskel::RegisterUiTemplates();
    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>().SetBackgroundColor({0.16f, 0.13f, 0.27f, 1});
    Engine::Object& canvasObject = Engine::Ui::CreateCanvas("Canvas");
    Engine::Canvas& canvas = *canvasObject.GetComponent<Engine::Canvas>();
    Ruskel::Review::ReviewContext context{canvas, services,
                                         [&runtime](double s) { runtime.PumpFrames(static_cast<int>(s * 60 + 0.5), 1.0f / 60); }};
    try {
        screen.build(context);
    } catch (const std::exception& e) {
        std::cerr << screen.name << ": " << e.what() << "\n";
        return false;
    }
    runtime.PumpFrames(static_cast<int>(screen.settleSeconds * 60 + 0.5), 1.0f / 60);
    const bool saved = display.SaveScreenshot(file);
    // The game's services start the outside SDKs' stand-in, whose threads answer a while later (the
    // remote values' fetch): they finish before this screen's runtime and services go.
    Ruskel::Testing::WaitForSdkBootstrap(runtime);
    return saved;
}

bool ContactSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& out) {
    if (files.empty()) return true;
    constexpr int kColumns = 4;
    constexpr int kCellW = 270, kCellH = 480, kGap = 8;
    int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kCellW + kGap) + kGap,
                                                        rows * (kCellH + kGap) + kGap, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet == nullptr) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));
    for (std::size_t i = 0; i < files.size(); ++i) {
        SDL_Surface* shot = IMG_Load(files[i].string().c_str());
        if (shot == nullptr) continue;
        int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
        SDL_Rect dst{kGap + col * (kCellW + kGap), kGap + row * (kCellH + kGap), kCellW, kCellH};
        SDL_BlitScaled(shot, nullptr, sheet, &dst);
        SDL_FreeSurface(shot);
    }
    bool ok = IMG_SavePNG(sheet, out.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Testing::KeepGlLibrariesLoaded();  // sanitizer builds: the windows' GL stack stays loaded
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (arg == "--out") {
            const char* v = value("--out");
            if (v == nullptr) return Usage("--out needs a folder");
            options.out = v;
        } else if (arg == "--only") {
            const char* v = value("--only");
            if (v == nullptr) return Usage("--only needs a screen name");
            options.only = v;
        } else if (arg == "--width" || arg == "--height") {
            const char* v = value(arg.c_str());
            int n = v != nullptr ? std::atoi(v) : 0;
            if (n < 64 || n > 4096) return Usage("--width and --height take 64..4096 pixels");
            (arg == "--width" ? options.width : options.height) = n;
        } else {
            return Usage(("unknown argument: " + arg).c_str());
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    if (ec) {
        std::cerr << "cannot create " << options.out << ": " << ec.message() << "\n";
        return 1;
    }
    std::vector<std::filesystem::path> written;
    std::unique_ptr<Engine::Display> display;
    bool allOk = true;
    bool matched = false;
    for (const auto& screen : Ruskel::Review::Screens()) {
        if (!options.only.empty() && screen.name != options.only) continue;
        matched = true;
        std::filesystem::path file = options.out / (screen.name + ".png");
        if (!display) display = OpenDisplay(options);
        if (RenderOne(screen, *display, file)) {
            written.push_back(file);
            std::cout << "wrote " << file.string() << "\n";
        } else {
            allOk = false;
            std::cerr << "failed: " << screen.name << "\n";
        }
    }
    if (!matched) {
        std::cerr << "no screen named " << options.only << "\n";
        return 1;
    }
    if (options.only.empty()) {
        std::filesystem::path sheet = options.out / "contact_sheet.png";
        if (ContactSheet(written, sheet))
            std::cout << "wrote " << sheet.string() << "\n";
        else
            allOk = false;
    }
    return allOk ? 0 : 1;
}
