#pragma once
// ScreenHarness: runs the real engine runtime headless, frame by frame on a virtual clock, with an
// offscreen display (540 x 960 by default), the input and the user-interface event system, and lets a
// test act and look like a player:
//
//   Engine::Testing::ScreenHarness h;
//   InfoDialog::Show(canvas).SetContent("No internet");
//   h.Advance(0.3);
//   EXPECT_EQ(h.Text("Canvas/InfoDialog/Layer/Content"), "No internet");
//   EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));   // fails naming what covers the button
//   h.Advance(0.3);
//   EXPECT_FALSE(h.IsShown("Canvas/InfoDialog"));
//
// Paths are object names from a root object down ("Canvas/ShopDialog/Tabs/Coins"). Taps and swipes go
// through Input (as mouse events) and the event system like real touches; nothing is called directly.
// The harness installs Input's and the event system's frame hooks itself: code under test must not
// install them again. One harness at a time (it owns the Runtime and the Display).
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/tasks/clock.h"

namespace Engine::Testing {

enum class SwipeDirection { Left, Right, Up, Down };

struct ScreenHarnessOptions {
    PixelSize output{540, 960};
    // Draw every frame, as the game does (false: only Screenshot/PixelAt draw; faster for long flows).
    bool drawEveryFrame = true;
    float frameSeconds = 1.0f / 60;
};

class ScreenHarness {
public:
    explicit ScreenHarness(ScreenHarnessOptions options = {});
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    VirtualClock& Clock() { return clock_; }
    Display& GetDisplay() { return *display_; }
    PixelSize Output() const { return options_.output; }

    // Runs frames covering `seconds` of virtual time (at least one frame).
    void Advance(double seconds);
    void Frame() { Advance(options_.frameSeconds); }
    // Frames until done() or maxSeconds passed; answers done().
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds);

    // The object at the path (nullptr when there is none); inactive objects are found too.
    Object* Find(std::string_view path) const;
    // Present, active in the hierarchy, not faded out (canvas groups above it at alpha > 0), not scaled
    // to nothing, and on an enabled canvas.
    bool IsShown(std::string_view path) const;
    // The text of the UiText on the node (or the first one under it); "" when none. Fails the test
    // (non-fatally) when the path names nothing.
    std::string Text(std::string_view path) const;

    // The centre of the node's rectangle in output pixels, laid out as it stands now.
    Vec2 CenterOf(std::string_view path) const;
    // Taps the centre of the node's rectangle through the real input. Fails naming the object that was
    // actually hit when something else covers the node, or why the node cannot be tapped.
    ::testing::AssertionResult Tap(std::string_view path);
    // A press and release at an output point (y down).
    void TapAt(Vec2 screen);
    // A press and release that arrive in one frame (a quick click, a touchpad tap).
    void QuickTapAt(Vec2 screen);
    // A quick stroke of `distance` output pixels from `from` (default: the screen's centre), over a few frames.
    void Swipe(SwipeDirection direction, float distance = 200, std::optional<Vec2> from = std::nullopt);
    // Low-level pointer control (output pixels): down, move, up, each followed by one frame.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // A wheel step at a point.
    void Wheel(Vec2 screen, int steps);
    // Text typed into the focused field (SDL text input events), and single keys.
    void Type(std::string_view utf8);
    void Key(SDL_Keycode key);
    // A window event (SDL_WINDOWEVENT_FOCUS_LOST, _MINIMIZED, ...), followed by one frame.
    void WindowEvent(SDL_WindowEventID event);

    // Draws a frame and answers a pixel (output pixels, y down).
    Color32 PixelAt(int x, int y);
    // Draws a frame and writes it as a PNG; false when it cannot.
    bool Screenshot(const std::filesystem::path& file);
    std::shared_ptr<Image> Capture();

private:
    void Queue(const SDL_Event& e) { pending_.push_back(e); }
    SDL_Event MouseButton(bool down, Vec2 screen) const;

    ScreenHarnessOptions options_;
    VirtualClock clock_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Display> display_;
    std::vector<SDL_Event> pending_;
    int inputHook_ = 0;
};

}  // namespace Engine::Testing
