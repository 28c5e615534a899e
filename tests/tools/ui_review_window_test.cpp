// The review program's pictures against the game's window: the menu and the play dialog, built by the
// game's own composition and start-up in a real window (run under Xvfb), captured from the window, and
// the review's pictures of the same screens at the same size, must agree but for anti-aliasing. A
// review picture that differs from the window misleads the reviewer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/native/plugin_manager.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/service_locator.h"
#include "game/services/default_data_manager.h"
#include "game/services/null_ads_manager.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/menu/level_page.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/menu/select_level_layer.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"
#include "tests/game/ui/profile_folder.h"
#include "tests/game/ui/sdk_bootstrap_wait.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "tests/support/gl_libraries.h"

namespace Ruskel {
namespace {

// The review program gets the same size as text in its command line (--width 540 --height 960), so
// both places must change together or the size checks before the comparison fail.
constexpr int kWidth = 540, kHeight = 960;

// Answers null when the PNG cannot be loaded, which the test checks before it reads a pixel.
std::shared_ptr<Engine::Image> LoadPng(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    return surface != nullptr ? Engine::Image::FromSurface(surface) : nullptr;
}

// The share of pixels whose colours differ by more than anti-aliasing does (any channel by more than 40).
double DifferentShare(const Engine::Image& a, const Engine::Image& b) {
    // Walks the area of `a` and reads `b` at the same coordinates, so both pictures must have the
    // same size. The test asserts this before it calls.
    long different = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Engine::Color32 p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            // The limit is strict: 100 against 140 still agrees, 100 against 141 does not. A pixel
            // counts once however many of its channels are far apart, and alpha is not compared.
            const auto far = [](int u, int v) { return std::abs(u - v) > 40; };
            different += far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b) ? 1 : 0;
        }
    return static_cast<double>(different) / (static_cast<double>(a.Width()) * a.Height());
}

// The game as the program starts it, in a window, on a virtual clock; no ads (the review shows none).
class GameWindow {
public:
    // The order matters: the hooks need the runtime, and the splash scene's options are set before
    // its load is requested. The constructor runs no frames itself; WaitForMenu drives the
    // start-up from there.
    GameWindow() {
        Engine::Input::Reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{.headless = false, .clock = &clock_});
        display_ = std::make_unique<Engine::Display>(Engine::DisplayOptions{.width = kWidth, .height = kHeight});
        Engine::Input::InstallFrameHook(*runtime_);
        Engine::EventSystem::Install(*runtime_);
        SplashScene::Options options;
        options.pauseMs = 0;
        options.platform.makeAudioBackend = [] { return std::make_shared<Engine::RecordingAudioBackend>(); };
        options.platform.makeAds = [](auto, auto, auto, auto) { return std::make_shared<NullAdsManager>(); };
        // Both callbacks capture this object and only record what happened. WaitForMenu looks at
        // the two fields after every frame.
        options.onFault = [this](const std::string& message) { fault_ = message; };
        options.onMenuShown = [this] { menuShown_ = true; };
        SplashScene::Configure(std::move(options));
        GameScenes::Register();
        runtime_->Scenes().LoadSceneAsync(std::string(SplashScene::SceneName));
    }
    // The bootstrap wait comes first because it needs a live runtime. Display and runtime are then
    // reset by hand: left to the members' own destruction, they would go only after this body,
    // behind the scheduler and plugin resets that must follow them.
    ~GameWindow() {
        Testing::WaitForSdkBootstrap(*runtime_);
        Engine::Input::RemoveFrameHook();
        Ovra::ServiceLocator::DestroyAll();
        display_.reset();
        runtime_.reset();
        Engine::TaskScheduler::Current().Reset();
        Ovra::Internal::PluginManager::ResetForTests();
        Ovra::Internal::FirebaseManager::ResetForTests();
        Engine::Input::Reset();
    }

    bool WaitForMenu() {
        // At most 60 * 30 = 1800 frames of 1/60 s, which is 30 seconds of game time. A reported
        // fault ends the wait early; after a plain timeout the result is false and Fault() is
        // empty.
        for (int frame = 0; frame < 60 * 30 && !menuShown_ && fault_.empty(); ++frame) runtime_->RunFrame(1.0f / 60);
        return menuShown_;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.6 s gives 36 frames, 0.05 s gives 3.
    void Advance(double seconds) { runtime_->PumpFrames(static_cast<int>(seconds * 60 + 0.5), 1.0f / 60); }
    // A left click through SDL's event queue at an output pixel.
    void Click(Engine::Vec2 at) {
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.windowID = SDL_GetWindowID(display_->Window());
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = SDL_PRESSED;
        click.button.clicks = 1;
        // The point is used unscaled, which relies on one output pixel being one window unit.
        click.button.x = static_cast<int>(at.x);
        click.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&click);
        // Frames run between press and release, so the game meets them in different frames, as
        // with a real click.
        Advance(0.05);
        SDL_Event release = click;
        release.type = SDL_MOUSEBUTTONUP;
        release.button.state = SDL_RELEASED;
        SDL_PushEvent(&release);
        Advance(0.05);
    }
    std::shared_ptr<Engine::Image> Capture() {
        // The picture is read between drawing and presenting, because SDL does not guarantee the
        // back buffer's contents once it has been presented.
        display_->Draw();
        std::shared_ptr<Engine::Image> shot = display_->Capture();
        display_->Present();
        return shot;
    }
    Engine::Display& Window() { return *display_; }
    const std::string& Fault() const { return fault_; }

