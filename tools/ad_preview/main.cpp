// ad_preview: the framework's ads manager over the simulated native host, in a window. It starts the
// networks of the ads configuration (the packaged "Configs/ads_config_android" unless --config names
// a file), shows the banner at the bottom centre, waits until the chosen full-screen ad has loaded,
// shows it, and quits when the show ends, printing its result.
//
//   --format interstitial|rewarded   the ad to show (default interstitial)
//   --config FILE                    another ads configuration
//   --screenshot FILE                save a PNG of the window while the ad shows
//   --close                          press the ad's close button after the screenshot (as a player would)
//   --timeout-seconds N              give up (exit 1) when the show has not ended after N seconds (default 120)
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/host/ad_overlay.h"
#include "engine/host/native_host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task.h"
#include "engine/util/text_file.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/default_ads_manager.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/analytics_value.h"
#include "framework/native/platform.h"
#include "framework/native/plugin_manager.h"

namespace {

// Prints every analytics event the ads log ("ovra_ad ...").
class PrintingAnalytics final : public Ovra::IAnalyticsManager {
public:
    // Answers a task that is already complete, so whoever waits for the analytics goes on at once.
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    void PushScreen(const std::string&) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(const std::string& name) override { std::printf("ad_preview: event %s\n", name.c_str()); }
    // Joins the parameters to the name as " key=value", giving for example "ad_preview: event NAME
    // a=1 b=2". The flush makes the line appear at once even when the output goes to a pipe.
    void LogEvent(const Ovra::IAnalyticsEvent& event) override {
        std::string line = event.EventName();
        for (const auto& [key, value] : event.Parameters()) line += " " + key + "=" + Ovra::AnalyticsValueToText(value);
        std::printf("ad_preview: event %s\n", line.c_str());
        std::fflush(stdout);
    }
};

// An empty config stands for the packaged configuration and an empty screenshot for taking none.
struct Arguments {
    std::string format = "interstitial";
    std::string config;
    std::string screenshot;
    bool close = false;
    double timeoutSeconds = 120;
};

// Prints the reason itself and answers nothing on failure; Run then adds its own line and ends
// with 1.
std::optional<std::string> ReadFile(const std::string& path) {
    try {
        return Engine::ReadTextFile(path);
    } catch (const Engine::TextFileError& error) {
        std::fprintf(stderr, "ad_preview: %s\n", error.what());
        return std::nullopt;
    }
}

const char* kUsage =
    "usage: ad_preview [--format interstitial|rewarded] [--config FILE] [--screenshot FILE] [--close]\n"
    "                  [--timeout-seconds N]\n";

// Prints what is wrong and answers nothing for bad arguments, which main turns into exit status 2.
// When an option is repeated, the last value wins.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        // Moves `i` onto the value so that the loop steps past it: in "--config a.json --close"
        // the next argument examined is --close. The following argument is taken as it stands,
        // even if it begins with dashes.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> text;
        if (arg == "--close") {
            args.close = true;
            continue;
        }
        // Checked before a value is taken, so an unknown last argument is reported as unknown and
        // not as lacking a value.
        if (arg != "--format" && arg != "--config" && arg != "--screenshot" && arg != "--timeout-seconds") {
            std::fprintf(stderr, "ad_preview: unknown option %s\n%s", argv[i], kUsage);
            return std::nullopt;
        }
        text = value();
        if (!text) {
            std::fprintf(stderr, "ad_preview: %s needs a value\n%s", std::string(arg).c_str(), kUsage);
            return std::nullopt;
        }
        if (arg == "--format") args.format = *text;
        if (arg == "--config") args.config = *text;
        if (arg == "--screenshot") args.screenshot = *text;
        if (arg == "--timeout-seconds") args.timeoutSeconds = std::atof(text->c_str());
    }
    // Run treats everything except "rewarded" as interstitial, so a misspelt format has to be
    // stopped here.
    if (args.format != "interstitial" && args.format != "rewarded") {
        std::fprintf(stderr, "ad_preview: --format is interstitial or rewarded\n");
        return std::nullopt;
    }
    return args;
}

// A left click through SDL's event queue at a point of the drawing surface.
void Click(const Engine::Display& display, Engine::Vec2 point) {
    // The point is in output pixels while SDL's mouse events use window units, and the two differ
    // on high-density screens. With an output 1080 wide in a window 540 wide, x = 600 becomes 300.
    const Engine::PixelSize output = display.OutputSize();
    const Engine::PixelSize window = display.WindowSize();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(display.Window());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.clicks = 1;
    click.button.x = static_cast<int>(point.x * static_cast<float>(window.width) / static_cast<float>(output.width));
    click.button.y = static_cast<int>(point.y * static_cast<float>(window.height) / static_cast<float>(output.height));
    SDL_PushEvent(&click);
    SDL_Event release = click;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    SDL_PushEvent(&release);
}

