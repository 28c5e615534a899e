#pragma once
// The native plugin host: the platform half of the framework that hosts the ad networks' SDKs and
// answers the framework's bridge messages. On a phone it is three Java classes (the plugin manager,
// the message bridge and the thread helper); here it is this interface, with the same operations.
//
// Threads: the framework calls every operation on the main thread. The host may call the callbacks it
// was given on any of its threads; the framework moves them to the main thread itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/display.h"

namespace Engine {

// What the host is handed of the running app (on a phone: the current activity).
struct NativeActivity {
    // The size of the app's view in view pixels; nullopt when there is no view. Main thread only.
    std::function<std::optional<PixelSize>()> viewSize;
    // Where the view lies on the display's output (output pixels, top-left corner, y down); nullopt:
    // the whole output. Main thread only.
    std::function<std::optional<Rect>()> viewArea;
};

// The app's view on the desktop: the game area, the canvas reference rectangle as the window shows it
// (letterboxed like the screens), counted at the reference resolution whatever the window's size: a
// phone of 1080 x 1920 pixels, whose pixels the screens' canvas maps one reference unit each. So a
// banner height the networks report is also its height in the screens' units, and a banner the game
// placed once stays at its place in the game area when the window is resized, as a phone's view keeps
// its size.
inline constexpr PixelSize kAppViewSize{1080, 1920};
// View pixels per density-independent pixel (dp) of that phone (540 x 960 dp): the networks size their
// banners in dp and report them in view pixels.
inline constexpr int kAppViewDensity = 2;
// The game area on an output of the given size (output pixels, y down).
Rect AppViewArea(PixelSize output);

// The app as it runs now: while a Display is open its view is kAppViewSize over the display's game
// area; no view when no display is open.
NativeActivity CurrentNativeActivity();

// The message bridge's entry into the framework: one message (tag, text) from the native side.
using NativeMessageCallback = std::function<void(const std::string& tag, const std::string& message)>;

// The thread helper's entries into the framework.
struct NativeThreadCallback {
    std::function<void()> runOnMainThread;
    std::function<void(int key)> runOnMainThreadDelayed;
};

class INativeHost {
public:
    virtual ~INativeHost() = default;

    // Plugin manager: the app, then the framework version, once at start-up; a plugin's name before
    // the plugin is first used, and again when it goes away.
    virtual void SetActivity(NativeActivity activity) = 0;
    virtual void InitializePlugins(const std::string& version) = 0;
    virtual void AddPlugin(const std::string& name) = 0;
    virtual void RemovePlugin(const std::string& name) = 0;

    // Message bridge: the callback that delivers messages to the framework (once), and a synchronous
    // call answered at once on the calling thread with a text (possibly empty).
    virtual void InitializeMessageBridge(NativeMessageCallback callback) = 0;
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;

    // Thread helper: the framework's main-thread entry points (once).
    virtual void InitializeThread(NativeThreadCallback callback) = 0;
};

// The process's native host. Until one is installed, the first call installs a SimulatedNativeHost
// with the settings of the environment (simulated_host_settings.h). Thread-safe.
std::shared_ptr<INativeHost> CurrentNativeHost();
// Replaces the process's native host; nullptr goes back to the default of CurrentNativeHost.
void InstallNativeHost(std::shared_ptr<INativeHost> host);

}  // namespace Engine
