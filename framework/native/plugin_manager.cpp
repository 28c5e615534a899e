#include "framework/native/plugin_manager.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/tasks/task_scheduler.h"
#include "framework/native/native_thread_adapter.h"
#include "framework/native/platform.h"
#include "framework/native/plugin_manager_impl.h"
#include "framework/thread.h"

namespace Ovra::Internal {
namespace {

struct Entry {
    std::shared_ptr<IPlugin> plugin;
    std::uint64_t generation = 0;
};

// Main thread only.
struct ManagerState {
    std::unique_ptr<IPluginManagerImpl> impl;
    std::shared_ptr<Logger> logger;
    std::shared_ptr<MessageBridge> bridge;
    std::map<std::type_index, Entry> plugins;
    std::uint64_t nextGeneration = 1;
    std::vector<std::function<void()>> atShutdown;
};

ManagerState& state() {
    static ManagerState s;
    return s;
}

void RequireInitialized(const char* operation) {
    if (!state().bridge) {
        throw std::logic_error(std::string("PluginManager::") + operation +
                               " was called before PluginManager::InitializePlugins");
    }
}

void ShutdownAtExit() {
    try {
        PluginManager::Shutdown();
    } catch (...) {
        // Nothing may escape at exit.
    }
}

// Static objects are destroyed in the reverse order of their making, and a function given to atexit
// runs before every static object made before it was registered. So the statics the shutdown touches
// are made first (the log, the scheduler, the platform's and this registry's state) and the shutdown
// is registered after them: at exit it runs while they all still exist.
void RegisterShutdownAtExit() {
    static const bool registered = [] {
        (void)Engine::Log::Logger();
        (void)Engine::TaskScheduler::Current();
        (void)Platform::IsInitialized();
        (void)state();
        return std::atexit(&ShutdownAtExit) == 0;
    }();
    (void)registered;
}

}  // namespace

void PluginManager::InitializePlugins() { InitializePlugins(Engine::CurrentNativeHost()); }

void PluginManager::InitializePlugins(std::shared_ptr<Engine::INativeHost> host) {
    auto& s = state();
    if (s.bridge) return;
    if (!host) throw std::invalid_argument("PluginManager::InitializePlugins needs a native host");
    auto logger = std::make_shared<Logger>(std::string(LoggerTag));
    auto impl = std::make_unique<PluginManagerImplNative>(host);
    impl->InitializePlugins(std::string(FrameworkVersion));
    // The dispatcher exists before the bridge registers its callback, so the first message the host
    // sends, from any thread, already has a main thread to go to.
    Thread::SetNativeThreadHost(std::make_shared<NativeThreadAdapter>(host));
    Thread::Initialize();
    auto bridge = std::make_shared<MessageBridge>(host);
    s.logger = std::move(logger);
    s.impl = std::move(impl);
    s.bridge = bridge;
    Platform::Initialize(std::move(bridge));
    RegisterShutdownAtExit();
}

bool PluginManager::IsInitialized() { return state().bridge != nullptr; }

std::shared_ptr<IPlugin> PluginManager::CreatePlugin(std::type_index type, const std::string& name,
                                                     const Factory& factory) {
    RequireInitialized("CreatePlugin");
    auto& s = state();
    if (const auto it = s.plugins.find(type); it != s.plugins.end()) return it->second.plugin;

    const std::uint64_t generation = s.nextGeneration++;
    // Ends this plugin only: a destroyer kept past its plugin's end must not remove a newer one.
    PluginDestroyer destroyer = [type, name, generation] {
        auto& current = state();
        const auto it = current.plugins.find(type);
        if (it == current.plugins.end() || it->second.generation != generation) return;
        current.plugins.erase(it);
        if (current.impl) current.impl->RemovePlugin(name);
    };
    s.impl->AddPlugin(name);
    std::shared_ptr<IPlugin> plugin;
    try {
        plugin = factory(s.bridge, s.logger, std::move(destroyer));
        if (!plugin) throw std::runtime_error("PluginManager: the factory of \"" + name + "\" made no plugin");
    } catch (...) {
        // Keep the native side in step: no managed plugin, no native one.
        s.impl->RemovePlugin(name);
        throw;
    }
    s.plugins[type] = Entry{plugin, generation};
    return plugin;
}

std::shared_ptr<IMessageBridge> PluginManager::Bridge() {
    RequireInitialized("Bridge");
    return state().bridge;
}

std::shared_ptr<ILogger> PluginManager::GetLogger() {
    RequireInitialized("GetLogger");
    return state().logger;
}

void PluginManager::Shutdown() {
    auto& scheduler = Engine::TaskScheduler::Current();
    if (!scheduler.IsMainThread()) return;
    auto& s = state();
    // Taken out first so that nothing run by the teardown finds a half-ended registry.
    auto plugins = std::exchange(s.plugins, {});
    auto bridge = std::exchange(s.bridge, nullptr);
    auto logger = std::exchange(s.logger, nullptr);
    auto impl = std::exchange(s.impl, nullptr);
    plugins.clear();
    for (const auto& work : std::vector<std::function<void()>>(s.atShutdown)) {
        try {
            work();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("PluginManager: a shutdown step failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("PluginManager: a shutdown step failed");
        }
    }
    if (bridge) {
        // Only the platform queries made with this bridge; a platform set up otherwise stays.
        Platform::ReleaseBridge(bridge);
        // Closed rather than only let go: plugins and services held elsewhere may keep the object.
        bridge->Close();
        bridge.reset();
    }
    logger.reset();
    impl.reset();
    scheduler.Reset();
}

void PluginManager::AtShutdown(std::function<void()> work) {
    if (work) state().atShutdown.push_back(std::move(work));
}

void PluginManager::ResetForTests() {
    auto& s = state();
    s.plugins.clear();
    s.bridge.reset();
    s.logger.reset();
    s.impl.reset();
}

}  // namespace Ovra::Internal
