/*
 * Opens an SDL window or an offscreen surface and puts frames on it. A frame is recorded into a
 * draw list, compared with the list on the screen, and then skipped, played whole or played only
 * in the regions that changed. Three lists trade places, and drawnValid_, shownValid_ and
 * backHoldsShown_ say which of them still describe a real picture. File-level variables hold the
 * one open display and its serial. The runtime's hook goes through RenderFrame; Draw followed by
 * Present is the manual path, and both begin with Record.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/region_presenter.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sdl_libraries.h"

namespace Engine {
namespace {

Display* current = nullptr;
std::uint64_t liveSerial = 0;  // serial of the open display, 0 when none
// Not reset when a display closes, so an old serial can't match a later display: once a second one
// is open, liveSerial is 2 and IsLive(1) is false.
std::uint64_t lastSerial = 0;

// The hint is added only when DISPLAY and WAYLAND_DISPLAY are both unset or empty; with either
// set, the given reason stands alone.
std::string NoDisplayMessage(const std::string& reason) {
    std::string m = "Cannot open a window: " + reason + ".";
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))
        m += " No display is available (DISPLAY is not set): run on a desktop session or under xvfb-run.";
    return m;
}

}  // namespace

// The globals are set only after opening succeeds, so a failed open leaves Current() and IsLive()
// as they were. The destructor doesn't run when a constructor throws, which is why OpenHeadless
// and OpenWindow release what they made before throwing DisplayError.
Display::Display(DisplayOptions options)
    : frame_(std::make_unique<DrawList>()), drawn_(std::make_unique<DrawList>()), shown_(std::make_unique<DrawList>()) {
    if (current != nullptr) throw DisplayError("A display is already open");
    if (options.width <= 0 || options.height <= 0) throw DisplayError("The display size must be positive");
    headless_ = options.headless;
    if (headless_)
        OpenHeadless(options);
    else
        OpenWindow(options);
    serial_ = ++lastSerial;
    liveSerial = serial_;
    current = this;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL keeps this raw pointer until the destructor removes the watch. Headless mode has no
    // window whose events could spoil the picture.
    if (window_ != nullptr) SDL_AddEventWatch(&Display::WatchEvent, this);
    if (options.attachToRuntime && Runtime::HasCurrent()) AttachToRuntime(Runtime::Current());
}

void Display::OpenHeadless(const DisplayOptions& options) {
    // The software renderer draws straight into this surface without owning it, so the surface has
    // to outlive the renderer.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) throw DisplayError(std::string("Cannot create the offscreen picture: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        // Copied before the cleanup, because later SDL calls may replace the error text.
        std::string reason = SDL_GetError();
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        throw DisplayError("Cannot create the offscreen renderer: " + reason);
    }
}

// Each failure undoes the earlier steps in reverse order and clears their members, then throws.
void Display::OpenWindow(const DisplayOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(NoDisplayMessage(SDL_GetError()));
    // SDL counts subsystem starts, so a successful init owes exactly one quit; this flag records
    // the debt for the destructor.
    videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing ("offscreen", "dummy"): a window
    // there would run unseen, so take them only when SDL_VIDEODRIVER asks for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        const char* requested = std::getenv("SDL_VIDEODRIVER");
        // A substring test, because the variable may hold a list: "x11,dummy" contains "dummy", so
        // ending up on that driver counts as asked for.
        if (requested == nullptr || std::strstr(requested, driver) == nullptr) {
            std::string name = driver;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoStarted_ = false;
            if (SDL_WasInit(0) == 0) SDL_Quit();
            throw DisplayError(NoDisplayMessage("SDL found no screen to show it on (only its invisible \"" + name +
                                                "\" driver)"));
        }
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_ == nullptr) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        throw DisplayError(NoDisplayMessage(reason));
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        Log::Info(std::string("No hardware renderer (") + SDL_GetError() + "); drawing with the software renderer");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        throw DisplayError("Cannot create a renderer for the window: " + reason);
    }
    // Ask the renderer itself: SDL_RENDER_DRIVER may have chosen another driver than the one asked for.
    SDL_RendererInfo info{};
    accelerated_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // With a null presenter ShowWhole returns false, so backHoldsShown_ stays false and
    // RenderFrame draws each changed frame whole.
    if (options.drawChangesOnly) presenter_ = RegionPresenter::For(window_, renderer_);
    Log::Info("Display: " + RendererName() + " renderer, " + std::to_string(OutputSize().width) + "x" +
              std::to_string(OutputSize().height) + " pixels");
}

// The hook and the event watch go first, so neither can call into a half-destroyed display. The
// renderer goes before the surface or window it draws to, and the video subsystem last.
Display::~Display() {
    DetachFromRuntime();
    if (window_ != nullptr) SDL_DelEventWatch(&Display::WatchEvent, this);
    // No check is needed: the constructor refuses a second display, so current can only be this
    // one.
    current = nullptr;
    liveSerial = 0;
    presenter_.reset();
    // Destroying the renderer frees every texture made for it.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL keeps some process-wide state (its D-Bus connection) until SDL_Quit; release it when
        // nothing else of SDL is running.
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

Display* Display::Current() { return current; }

// Zero is refused by itself because liveSerial is 0 while nothing is open, and 0 == 0 would read
// as live.
bool Display::IsLive(std::uint64_t serial) { return serial != 0 && serial == liveSerial; }

std::string Display::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

PixelSize Display::OutputSize() const {
    PixelSize s;
    if (SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) != 0) {
        if (surface_ != nullptr) return {surface_->w, surface_->h};
    }
    return s;
}

PixelSize Display::WindowSize() const {
    if (window_ == nullptr) return OutputSize();
    PixelSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// Scales points to pixels and turns y over. With a 540 x 960 window and a 1080 x 1920 output both
// scales are 2: the top point (10, 959) gives (20, 0), and y = 0 at the bottom gives 1918.
Vec2 Display::WindowToOutput(Vec2 p) const {
    PixelSize w = WindowSize();
    PixelSize o = OutputSize();
    if (w.width <= 0 || w.height <= 0) return p;
    float sx = static_cast<float>(o.width) / static_cast<float>(w.width);
    float sy = static_cast<float>(o.height) / static_cast<float>(w.height);
    // Window points with y up run 0..height-1 from the bottom.
    return {p.x * sx, (static_cast<float>(w.height) - 1.0f - p.y) * sy};
}

// SDL may call a watch from whichever thread adds the event, so this does no drawing and only sets
// the atomic flag that RenderFrame reads. SDL ignores the return value of a watch.
int Display::WatchEvent(void* self, SDL_Event* event) {
    auto* display = static_cast<Display*>(self);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            if (event->window.windowID != SDL_GetWindowID(display->window_)) break;
            switch (event->window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    display->spoilt_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            display->spoilt_ = true;
            break;
        default:
            break;
    }
    return 0;
}

// Records the world seen through the main camera, then the screen renderers, then the overlays, so
// later parts cover earlier ones. Without a camera the world is left out and the background is
// black, but the screen part still runs.
void Display::Record(DrawList& list) {
    // Set before any renderer runs: a texture released during recording may already be named by a
    // command, so ReleaseTexture has to hold it back.
    framePending_ = true;
    PixelSize output = OutputSize();
    Camera* camera = Camera::Main();
    Color32 bg = ToColor32(camera != nullptr ? camera->BackgroundColor() : Color::Black());
    list.Begin(output.width, output.height, SDL_Color{bg.r, bg.g, bg.b, 255});
    if (camera != nullptr) {
        RenderContext world(renderer_, list, serial_, output, camera);
        for (Engine::Renderer* r : Engine::Renderer::InDrawingOrder(false)) {
            // Caught for each renderer, so one that throws doesn't stop the others from drawing.
            try {
                r->Render(world);
            } catch (const std::exception& e) {
                Log::Error(std::string("A renderer failed to draw: ") + e.what());
            }
        }
    }
    RenderContext screen(renderer_, list, serial_, output, nullptr);
    for (Engine::Renderer* r : Engine::Renderer::InDrawingOrder(true)) {
        try {
            r->Render(screen);
        } catch (const std::exception& e) {
            Log::Error(std::string("A renderer failed to draw: ") + e.what());
        }
    }
    ScreenOverlay::DrawAll(screen);
}

void Display::Play(const DrawList& list) {
    // Recording may have left a texture as the render target; the frame must land on the output.
    SDL_SetRenderTarget(renderer_, nullptr);
    list.Play(renderer_);
    FinishFrame();
}

// Ends what Record began. Each path after Record has to come here, even when the frame is skipped,
// or ReleaseTexture would go on queueing textures without freeing them.
void Display::FinishFrame() {
    framePending_ = false;
    for (SDL_Texture* texture : releasedTextures_) SDL_DestroyTexture(texture);
    releasedTextures_.clear();
}

void Display::ReleaseTexture(SDL_Texture* texture) {
    if (framePending_)
        releasedTextures_.push_back(texture);
    else
        SDL_DestroyTexture(texture);
}

void Display::Draw() {
    Record(*frame_);
    Play(*frame_);
    // drawn_ now describes the output, and frame_ takes the older list, which the next Record
    // empties. shown_ stays untouched in window mode until Present.
    std::swap(frame_, drawn_);
    drawnValid_ = true;
    // The back buffer now holds this frame and not the one on the screen, so a partial update
    // can't build on it.
    backHoldsShown_ = false;
    if (headless_) {
        // The offscreen picture is what is shown.
        *shown_ = *drawn_;
        shownValid_ = true;
    }
}

// presentedSize_ starts at 0 x 0, so the first frame is swapped in and returns false. The next
// whole frame at that size can go through the presenter and keep the back buffer, and only after
// that can a frame be partial.
bool Display::ShowWhole() {
    const PixelSize size = OutputSize();
    // The first frame and the first at a new size are swapped in: the driver sizes the window's buffers
    // with a swap, and a copy from buffers of the old size would be refused. So is a refused copy.
    if (presenter_ != nullptr && size == presentedSize_ && presenter_->PresentWhole()) return true;
    SDL_RenderPresent(renderer_);
    // A window that changed size: the driver may size its buffers only with this swap, the frame having
    // been drawn into the old ones (Mesa's llvmpipe does), so the next frame is drawn whole again.
    if (!headless_ && presentedSize_.width > 0 && size != presentedSize_) spoilt_ = true;
    presentedSize_ = size;
    return false;
}

void Display::Present() {
    const bool held = ShowWhole();
    if (headless_) return;  // the offscreen picture is already what is shown
    // A swap leaves the back buffer undefined; a presenter leaves it holding the frame it showed.
    if (drawnValid_) std::swap(shown_, drawn_);
    // Calling Present twice without a Draw between makes this false: no list is known to describe
    // the screen any more, so the next RenderFrame draws whole.
    shownValid_ = drawnValid_;
    backHoldsShown_ = held && drawnValid_;
    drawnValid_ = false;
}

void Display::RenderFrame() {
    Record(*frame_);
    // Read and cleared in one step, so an event that arrives while this frame is drawn sets the
    // flag again and the next frame is drawn whole.
    const bool spoilt = spoilt_.exchange(false);
    if (!spoilt && shownValid_ && *frame_ == *shown_) {
        FinishFrame();
        ++frames_.skipped;
        return;
    }
    FrameDamage damage;
    // A partial frame needs an unspoilt window, a list that describes the screen, and a back
    // buffer still holding that picture. Between's answer replaces this one, so the flag is tested
    // again below.
    damage.whole = spoilt || !shownValid_ || !backHoldsShown_;
    if (!damage.whole) damage = FrameDamage::Between(*shown_, *frame_);
    bool held = false;
    if (damage.whole) {
        Play(*frame_);
        held = ShowWhole();
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        frame_->PlayRegions(renderer_, damage.regions);
        FinishFrame();
        // presenter_ can't be null here: backHoldsShown_ becomes true only after the presenter has
        // shown a frame.
        held = presenter_->Present(damage.regions);
        // Refused: the window may show part of it; the next frame is drawn whole and swapped in.
        if (!held) spoilt_ = true;
        ++frames_.partial;
    }
    // The list just shown becomes the one to compare with, and the old one is reused for
    // recording. drawn_ no longer matches the output, so it is marked invalid.
    std::swap(shown_, frame_);
    shownValid_ = true;
    drawnValid_ = false;
    backHoldsShown_ = held;
    ++frames_.drawn;
}

// The caller owns the surface returned. On null, SDL_GetError still has the reason, which
// SaveScreenshot logs.
SDL_Surface* Display::ReadBack() const {
    PixelSize s = OutputSize();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

Color32 Display::ReadPixel(int x, int y) const {
    PixelSize s = OutputSize();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    Uint32 value = 0;
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &value, 4) != 0) return {0, 0, 0, 0};
    // ARGB8888 is a packed 32-bit value with alpha on top: 0xFF336699 gives r 0x33, g 0x66, b 0x99
    // and a 0xFF. Shifts work on either byte order.
    return {static_cast<std::uint8_t>((value >> 16) & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 24) & 0xFF)};
}

std::shared_ptr<Image> Display::Capture() const {
    SDL_Surface* shot = ReadBack();
    return shot != nullptr ? Image::FromSurface(shot, "capture") : nullptr;
}

bool Display::SaveScreenshot(const std::filesystem::path& path) {
    // A fresh frame is needed because the back buffer is undefined after a swap. It isn't
    // presented, so the window goes on showing shown_.
    Draw();
    SDL_Surface* shot = ReadBack();
    if (shot == nullptr) {
        Log::Error("Cannot read the frame back for a screenshot: " + std::string(SDL_GetError()));
        return false;
    }
    SdlLibraries::EnsureImage();
    int rc = IMG_SavePNG(shot, path.string().c_str());
    SDL_FreeSurface(shot);
    if (rc != 0) {
        Log::Error("Cannot write the screenshot " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void Display::AttachToRuntime(Runtime& runtime) {
    // Keeps one hook at most per display. The hook captures this, so it has to be gone before the
    // display is.
    DetachFromRuntime();
    runtime_ = &runtime;
    hookId_ = runtime.AddFrameHook(FrameStage::Render, [this](float) { RenderFrame(); });
}

void Display::DetachFromRuntime() {
    // The hook belongs to the runtime it was added to; a later runtime does not know its id.
    if (runtime_ != nullptr && Runtime::HasCurrent() && &Runtime::Current() == runtime_)
        runtime_->RemoveFrameHook(hookId_);
    runtime_ = nullptr;
    hookId_ = 0;
}

}  // namespace Engine
