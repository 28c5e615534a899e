#pragma once
// The simulated host's table of answers: a route per tag (exact) or per tag prefix (the per-ad tags
// "<Prefix>_load_<adId>" and the like). The longest matching prefix wins; an exact route beats every
// prefix. Routes are added while the host is set up, on the main thread, before messages flow.
//
//   router.Add("Platform_getVersionName", [](HostContext&, const HostCall&) { return std::string("1.0.0"); });
//   router.Add("Platform_testConnection", MakeAsyncRoute([](HostContext&, const std::string& message) {
//       return AsyncAnswer{"true", std::chrono::milliseconds(30)};
//   }));
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/simulated_host_settings.h"
#include "engine/render/display.h"

namespace Engine {

struct HostCall {
    std::string tag;
    std::string message;
};

// What a route may use of the host.
class HostContext {
public:
    virtual ~HostContext() = default;
    virtual SimulatedHostSettings Settings() const = 0;
    // The app's view, as the activity reports it (main thread); nullopt without one.
    virtual std::optional<PixelSize> ViewSize() const = 0;
    // Delivers a message to the framework now, on the calling thread.
    virtual void Send(const std::string& tag, const std::string& message) = 0;
    // Delivers a message to the framework from the host's worker thread, after the delay.
    virtual void SendLater(std::string tag, std::string message, std::chrono::milliseconds delay) = 0;
};

// Answers one synchronous call with its reply text.
using HostRoute = std::function<std::string(HostContext& context, const HostCall& call)>;

// The answer of an asynchronous request: the reply text and when it is sent (from the worker).
struct AsyncAnswer {
    std::string reply;
    std::chrono::milliseconds delay{0};
};
using AsyncHandler = std::function<AsyncAnswer(HostContext& context, const std::string& message)>;

// A route for asynchronous requests: it reads the request record, answers the call with "" and sends
// the handler's reply exactly once on the record's callback tag, from the worker. A call that is not a
// request record is logged and gets no answer.
HostRoute MakeAsyncRoute(AsyncHandler handler);

class HostRouter {
public:
    // Replaces an earlier route of the same tag or prefix.
    void Add(std::string tag, HostRoute route);
    void AddPrefix(std::string prefix, HostRoute route);
    // The route for a tag, or nullptr.
    const HostRoute* Find(std::string_view tag) const;

private:
    std::map<std::string, HostRoute, std::less<>> exact_;
    std::map<std::string, HostRoute, std::less<>> prefixes_;
};

}  // namespace Engine
