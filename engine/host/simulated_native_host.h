#pragma once
// The native host of this build: it answers the framework's bridge calls from a table of routes
// (platform_routes.h, and the ad networks' in ad_network_routes.h), sends asynchronous answers from its
// own worker thread, and records every message (host_message_log.h). Its simulated ads
// (simulated_ads.h) show on the open display above everything else (ad_overlay.h).
//
// A call whose tag has no route is answered with "" and logged once per tag. Plugins added and removed
// are only recorded; a network's simulation brings its own routes.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/ad_overlay.h"
#include "engine/host/host_message_log.h"
#include "engine/host/host_router.h"
#include "engine/host/host_worker.h"
#include "engine/host/native_host.h"
#include "engine/host/simulated_ads.h"
#include "engine/host/simulated_host_settings.h"

namespace Engine {

class SimulatedNativeHost final : public INativeHost, public HostContext {
public:
    explicit SimulatedNativeHost(SimulatedHostSettings settings = {});
    ~SimulatedNativeHost() override;

    // INativeHost (main thread).
    void SetActivity(NativeActivity activity) override;
    void InitializePlugins(const std::string& version) override;
    void AddPlugin(const std::string& name) override;
    void RemovePlugin(const std::string& name) override;
    void InitializeMessageBridge(NativeMessageCallback callback) override;
    std::string Call(const std::string& tag, const std::string& message) override;
    void InitializeThread(NativeThreadCallback callback) override;

    // HostContext (Settings and Send from any thread, ViewSize on the main thread).
    SimulatedHostSettings Settings() const override;
    std::optional<PixelSize> ViewSize() const override;
    void Send(const std::string& tag, const std::string& message) override;
    void SendLater(std::string tag, std::string message, std::chrono::milliseconds delay) override;

    // Where the app's view lies on the output (the activity's view area; nullopt: the whole output).
    // Main thread.
    std::optional<Rect> ViewArea() const;
    // Also replaces the ad settings (outcomes already drawn keep theirs).
    void SetSettings(SimulatedHostSettings settings);
    // The ad networks' model and what it puts on the screen (main thread).
    SimulatedAds& Ads() { return *ads_; }
    AdOverlay& Overlay() { return *overlay_; }
    // Add routes before the framework starts calling.
    HostRouter& Router() { return router_; }
    const HostMessageLog& Messages() const { return log_; }
    HostMessageLog& Messages() { return log_; }  // SetCapacity (the record is bounded by default)
    std::vector<std::string> Plugins() const;
    std::optional<std::string> FrameworkVersion() const;
    // The framework's main-thread entry points, once it has handed them over.
    std::optional<NativeThreadCallback> ThreadCallback() const;
    // Blocks until every answer the worker owes has been sent. Not from the worker.
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    mutable std::mutex mutex_;
    SimulatedHostSettings settings_;
    NativeActivity activity_;
    NativeMessageCallback callback_;
    std::optional<NativeThreadCallback> threadCallback_;
    std::optional<std::string> version_;
    std::set<std::string> plugins_;
    std::set<std::string> unroutedLogged_;
    HostRouter router_;
    HostMessageLog log_;
    std::shared_ptr<SimulatedAds> ads_;
    std::unique_ptr<AdOverlay> overlay_;
    HostWorker worker_;  // last: destroyed (joined) first, while everything it may touch still exists
};

}  // namespace Engine