private:
    // Declared before the runtime, which holds its address, so that it is destroyed after it.
    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Display> display_;
    bool menuShown_ = false;
    std::string fault_;
};

TEST(UiReviewWindow, TheMenuAndThePlayDialogLookAsInTheGamesWindow) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    // The last argument replaces a value already set, so a dummy driver from the environment
    // cannot take the place of a real window.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Engine::Testing::KeepGlLibrariesLoaded();
    Engine::Testing::TempDir review;
    const std::string program = (Engine::Testing::ProgramDir() / "ui_review").string();
    for (const char* screen : {"menu", "play_dialog"}) {
        // The review runs as a separate process, once per screen, before the game starts here. Its
        // error output is merged into the captured text, so the search for "no window" below
        // covers both streams.
        const Engine::Testing::CommandResult run =
            Engine::Testing::RunCommand("env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" +
                                        program + "' --out '" + review.Path().string() + "' --only " + screen +
                                        " --width 540 --height 960 2>&1");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("no window"), std::string::npos) << "the review did not draw in a window";
    }

    Testing::ProfileFolder profile;
    std::shared_ptr<Engine::Image> menu, play;
    {
        // The inner block tears the game down before the comparison; the captured images are
        // shared pointers declared outside it and survive.
        GameWindow game;
        if (!game.Window().Accelerated()) std::printf("the window draws with the %s renderer\n", game.Window().RendererName().c_str());
        ASSERT_TRUE(game.WaitForMenu()) << game.Fault();
        game.Advance(0.6);
        menu = game.Capture();
        // The first level's button on the map, pressed as a player presses it.
        MenuScene* scene = Engine::SceneManager::FindObjectOfType<MenuScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->selectLevelLayer != nullptr && scene->selectLevelLayer->levelPage != nullptr);
        ASSERT_FALSE(scene->selectLevelLayer->levelPage->Buttons().empty());
        const LevelButton* first = scene->selectLevelLayer->levelPage->Buttons().front();
        game.Click(first->GetObject().GetComponent<Engine::RectTransform>()->ScreenCenter());
        game.Advance(0.6);
        // Finding the dialog proves that the click reached the button, so the second capture
        // cannot be another picture of the menu.
        ASSERT_NE(Engine::SceneManager::FindObjectOfType<PlayDialog>(), nullptr);
        play = game.Capture();
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(play, nullptr);

    struct Case {
        const char* screen;
        std::shared_ptr<Engine::Image> window;
    };
    for (const Case& c : {Case{"menu", menu}, Case{"play_dialog", play}}) {
        SCOPED_TRACE(c.screen);
        const std::shared_ptr<Engine::Image> picture = LoadPng(review.Path() / (std::string(c.screen) + ".png"));
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->Width(), c.window->Width());
        ASSERT_EQ(picture->Height(), c.window->Height());
        // Of 540 * 960 = 518400 pixels, 0.2 percent is 1036.8, so at most 1036 may differ.
        EXPECT_LT(DifferentShare(*picture, *c.window), 0.002);
    }
}

}  // namespace
}  // namespace Ruskel
