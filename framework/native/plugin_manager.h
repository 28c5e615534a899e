#pragma once
// The framework's start-up on the native side and the registry of native plugins.
//
// InitializePlugins() is the first thing the game's start-up does, on the main thread, with a live
// engine Runtime:
//   PluginManager::InitializePlugins();                    // the process's native host
//   PluginManager::InitializePlugins(scriptedHost);        // a given host (tests)
//
// A native plugin interface names its native plugin and its factory:
//   class IAdMob : public Ovra::IPlugin {
//   public:
//       static constexpr std::string_view PluginName = "AdMob";
//       static std::shared_ptr<IAdMob> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
//                                             std::shared_ptr<Internal::ILogger> logger,
//                                             PluginDestroyer destroyer);
//       ...
//   };
//   auto admob = PluginManager::CreatePlugin<IAdMob>();   // made once, then the same object
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/host/native_host.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra::Internal {

template <class T>
concept NativePlugin =
    std::derived_from<T, IPlugin> &&
    requires(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger, PluginDestroyer destroyer) {
        { T::PluginName } -> std::convertible_to<std::string_view>;
        { T::Create(bridge, logger, destroyer) } -> std::convertible_to<std::shared_ptr<T>>;
    };

class PluginManager {
public:
    static constexpr std::string_view FrameworkVersion = "2.10.3";
    static constexpr std::string_view LoggerTag = "ovrakit";

    // 1. the logger "ovrakit"; 2. the host gets the app and the framework version; 3. the library
    // thread and its dispatcher (Thread::Initialize, with the host's thread helper); 4. the message
    // bridge, whose callback the host may use from then on; 5. Platform::Initialize(bridge).
    // A second call does nothing.
    static void InitializePlugins();
    static void InitializePlugins(std::shared_ptr<Engine::INativeHost> host);
    static bool IsInitialized();

    // The plugin for T: made on first use (the host adds the native plugin T::PluginName first), then
    // the same object until its destroyer runs. Throws std::logic_error before InitializePlugins.
    template <NativePlugin T>
    static std::shared_ptr<T> CreatePlugin() {
        const std::string name(T::PluginName);
        auto plugin = CreatePlugin(typeid(T), name, [](std::shared_ptr<IMessageBridge> bridge,
                                                       std::shared_ptr<ILogger> logger, PluginDestroyer destroyer) {
            return std::static_pointer_cast<IPlugin>(T::Create(std::move(bridge), std::move(logger), std::move(destroyer)));
        });
        return std::static_pointer_cast<T>(plugin);
    }

    // Throw std::logic_error before InitializePlugins.
    static std::shared_ptr<IMessageBridge> Bridge();
    static std::shared_ptr<ILogger> GetLogger();

    // The framework's end, on the main thread, in this order: the plugins, the platform queries' hold
    // on the bridge, the bridge, which is closed (its pending requests are abandoned: the coroutines
    // awaiting them are destroyed now, while everything they may touch still exists), the logger and
    // the host; then the
    // task scheduler drops its queued work, timers and frame waiters (TaskScheduler::Reset).
    // Messages the host still sends afterwards are dropped. InitializePlugins arranges for this to run
    // at process exit ahead of the static objects it depends on; calling it earlier is allowed, and a
    // second call does nothing. Not from other threads (then it does nothing).
    static void Shutdown();
    // Work for the framework's end: run by every Shutdown, right after the plugins are let go and while
    // the bridge and the logger still exist, in the order given (the shared ad displayer lets a show
    // that never closed go). Kept for the whole process, past ResetForTests.
    static void AtShutdown(std::function<void()> work);

    // Forgets the plugins, the bridge, the logger and the host (tests). Thread and Platform keep
    // theirs; reset them separately.
    static void ResetForTests();

private:
    using Factory = std::function<std::shared_ptr<IPlugin>(std::shared_ptr<IMessageBridge>, std::shared_ptr<ILogger>,
                                                           PluginDestroyer)>;
    static std::shared_ptr<IPlugin> CreatePlugin(std::type_index type, const std::string& name, const Factory& factory);
};

}  // namespace Ovra::Internal
