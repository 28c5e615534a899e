// level_player: plays one level file, for the people who make levels. Not part of the game's own flow.
//
//   level_player [options] <level file or number>
//     Opens the level in a window. Arrow keys or WASD, or a swipe with the mouse, move the character;
//     R restarts the level, Escape quits. A finished or failed attempt is reported on the terminal and
//     the level starts again.
//   level_player --headless <level file or number> --swipes RURD
//     Plays the swipes without a window, on real physics, and prints one JSON line: the outcome, coins,
//     stars, the cell after each swipe and the level events in order (see game/world/replay/replay_driver.h).
//     Exit status 0 when the level was completed, 3 when not, 1 when the level or the tuning cannot be
//     read, 2 when the arguments are bad. The JSON line is printed in every case, with the outcome
//     "error" and the message when nothing could be played.
//
// A number N stands for assets/Prefabs/Levels/LevelNNN.json, N as in the file name (1 is Level001).
// Swipes: L, R, U, D, each made once the character is ready, or with "@seconds" at that time
// ("R U@1.5 L"). The world's services are fixed: no sound, no boosters, the first skin.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/camera_rig.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/util/text_file.h"
#include "framework/observer_handle.h"
#include "game/world/grid/tile_map.h"
#include "game/world/input/desktop_input_detector.h"
#include "game/world/level/level_file.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/replay_driver.h"
#include "game/world/replay/replay_services.h"
#include "game/world/tuning/camera_adaptor.h"

namespace {

using namespace Ruskel;

constexpr const char* kUsage =
    "usage: level_player [options] <level file or number>\n"
    "  (no option)            play the level in a window: arrows/WASD or mouse swipes move,\n"
    "                         R restarts, Escape quits\n"
    "  --headless             play --swipes without a window and print one JSON line\n"
    "  --swipes TEXT          the swipes for --headless, e.g. RURD or \"R U@1.5 L\"\n"
    "  --seed N               seed of the coin chance of dot tiles, 0 to 4294967295 (default 1)\n"
    "  --quit-after-frames N  window: quit after N frames (N at least 1)\n"
    "  --screenshot FILE      window: save the last frame as a PNG when quitting after N frames\n"
    "  --help                 this text\n"
    "A number N plays assets/Prefabs/Levels/LevelNNN.json (1 is Level001).\n";

struct Arguments {
    std::string level;
    bool headless = false;
    std::string swipes;
    std::uint32_t seed = 1;
    long quitAfterFrames = 0;
    std::string screenshot;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "level_player: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// A whole number of decimal digits only (no sign, no spaces) from `least` to `most`.
bool ParseNumber(std::string_view text, std::uint64_t least, std::uint64_t most, std::uint64_t& value) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) return false;
    value = number;
    return true;
}

// Whether the arguments ask for a headless run (so that even bad arguments get their JSON line).
bool AsksForHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--headless" || arg.starts_with("--headless=")) return true;
    }
    return false;
}

// The JSON line of a headless run that could not play anything.
void PrintErrorLine(const std::string& level, const std::string& error) {
    Replay::ReplayResult result;
    result.level = level;
    result.error = error;
    std::printf("%s\n", Replay::ToJson(result).c_str());
    std::fflush(stdout);
}