// Sets everything up, then leaves the work to two frame hooks that share the locals below: the
// Late hook waits for loading, starts the show, presses close and notices the end, and the Render
// hook takes the screenshot.
int Run(const Arguments& args) {
    // Read before the runtime and the window exist, so a bad configuration ends the program
    // without opening one.
    std::optional<std::string> config =
        args.config.empty() ? Engine::Resources::LoadText("Configs/ads_config_android") : ReadFile(args.config);
    if (!config) {
        std::fprintf(stderr, "ad_preview: the ads configuration cannot be read\n");
        return 1;
    }
    Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false});
    std::unique_ptr<Engine::Display> display;
    try {
        display = std::make_unique<Engine::Display>(Engine::DisplayOptions{.title = "ad_preview"});
    } catch (const Engine::DisplayError& e) {
        std::fprintf(stderr, "ad_preview: cannot open a window: %s\n", e.what());
        return 1;
    }
    Engine::Input::InstallFrameHook(runtime);
    Ovra::Internal::PluginManager::InitializePlugins();
    Engine::Object* camera = Engine::Object::Create("Main Camera");
    camera->AddComponent<Engine::Camera>();

    auto manager = std::make_shared<Ovra::DefaultAdsManager>(*config, std::make_shared<PrintingAnalytics>());
    const auto view = Ovra::Platform::GetViewSize();
    const auto banner = manager->BannerAd();
    // Anchor and position together put the middle of the banner's lower edge at the bottom centre:
    // for a view 540 wide the position is (270, 0).
    banner->SetAnchor({0.5f, 0.0f});
    banner->SetPosition({static_cast<float>(view.width) * 0.5f, 0.0f});
    banner->SetVisible(true);
    // The task is kept and polled in the Late hook, since nothing here may block while the frames
    // have to run.
    auto initialization = manager->Initialize();
    const auto ad = args.format == "rewarded" ? manager->RewardedAd() : manager->InterstitialAd();

    // Empty until the ad is shown; both hooks use this to tell waiting from showing.
    std::optional<Engine::Task<Ovra::AdResult>> show;
    long showFrame = 0;
    // Starts as done when no file was named, so that --close does not wait for a screenshot that
    // will never come.
    bool screenshotDone = args.screenshot.empty();
    bool closed = false;
    // Only a finished show sets this to 0, so leaving through Escape or the timeout exits with 1.
    int exitCode = 1;
    // Real time that does not jump with the system clock. The limit covers loading as well as the
    // show.
    const auto start = std::chrono::steady_clock::now();
    // The hooks capture locals by reference, which holds because they run inside runtime.Run(),
    // before this function returns.
    runtime.AddFrameHook(Engine::FrameStage::Late, [&](float) {
        if (Engine::Input::GetKeyDown(Engine::Key::Escape)) runtime.Quit();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Tested ahead of the show's end, so a show first seen complete after the limit still
        // counts as given up.
        if (elapsed > args.timeoutSeconds) {
            std::printf("ad_preview: gave up after %.0f s\n", args.timeoutSeconds);
            runtime.Quit();
            return;
        }
        if (!show) {
            // Both are required: the manager must have finished initializing and the chosen ad
            // must be loaded.
            if (!initialization.IsCompleted() || !ad->IsLoaded()) return;
            std::printf("ad_preview: %s loaded after %.1f s; showing it\n", args.format.c_str(), elapsed);
            std::fflush(stdout);
            show = ad->Show();
            showFrame = static_cast<long>(runtime.FrameCount());
            return;
        }
        if (show->IsCompleted()) {
            std::printf("ad_preview: %s show: %s\n", args.format.c_str(), Ovra::ToAnalyticsText(show->Result()).c_str());
            std::fflush(stdout);
            exitCode = 0;
            runtime.Quit();
            return;
        }
        const long frames = static_cast<long>(runtime.FrameCount()) - showFrame;
        // With a screenshot requested, the picture is taken 20 frames into the show and the click
        // follows at frame 31, so the ad is still up in the picture. `closed` keeps the click from
        // being repeated while the show winds down.
        if (screenshotDone && args.close && !closed && frames > 30) {
            closed = true;
            // The layout is worked out from the current output size, so the click meets the button
            // even after the window was resized.
            Click(*display, Engine::LayoutAdOverlay(Engine::AppViewArea(display->OutputSize())).closeButton.Center());
        }
    });
    runtime.AddFrameHook(Engine::FrameStage::Render, [&](float) {
        if (screenshotDone || !show || static_cast<long>(runtime.FrameCount()) - showFrame < 20) return;
        // Set before saving, so a failed save is reported once and not retried every frame. It
        // also leaves the exit status alone and lets --close go ahead.
        screenshotDone = true;
        if (!display->SaveScreenshot(args.screenshot)) {
            std::fprintf(stderr, "ad_preview: the screenshot cannot be saved to %s\n", args.screenshot.c_str());
        } else {
            std::printf("ad_preview: screenshot %s\n", args.screenshot.c_str());
        }
        std::fflush(stdout);
    });
    runtime.Run();
    // The plugins (and the ads they keep) go while the runtime still runs their pending operations'
    // ends; after it, abandoning them would reach the task system's freed per-thread state.
    show.reset();
    initialization = {};
    manager.reset();
    // Comes last, once this function has let go of its tasks and its manager, and while the
    // runtime still exists.
    Ovra::Internal::PluginManager::ResetForTests();
    return exitCode;
}

}  // namespace

// Exit status 0 means the show ended, 1 that it did not or that something failed, 2 that the
// arguments were bad.
int main(int argc, char** argv) {
    const auto args = Parse(argc, argv);
    if (!args) return 2;
    try {
        return Run(*args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ad_preview: %s\n", e.what());
        return 1;
    }
}
