// The desktop player's moves in a real window (SDL's X11 driver on an X server of the test's own) that
// is lost in the middle of a press and comes back. The pointer and the keys are driven through the X
// server (XTest), so SDL sees them as it sees a player's.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/tasks/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"
#include "game/world/input/desktop_input_detector.h"
#include "tests/support/gl_libraries.h"
#include "tests/support/private_x_server.h"

namespace Ruskel {
namespace {

class LostWindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        const std::optional<std::string> name = server_.Start();
        if (!name) GTEST_SKIP() << "Xvfb did not start";
        Keep("DISPLAY", name->c_str());
        Keep("SDL_VIDEODRIVER", "x11");
        Engine::Testing::KeepGlLibrariesLoaded();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{.headless = false, .clock = &clock_});
        try {
            display_ = std::make_unique<Engine::Display>();
        } catch (const Engine::DisplayError& e) {
            GTEST_SKIP() << e.what();
        }
        Engine::Input::Reset();
        Engine::Input::InstallFrameHook(*runtime_);
        Engine::EventSystem::Install(*runtime_);
        SDL_SysWMinfo wm;
        SDL_VERSION(&wm.version);
        ASSERT_EQ(SDL_GetWindowWMInfo(display_->Window(), &wm), SDL_TRUE);
        ASSERT_EQ(wm.subsystem, SDL_SYSWM_X11);
        x_ = wm.info.x11.display;
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(x_, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest on the X server";
        Frames(3);
    }

    void TearDown() override {
        Engine::EventSystem::Uninstall();
        Engine::Input::Reset();
        display_.reset();
        runtime_.reset();
        server_.Stop();
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

    // Runs frames once the X server has handled every request so far (its events are then waiting).
    void Frames(int n) {
        XSync(x_, False);
        for (int i = 0; i < n; ++i) {
            runtime_->RunFrame(1.0f / 60);
            directions_.push_back(detector_.GetDirection());
            detector_.EndStep();
        }
    }
    // The pointer to a window point (y down), a frame after it.
    void MoveTo(int x, int y) {
        int left = 0, top = 0;
        SDL_GetWindowPosition(display_->Window(), &left, &top);
        XTestFakeMotionEvent(x_, -1, left + x, top + y, CurrentTime);
        Frames(1);
    }
    void Button(bool press) {
        XTestFakeButtonEvent(x_, 1, press ? True : False, CurrentTime);
        Frames(1);
    }
    void Key(KeySym key, bool press) {
        XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, key), press ? True : False, CurrentTime);
        Frames(1);
    }
    // A drag upwards from (x, y) over a few frames, as a player's swipe.
    void SwipeUp(int x, int y) {
        MoveTo(x, y);
        Button(true);
        for (int step = 1; step <= 4; ++step) MoveTo(x, y - 30 * step);
        Button(false);
    }
    // The window hidden (minimized) while the button is held at (x, y), the button let go meanwhile, the
    // window back.
    void LoseTheWindowMidPress(int x = 270, int y = 500) {
        MoveTo(x, y);
        Button(true);
        SDL_HideWindow(display_->Window());
        Frames(1);
        Button(false);  // over the root window: the release goes there
        SDL_ShowWindow(display_->Window());
        SDL_RaiseWindow(display_->Window());
        Frames(3);
    }

    std::optional<MoveDirection> FirstDirectionSince(std::size_t frame) const {
        for (std::size_t i = frame; i < directions_.size(); ++i)
            if (directions_[i]) return directions_[i];
        return std::nullopt;
    }

    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Display> display_;
    ::Display* x_ = nullptr;
    DesktopInputDetector detector_;
    // The move of each frame, as the level's controller reads it.
    std::vector<std::optional<MoveDirection>> directions_;