// Answers an error message, or nothing when the arguments are fine.
std::optional<std::string> ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        std::string_view value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        auto next = [&]() -> std::optional<std::string_view> {
            if (hasValue) return value;
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--headless") {
            if (hasValue) return "--headless takes no value";
            args.headless = true;
        } else if (arg == "--swipes") {
            const auto text = next();
            if (!text) return "--swipes needs the swipes";
            args.swipes = std::string(*text);
        } else if (arg == "--seed") {
            const auto text = next();
            std::uint64_t number = 0;
            if (!text || !ParseNumber(*text, 0, std::numeric_limits<std::uint32_t>::max(), number))
                return "--seed needs a whole number from 0 to 4294967295";
            args.seed = static_cast<std::uint32_t>(number);
        } else if (arg == "--quit-after-frames") {
            const auto text = next();
            std::uint64_t number = 0;
            if (!text || !ParseNumber(*text, 1, std::numeric_limits<long>::max(), number))
                return "--quit-after-frames needs a whole number of at least 1";
            args.quitAfterFrames = static_cast<long>(number);
        } else if (arg == "--screenshot") {
            const auto text = next();
            if (!text || text->empty()) return "--screenshot needs a file name";
            args.screenshot = std::string(*text);
        } else if (arg.starts_with("-")) {
            return "unknown option " + std::string(arg);
        } else if (args.level.empty()) {
            args.level = std::string(arg);
        } else {
            return "only one level at a time";
        }
    }
    if (args.level.empty()) return "which level?";
    if (!args.headless && !args.swipes.empty()) return "--swipes goes with --headless";
    if (!args.screenshot.empty() && args.quitAfterFrames <= 0) return "--screenshot goes with --quit-after-frames";
    return std::nullopt;
}

// The level file of a path or of a number N (LevelNNN.json of the packaged levels).
std::optional<std::filesystem::path> LevelFilePath(const std::string& level, std::string& error) {
    std::uint64_t number = 0;
    if (ParseNumber(level, 0, std::numeric_limits<std::uint64_t>::max(), number) ||
        (!level.empty() && level.find_first_not_of("0123456789") == std::string::npos)) {
        if (number < 1 || number > 999) {
            error = "level numbers go from 1 to 999";
            return std::nullopt;
        }
        const std::string path = LevelFile::ResourcePath(static_cast<int>(number) - 1);
        if (auto file = Engine::Resources::Resolve(path, {".json"})) return file;
        error = "no level file " + path + ".json under " + Engine::Resources::Root().string();
        return std::nullopt;
    }
    return std::filesystem::path(level);
}



int RunHeadless(const std::filesystem::path& file, const Arguments& args) {
    std::vector<Replay::Swipe> swipes;
    try {
        swipes = Replay::ParseSwipes(args.swipes);
    } catch (const Replay::SwipeError& e) {
        PrintErrorLine(args.level, e.what());
        return Usage(e.what());
    }
    // The report goes to standard output; keep the engine's own lines to real trouble.
    Engine::Log::SetThreshold(Engine::LogLevel::Error);
    Replay::ReplayOptions options;
    options.seed = args.seed;
    const Replay::ReplayResult result = Replay::ReplayLevelFile(file, swipes, options);
    std::printf("%s\n", Replay::ToJson(result).c_str());
    std::fflush(stdout);
    if (result.outcome == Replay::Outcome::Error) return 1;
    return result.outcome == Replay::Outcome::Completed ? 0 : 3;
}

