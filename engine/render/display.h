#pragma once
// Display: where frames are drawn: a window on the screen, or (headless) an offscreen picture.
//
// Window mode opens a resizable, high-DPI aware window (portrait 540 x 960 by default) with a hardware
// renderer when the system has one and SDL's software renderer otherwise. Headless mode draws with the
// software renderer into an offscreen surface of the given size; it needs no video device (it works with
// SDL_VIDEODRIVER=dummy and with no display at all), so tests and tools take screenshots anywhere.
//
// Opening a window without a usable display throws DisplayError with a message meant for the user.
// While open, the display draws a frame (every enabled Renderer seen through Camera::Main(), see
// renderer.h, then the screen overlays, screen_overlay.h) at the Runtime's Render stage and presents it.
// One display is open at a time.
//
// A frame is first recorded as a draw list (draw_list.h), then played. At the Render stage a frame whose
// list equals the one on the screen is neither played nor presented: the screen already shows it. The
// window's events that may have spoilt or resized what it shows (exposed, resized, shown, restored, a
// reset of the renderer's targets) make the next frame draw again.
//
// Where the window can show parts of its picture without swapping buffers (region_presenter.h), its
// back buffer keeps the frame on the screen, and a frame that differs from it only in places
// (frame_damage.h: a level where only the character's glow moves) is drawn and shown only there, with
// the same pixels as drawing it whole.
//
// Pixel coordinates of the output (screenshots, ReadPixel, Camera::WorldToScreen) start at the
// top-left corner with y pointing down. With high DPI the output may have more pixels than the
// window has points; WindowToOutput converts.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

class Runtime;
class DrawList;
class RegionPresenter;

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

struct DisplayOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title = "Ruskel";
    bool resizable = true;
    // Draw and present at the live Runtime's Render stage (when a Runtime exists at construction).
    bool attachToRuntime = true;
    // Window mode: draw and show a frame only where it differs from the one on the screen, when the
    // window can show parts of its picture (false: every drawn frame is drawn whole and swapped in).
    bool drawChangesOnly = true;
};

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Display {
public:
    // Throws DisplayError when it cannot open (no display, no renderer) or when another display is open.
    explicit Display(DisplayOptions options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The open display, or nullptr.
    static Display* Current();
    // True while the display with this serial is open (serials are never reused).
    static bool IsLive(std::uint64_t serial);

    bool Headless() const { return headless_; }
    std::uint64_t Serial() const { return serial_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The renderer SDL chose ("software", "opengl", ...) and whether it is hardware accelerated.
    std::string RendererName() const;
    bool Accelerated() const { return accelerated_; }

    // Size of the drawn picture in pixels, and of the window in window points (equal when headless).
    PixelSize OutputSize() const;
    PixelSize WindowSize() const;
    // A window point with y pointing up (as Input reports it) -> output pixel with y pointing down.
    Vec2 WindowToOutput(Vec2 windowPointYUp) const;

    // Draws one frame (clears with the main camera's background, then every renderer) without
    // presenting it.
    void Draw();
    // Shows the drawn frame (window mode; nothing to do headless).
    void Present();
    // Whether the window shows frames in parts, keeping its back buffer (see above).
    bool DrawsChangesOnly() const { return presenter_ != nullptr; }
    // What the Render stage runs: Draw() then Present(), unless the frame equals the one on the screen.
    void RenderFrame();

    struct FrameCounts {
        std::uint64_t drawn = 0;    // frames RenderFrame played and presented
        std::uint64_t skipped = 0;  // frames it left alone, the screen already showing them
        std::uint64_t partial = 0;  // of the drawn ones, those drawn and shown only where they changed
    };
    const FrameCounts& Frames() const { return frames_; }
    // The draw list of the frame on the screen (benchmarks replay it).
    const DrawList& ShownFrame() const { return *shown_; }

    // Frees `texture` (one of this display's), after the frame being drawn when there is one: a frame
    // recorded but not yet played may still draw it.
    void ReleaseTexture(SDL_Texture* texture);

    // The pixel of the current output at (x, y) from the top-left. In window mode read it between
    // Draw() and Present(). Out of range: transparent black.
    Color32 ReadPixel(int x, int y) const;
    // The whole current output as a picture (same timing rule as ReadPixel); nullptr when SDL cannot
    // read it back.
    std::shared_ptr<Image> Capture() const;
    // Draws a frame and writes it as a PNG file. False (logged) when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path);

    // Stops or starts drawing at the Runtime's Render stage.
    void AttachToRuntime(Runtime& runtime);
    void DetachFromRuntime();

private:
    void OpenWindow(const DisplayOptions& options);
    void OpenHeadless(const DisplayOptions& options);
    SDL_Surface* ReadBack() const;
    void Record(DrawList& list);
    void Play(const DrawList& list);
    void FinishFrame();
    // Shows the played frame whole; true when the back buffer still holds it.
    bool ShowWhole();
    static int WatchEvent(void* display, SDL_Event* event);

    bool headless_ = false;
    bool accelerated_ = false;
    bool videoStarted_ = false;
    std::uint64_t serial_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    Runtime* runtime_ = nullptr;
    int hookId_ = 0;
    // The frame being recorded, the one last played onto the output, and the one on the screen.
    std::unique_ptr<DrawList> frame_, drawn_, shown_;
    bool drawnValid_ = false, shownValid_ = false;
    bool framePending_ = false;  // recorded and not yet played (or left alone)
    std::atomic<bool> spoilt_{false};  // the window's picture may no longer be the shown frame
    std::unique_ptr<RegionPresenter> presenter_;  // window mode, when it can show parts of its picture
    bool backHoldsShown_ = false;  // the back buffer holds the frame on the screen (presenter_ only)
    PixelSize presentedSize_;      // the output's size at the last swap
    std::vector<SDL_Texture*> releasedTextures_;
    FrameCounts frames_;
};

}  // namespace Engine
