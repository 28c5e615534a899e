/*
 * Holds the process's one native host and describes the app's view to it. The host and its mutex
 * share a function-local static, which CurrentNativeHost fills on demand and InstallNativeHost
 * swaps. CurrentNativeActivity hands out functions instead of values, so each query looks at the
 * display as it is at that moment.
 */
#include "engine/host/native_host.h"

#include <mutex>
#include <utility>

#include "engine/host/simulated_native_host.h"
#include "engine/ui/canvas_scaler.h"

namespace Engine {
namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<INativeHost> host;
};

Installed& installed() {
    static Installed state;
    return state;
}

}  // namespace

// The view's pixels are the screens' reference units (see kAppViewSize).
static_assert(static_cast<float>(kAppViewSize.width) == CanvasScaler::kReferenceResolution.x &&
              static_cast<float>(kAppViewSize.height) == CanvasScaler::kReferenceResolution.y);

// Scales the reference rectangle and moves it by the scaler's offset. With a scale of 0.5 the area
// is 540 x 960 output pixels.
Rect AppViewArea(PixelSize output) {
    const CanvasScaler scaler = CanvasScaler::Fit(output);
    const Vec2 size = CanvasScaler::kReferenceResolution * scaler.scale;
    return {scaler.offset.x, scaler.offset.y, size.x, size.y};
}

NativeActivity CurrentNativeActivity() {
    NativeActivity activity;
    activity.viewSize = []() -> std::optional<PixelSize> {
        if (Display::Current() == nullptr) return std::nullopt;
        return kAppViewSize;
    };
    activity.viewArea = []() -> std::optional<Rect> {
        const Display* display = Display::Current();
        if (display == nullptr) return std::nullopt;
        return AppViewArea(display->OutputSize());
    };
    return activity;
}

std::shared_ptr<INativeHost> CurrentNativeHost() {
    auto& state = installed();
    std::lock_guard lock(state.mutex);
    // Made under the lock, so two threads that both come first get the same host. After
    // InstallNativeHost(nullptr) the next call makes a new one.
    if (!state.host) state.host = std::make_shared<SimulatedNativeHost>(SimulatedHostSettings::FromEnvironment());
    return state.host;
}

void InstallNativeHost(std::shared_ptr<INativeHost> host) {
    auto& state = installed();
    std::shared_ptr<INativeHost> previous;
    {
        std::lock_guard lock(state.mutex);
        previous = std::exchange(state.host, std::move(host));
    }
    // `previous` is released here, outside the lock (a host may join its worker when it goes).
}

}  // namespace Engine