int RunWindow(const std::filesystem::path& file, const Arguments& args) {
    std::string text;
    try {
        text = Engine::ReadTextFile(file);
    } catch (const Engine::TextFileError& e) {
        std::fprintf(stderr, "level_player: %s\n", e.what());
        return 1;
    }
    LevelFileData data;
    try {
        data = LevelFile::Parse(text, file.string());
    } catch (const LevelFileError& e) {
        std::fprintf(stderr, "level_player: %s\n", e.what());
        return 1;
    }

    Engine::Runtime runtime(Engine::RuntimeOptions{.headless = false});
    std::unique_ptr<Engine::Display> display;
    try {
        display = std::make_unique<Engine::Display>(
            Engine::DisplayOptions{.title = "level_player - " + file.filename().string()});
    } catch (const Engine::DisplayError& e) {
        std::fprintf(stderr, "level_player: cannot open a window: %s\n", e.what());
        return 1;
    }
    Engine::Input::InstallFrameHook(runtime);
    Engine::Physics2D::ResetSettings();
    const Replay::ScopedReplayServices services(3.0, 0.0, Skin::Rabbit);

    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    Engine::Camera& camera = cameraObject->AddComponent<Engine::Camera>();
    Engine::CameraRig& rig = cameraObject->AddComponent<Engine::CameraRig>();

    std::unique_ptr<LevelStage> stage = std::make_unique<LevelStage>(
        LevelStage::Options{.tuning = std::nullopt, .inputDetector = std::make_shared<DesktopInputDetector>(),
                            .cameraRig = &rig, .random = Replay::SeededRandomFloat(args.seed)});
    LevelView& view = stage->View();
    const std::string name = file.filename().string();
    if (!view.LoadLevelTemplate(LevelFile::BuildTemplate(data, name), name)) {
        std::fprintf(stderr, "level_player: %s\n", view.LoadError().c_str());
        return 1;
    }

    // The whole level in view: the camera's box of positions shrinks to the level's centre.
    const TileMap& map = *view.LevelTemplate()->GetComponent<TileMap>();
    const float width = static_cast<float>(map.Width()), height = static_cast<float>(map.Height());
    camera.SetOrthographicSize(std::max(height / 2, width / (2 * camera.Aspect())) + 0.5f);
    auto frameLevel = [&] {
        if (CameraAdaptor* adaptor = view.Camera()) adaptor->SetBoundary(map.Width(), map.Height());
    };
    frameLevel();
    bool restart = false;
    auto restartLevel = [&] {
        view.ResetLevel();
        frameLevel();
    };

    Ovra::ObserverHandle handle;
    handle.Bind(view.ObserverManager())
        .AddObserver({.CoinCollected = {},
                      .LevelCompleting = {},
                      .LevelCompleted =
                          [&] {
                              std::printf("%s: completed with %d star(s), %d of %d dot(s)\n", name.c_str(),
                                          view.CollectedStars(), view.CollectedDots(), view.TotalDots());
                              std::fflush(stdout);
                              restart = true;
                          },
                      .LevelFailing = {},
                      .LevelFailed =
                          [&] {
                              std::printf("%s: failed\n", name.c_str());
                              std::fflush(stdout);
                              restart = true;
                          }});

    runtime.AddFrameHook(Engine::FrameStage::Input, [&](float) {
        if (Engine::Input::GetKeyDown(Engine::Key::Escape)) runtime.Quit();
        if (Engine::Input::GetKeyDown(Engine::Key::R)) restart = true;
        if (restart) {
            restart = false;
            restartLevel();
        }
    });
    bool screenshotFailed = false;
    if (args.quitAfterFrames > 0) {
        runtime.AddFrameHook(Engine::FrameStage::Render, [&](float) {
            if (static_cast<long>(runtime.FrameCount()) < args.quitAfterFrames) return;
            if (!args.screenshot.empty() && !display->SaveScreenshot(args.screenshot)) screenshotFailed = true;
            runtime.Quit();
        });
    }
    std::printf("%s: arrows/WASD or mouse swipes move, R restarts, Escape quits\n", name.c_str());
    std::fflush(stdout);
    runtime.Run();
    handle.Clear();
    stage.reset();
    return screenshotFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (auto problem = ParseArguments(argc, argv, args)) {
        if (AsksForHeadless(argc, argv)) PrintErrorLine(args.level, *problem);
        return Usage(*problem);
    }
    try {
        std::string error;
        const std::optional<std::filesystem::path> file = LevelFilePath(args.level, error);
        if (!file && args.headless) {
            PrintErrorLine(args.level, error);
            return 1;
        }
        if (!file) {
            std::fprintf(stderr, "level_player: %s\n", error.c_str());
            return 1;
        }
        return args.headless ? RunHeadless(*file, args) : RunWindow(*file, args);
    } catch (const std::exception& e) {
        if (args.headless) PrintErrorLine(args.level, e.what());
        std::fprintf(stderr, "level_player: %s\n", e.what());
        return 1;
    }
}
