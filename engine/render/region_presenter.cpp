#include "engine/render/region_presenter.h"

#include <SDL2/SDL_syswm.h>

#include <cstring>
#include <limits>
#include <string_view>

namespace Engine {

#if defined(SDL_VIDEO_DRIVER_X11)

struct RegionPresenter::Native {
    using CopySubBuffer = void (*)(::Display*, unsigned long, int, int, int, int);
    using ErrorHandler = int (*)(::Display*, XErrorEvent*);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
    using Sync = int (*)(::Display*, int);
    SDL_Renderer* renderer = nullptr;
    ::Display* display = nullptr;
    unsigned long drawable = 0;  // SDL's GL context draws to the X window itself
    CopySubBuffer copy = nullptr;
    // Xlib's, from the library SDL loaded: an X error's default handler ends the process.
    void* xlib = nullptr;
    SetErrorHandler setErrorHandler = nullptr;
    Sync sync = nullptr;
};

namespace {

// The X errors raised while a copy is trapped (main thread only, as is all of SDL's X11 use).
int g_copyErrors = 0;

int CountCopyError(::Display*, XErrorEvent*) {
    ++g_copyErrors;
    return 0;
}

bool HasExtension(std::string_view list, std::string_view name) {
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::unique_ptr<RegionPresenter> RegionPresenter::For(SDL_Window* window, SDL_Renderer* renderer) {
    if (window == nullptr || renderer == nullptr) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    using QueryExtensions = const char* (*)(::Display*, int);
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (query == nullptr) return nullptr;
    const char* extensions = query(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
    if (extensions == nullptr || !HasExtension(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    auto native = std::make_unique<Native>();
    native->copy = reinterpret_cast<Native::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (native->copy == nullptr) return nullptr;
    native->xlib = SDL_LoadObject("libX11.so.6");
    if (native->xlib == nullptr) return nullptr;
    native->setErrorHandler = reinterpret_cast<Native::SetErrorHandler>(SDL_LoadFunction(native->xlib, "XSetErrorHandler"));
    native->sync = reinterpret_cast<Native::Sync>(SDL_LoadFunction(native->xlib, "XSync"));
    if (native->setErrorHandler == nullptr || native->sync == nullptr) {
        SDL_UnloadObject(native->xlib);
        return nullptr;
    }
    native->renderer = renderer;
    native->display = wm.info.x11.display;
    native->drawable = wm.info.x11.window;
    return std::make_unique<RegionPresenter>(std::move(native));
}

bool RegionPresenter::Present(std::span<const SDL_Rect> regions) {
    // The drawing SDL has queued goes to the GL context first (which also makes that context current).
    SDL_RenderFlush(native_->renderer);
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(native_->renderer, &width, &height) != 0) return false;
    const SDL_Rect output{0, 0, width, height};
    // A copy larger than the drawable's buffers (the window grew and the driver has not caught up) is
    // refused with an X error; it is trapped and waited for here.
    g_copyErrors = 0;
    const Native::ErrorHandler previous = native_->setErrorHandler(&CountCopyError);
    for (const SDL_Rect& r : regions) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&r, &output, &shown)) continue;
        // GL counts rows from the bottom.
        native_->copy(native_->display, native_->drawable, shown.x, height - shown.y - shown.h, shown.w, shown.h);
    }
    native_->sync(native_->display, 0);
    native_->setErrorHandler(previous);
    return g_copyErrors == 0;
}

bool RegionPresenter::PresentWhole() {
    const SDL_Rect all{0, 0, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
    return Present(std::span<const SDL_Rect>(&all, 1));
}

#else

struct RegionPresenter::Native {};

std::unique_ptr<RegionPresenter> RegionPresenter::For(SDL_Window*, SDL_Renderer*) { return nullptr; }

bool RegionPresenter::Present(std::span<const SDL_Rect>) { return false; }

bool RegionPresenter::PresentWhole() { return false; }

#endif

RegionPresenter::RegionPresenter(std::unique_ptr<Native> native) : native_(std::move(native)) {}

RegionPresenter::~RegionPresenter() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (native_ != nullptr && native_->xlib != nullptr) SDL_UnloadObject(native_->xlib);
#endif
}

}  // namespace Engine