private:
    void Keep(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

    Engine::Testing::PrivateXServer server_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// SDL dropped a press that came within a few milliseconds of the focus, as a click that only focuses.
TEST_F(LostWindowInput, ASwipeThatComesRightAfterTheFocusIsAMove) {
    XSetInputFocus(x_, PointerRoot, RevertToPointerRoot, CurrentTime);
    Frames(1);
    SDL_SetWindowInputFocus(display_->Window());
    const std::size_t start = directions_.size();
    SwipeUp(270, 600);
    EXPECT_EQ(FirstDirectionSince(start), MoveDirection::Up);
}

// SDL kept the button held whose release went elsewhere, and dropped the next press as no change.
TEST_F(LostWindowInput, TheFirstSwipeAfterTheWindowCameBackIsAMove) {
    LoseTheWindowMidPress();
    const std::size_t start = directions_.size();
    SwipeUp(270, 600);
    EXPECT_EQ(FirstDirectionSince(start), MoveDirection::Up);
    // And the one after it, as before.
    const std::size_t next = directions_.size();
    SwipeUp(270, 600);
    EXPECT_EQ(FirstDirectionSince(next), MoveDirection::Up);
}

TEST_F(LostWindowInput, TheFirstClickAfterTheWindowCameBackPressesTheButton) {
    Engine::Object& canvas = Engine::Ui::CreateCanvas("Canvas");
    Engine::Object& pause = Engine::Ui::AddNode(canvas, "Pause", {0.5f, 0.25f}, {200, 200});
    Engine::Ui::AddImage(pause, Engine::Color::White());
    int clicks = 0;
    Engine::Ui::AddButton(pause, [&clicks] { ++clicks; });
    Frames(2);
    // The button's centre, output pixels (270, 240), in window points.
    const Engine::PixelSize window = display_->WindowSize(), output = display_->OutputSize();
    const int x = 270 * window.width / output.width, y = 240 * window.height / output.height;
    LoseTheWindowMidPress(x, y);
    EXPECT_EQ(clicks, 0) << "the press cut by the loss is no click";
    MoveTo(x, y);
    Button(true);
    Button(false);
    EXPECT_EQ(clicks, 1);
}

// The keys go on as before: a key held through the loss is let go, a press after it is a move.
TEST_F(LostWindowInput, ArrowAndWasdKeysAfterTheWindowCameBackAreMoves) {
    Key(XK_Left, true);
    EXPECT_EQ(directions_.back(), MoveDirection::Left);
    LoseTheWindowMidPress();
    Key(XK_Left, false);
    EXPECT_FALSE(directions_.back().has_value()) << "the key held through the loss still moves";
    for (const KeySym key : {XK_Up, XK_w}) {
        const std::size_t start = directions_.size();
        Key(key, true);
        Key(key, false);
        EXPECT_EQ(FirstDirectionSince(start), MoveDirection::Up) << XKeysymToString(key);
    }
}

// A phone's game holds while it is in the background; the desktop game holds while its window is
// minimized or hidden (the window manager unmaps it), and sees it come back without a frame to pump for it.
TEST_F(LostWindowInput, TheGameHoldsWhileItsWindowIsOutOfSight) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(display_->Window(), &wm), SDL_TRUE);
    const ::Window window = wm.info.x11.window;
    EXPECT_TRUE(runtime_->FrameGateOpen());

    XUnmapWindow(x_, window);
    Frames(1);
    EXPECT_FALSE(runtime_->FrameGateOpen());
    XSync(x_, False);
    EXPECT_FALSE(runtime_->FrameGateOpen()) << "asked again while still out of sight";

    // Closing the game from outside while it holds: a frame must run to handle it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(runtime_->FrameGateOpen());
    Frames(1);
    EXPECT_TRUE(Engine::Input::QuitRequested());
    EXPECT_FALSE(runtime_->FrameGateOpen()) << "the quit handled, the window is still out of sight";

    XMapWindow(x_, window);
    XSync(x_, False);
    EXPECT_TRUE(runtime_->FrameGateOpen()) << "the window back, seen by the gate itself";
    Frames(1);
    EXPECT_TRUE(runtime_->FrameGateOpen());
}

}  // namespace
}  // namespace Ruskel
