/*
 * Stands in for the device: the framework's calls come in through Call, which looks the tag up in
 * the router and returns the route's text, and messages go back through Send, directly or from the
 * worker by way of SendLater. The calls and the messages sent are recorded in log_. mutex_ guards
 * the settings, the activity, the callbacks and the plugin names, and is released before a route,
 * a callback or one of the activity's functions runs, since these may call the host again.
 */
#include "engine/host/simulated_native_host.h"

#include <exception>
#include <utility>

#include "engine/host/ad_network_routes.h"
#include "engine/host/platform_routes.h"
#include "engine/log/log.h"

namespace Engine {

SimulatedNativeHost::SimulatedNativeHost(SimulatedHostSettings settings) : settings_(std::move(settings)) {
    AddPlatformRoutes(router_);
    // The ads' messages go through the worker even without a delay, so they reach the framework
    // from the worker's thread and not from inside the call that caused them. worker_ is already
    // constructed when this body runs.
    ads_ = std::make_shared<SimulatedAds>(settings_.ads, [this](std::string tag, std::string message) {
        SendLater(std::move(tag), std::move(message), std::chrono::milliseconds(0));
    });
    // The routes are given the ads by reference, so ads_ has to exist first.
    AddAdNetworkRoutes(router_, *ads_);
    // ViewArea reads the activity at each call, so an activity set after construction is picked
    // up.
    overlay_ = std::make_unique<AdOverlay>(ads_, [this] { return ReportedViewSize(*this); }, [this] { return ViewArea(); });
    if (const auto demo = settings_.demoAd) {
        constexpr std::int64_t kDemoDelayMs = 1000;
        // A plain pointer, because a shared_ptr kept in the ads' own pending work would make them
        // own themselves.
        ads_->After(kDemoDelayMs, [ads = ads_.get(), demo] { ads->ShowDemo(demo->first, demo->second); });
    }
}

SimulatedNativeHost::~SimulatedNativeHost() = default;

void SimulatedNativeHost::SetActivity(NativeActivity activity) {
    log_.Add({HostMessageKind::SetActivity, {}, {}, {}});
    std::lock_guard lock(mutex_);
    activity_ = std::move(activity);
}

void SimulatedNativeHost::InitializePlugins(const std::string& version) {
    log_.Add({HostMessageKind::InitializePlugins, {}, version, {}});
    std::lock_guard lock(mutex_);
    version_ = version;
}

void SimulatedNativeHost::AddPlugin(const std::string& name) {
    log_.Add({HostMessageKind::AddPlugin, name, {}, {}});
    bool added = false;
    {
        std::lock_guard lock(mutex_);
        // insert tells whether the name was new; a name added twice is still held once, so one
        // RemovePlugin takes it out.
        added = plugins_.insert(name).second;
    }
    if (!added) Log::Warning("Simulated native host: the plugin \"" + name + "\" was already added");
}

void SimulatedNativeHost::RemovePlugin(const std::string& name) {
    log_.Add({HostMessageKind::RemovePlugin, name, {}, {}});
    bool removed = false;
    {
        std::lock_guard lock(mutex_);
        removed = plugins_.erase(name) > 0;
    }
    if (!removed) Log::Warning("Simulated native host: the plugin \"" + name + "\" was not added");
}

void SimulatedNativeHost::InitializeMessageBridge(NativeMessageCallback callback) {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
}

void SimulatedNativeHost::InitializeThread(NativeThreadCallback callback) {
    std::lock_guard lock(mutex_);
    threadCallback_ = std::move(callback);
}

// Runs the route on the caller's thread. mutex_ is not held meanwhile: a route gets this host as
// its context, and Settings, Send or ViewSize would deadlock on a mutex that is already locked.
std::string SimulatedNativeHost::Call(const std::string& tag, const std::string& message) {
    // Recorded before the route runs, so that what the route sends comes after the call in the record.
    const std::size_t entry = log_.Add({HostMessageKind::Call, tag, message, {}});
    std::string reply;
    if (const HostRoute* route = router_.Find(tag)) {
        try {
            reply = (*route)(*this, HostCall{tag, message});
        } catch (const std::exception& e) {
            // A real host answers every call with a text; a broken route is the host's own fault.
            Log::Error("Simulated native host: the route of \"" + tag + "\" failed: " + e.what());
            reply.clear();
        }
    } else {
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            // True only for the tag's first insertion, which limits the warning to one per tag.
            first = unroutedLogged_.insert(tag).second;
        }
        if (first) Log::Warning("Simulated native host: no route for \"" + tag + "\"; answering \"\"");
    }
    // Completes the record made above; an unrouted or failed call gets its empty reply noted as
    // well.
    log_.SetReply(entry, reply);
    return reply;
}

// A copy, so the caller can go on reading while another thread replaces the settings.
SimulatedHostSettings SimulatedNativeHost::Settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void SimulatedNativeHost::SetSettings(SimulatedHostSettings settings) {
    // Must come before the move below, which empties the parameter.
    ads_->SetSettings(settings.ads);
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

// Asks the activity alone; the viewSize setting plays no part here. The function is copied under
// the lock and called outside it, so it may use the host, and a SetActivity in the meantime cannot
// destroy it while it runs.
std::optional<PixelSize> SimulatedNativeHost::ViewSize() const {
    std::function<std::optional<PixelSize>()> viewSize;
    {
        std::lock_guard lock(mutex_);
        viewSize = activity_.viewSize;
    }
    return viewSize ? viewSize() : std::nullopt;
}

std::optional<Rect> SimulatedNativeHost::ViewArea() const {
    std::function<std::optional<Rect>()> viewArea;
    {
        std::lock_guard lock(mutex_);
        viewArea = activity_.viewArea;
    }
    return viewArea ? viewArea() : std::nullopt;
}

void SimulatedNativeHost::Send(const std::string& tag, const std::string& message) {
    NativeMessageCallback callback;
    {
        std::lock_guard lock(mutex_);
        callback = callback_;
    }
    // Recorded before the callback is checked, so a lost message still appears in the record.
    log_.Add({HostMessageKind::Callback, tag, message, {}});
    if (!callback) {
        Log::Warning("Simulated native host: no message callback yet; \"" + tag + "\" is lost");
        return;
    }
    callback(tag, message);
}

// The task owns its strings, as the caller's are gone by the time it runs. The callback is looked
// up when the delay is over, so one registered in the meantime still gets the message.
void SimulatedNativeHost::SendLater(std::string tag, std::string message, std::chrono::milliseconds delay) {
    worker_.Post(delay, [this, tag = std::move(tag), message = std::move(message)] { Send(tag, message); });
}

// The names come out sorted, not in the order they were added.
std::vector<std::string> SimulatedNativeHost::Plugins() const {
    std::lock_guard lock(mutex_);
    return {plugins_.begin(), plugins_.end()};
}

std::optional<std::string> SimulatedNativeHost::FrameworkVersion() const {
    std::lock_guard lock(mutex_);
    return version_;
}

std::optional<NativeThreadCallback> SimulatedNativeHost::ThreadCallback() const {
    std::lock_guard lock(mutex_);
    return threadCallback_;
}

}  // namespace Engine
