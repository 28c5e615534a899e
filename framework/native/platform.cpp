/*
 * Answers device queries by sending tagged messages over a bridge, through one replaceable
 * implementation held in a process-wide slot. The public static calls reach it through Impl(),
 * which throws while the slot is empty, so Initialize or SetImpl has to come first. Version and
 * view size queries return the bridge's reply directly, while the connection test races an
 * asynchronous reply against a local timer.
 */
#include "framework/native/platform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/when_any.h"
#include "framework/native/message_bridge.h"
#include "framework/utils.h"

namespace Ovra {
namespace {

constexpr const char* kVersionNameTag = "Platform_getVersionName";
constexpr const char* kVersionCodeTag = "Platform_getVersionCode";
constexpr const char* kViewSizeTag = "Platform_getViewSize";
constexpr const char* kTestConnectionTag = "Platform_testConnection";

// A function-local static is built on first call, so code that must outlive-order itself against
// this slot can force it into being with any call that reaches here.
std::shared_ptr<Internal::IPlatformImpl>& CurrentImpl() {
    static std::shared_ptr<Internal::IPlatformImpl> impl;
    return impl;
}

Internal::IPlatformImpl& Impl() {
    auto& impl = CurrentImpl();
    if (!impl) throw std::logic_error("Ovra::Platform is used before Platform::Initialize (PluginManager::InitializePlugins)");
    return *impl;
}

// The float's own shortest decimal, read as a double: 0.1f is sent as 0.1, not 0.10000000149011612.
double ShortestDouble(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the parse below is bounded by end. If the conversion
    // failed, out keeps the plainly widened float.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    if (error == std::errc()) std::from_chars(buffer, end, out);
    return out;
}

Engine::Task<bool> AnswerFalseAfter(std::int64_t ms) {
    co_await Engine::Delay(ms);
    co_return false;
}

// Holds only the reply's task while it waits (not the bridge, which holds the reply's handler).
Engine::Task<bool> ReplyToBool(Engine::Task<std::string> answer) {
    const std::string reply = co_await answer;
    co_return Utils::ToBool(reply);
}

Engine::Task<bool> RaceConnection(Engine::Task<bool> timer, Engine::Task<bool> request) {
    // The timer comes first, so it wins when both have already finished.
    std::vector<Engine::Task<bool>> racers;
    // Copies go into the list, which WhenAny consumes, so the winner can still be awaited
    // afterwards for its result.
    racers.push_back(timer);
    racers.push_back(request);
    const std::size_t winner = co_await Engine::WhenAny(std::move(racers));
    if (winner == 0) co_return co_await timer;
    // Awaiting the request again yields its answer, or rethrows the failure it ended with.
    co_return co_await request;
}

}  // namespace

namespace Internal {

PlatformImplNative::PlatformImplNative(std::shared_ptr<IMessageBridge> bridge) : bridge_(std::move(bridge)) {
    if (!bridge_) throw std::invalid_argument("Platform needs a message bridge");
}

std::string PlatformImplNative::GetVersionName() { return bridge_->Call(kVersionNameTag, ""); }

std::string PlatformImplNative::GetVersionCode() { return bridge_->Call(kVersionCodeTag, ""); }

ViewSize PlatformImplNative::GetViewSize() { return ReadViewSize(bridge_->Call(kViewSizeTag, "")); }

ViewSize PlatformImplNative::ReadViewSize(const std::string& reply) {
    const std::optional<Engine::Json> json = Engine::ParseJson(reply);
    if (!json) throw std::runtime_error("Platform_getViewSize: the reply is not JSON: " + reply);
    ViewSize size;
    Engine::ReadField(*json, "width", size.width);
    Engine::ReadField(*json, "height", size.height);
    return size;
}

std::string PlatformImplNative::WriteTestConnectionRequest(const std::string& hostName, float timeOut) {
    Engine::Json json = Engine::Json::object();
    json["host_name"] = hostName;
    json["time_out"] = ShortestDouble(timeOut);
    return Engine::DumpJson(json);
}

Engine::Task<bool> PlatformImplNative::TestConnection(std::string hostName, float timeOut) {
    const float clamped = Platform::ClampTimeOut(timeOut);
    // Clamping comes first because casting NaN or an out-of-range double to an integer is
    // undefined. The cast drops fractions: 1.5 s gives 1500 ms, 0.0005 s gives 0, and the 3600 s
    // limit gives 3600000.
    const auto ms = static_cast<std::int64_t>(static_cast<double>(clamped) * 1000.0);
    Engine::Task<bool> timer = AnswerFalseAfter(ms);
    Engine::Task<bool> request;
    try {
        // The request carries the clamped value, so the native side is told the same limit that
        // the timer uses.
        request = ReplyToBool(bridge_->CallAsync(kTestConnectionTag, WriteTestConnectionRequest(hostName, clamped)));
    } catch (...) {
        // A throw while sending becomes a failed task, so callers meet it when they await the
        // result, and only if the timer has not won.
        request = Engine::FromException<bool>(std::current_exception());
    }
    return RaceConnection(std::move(timer), std::move(request));
}

Engine::Task<AuthorizationStatus> PlatformImplNative::RequestTrackingAuthorization() {
    return Engine::FromResult(AuthorizationStatus::Other);
}

}  // namespace Internal

void Platform::Initialize(std::shared_ptr<Internal::IMessageBridge> bridge) {
    // The constructor throws on a null bridge before the assignment happens, so a failed call
    // leaves the previous implementation in place.
    CurrentImpl() = std::make_shared<Internal::PlatformImplNative>(std::move(bridge));
}

void Platform::SetImpl(std::shared_ptr<Internal::IPlatformImpl> impl) { CurrentImpl() = std::move(impl); }

bool Platform::IsInitialized() { return CurrentImpl() != nullptr; }

void Platform::ReleaseBridge(const std::shared_ptr<Internal::IMessageBridge>& bridge) {
    auto& impl = CurrentImpl();
    // The cast gives null both for an empty slot and for an implementation of another type, so
    // neither is touched; a native one is dropped only if it holds this very bridge.
    const auto* native = dynamic_cast<const Internal::PlatformImplNative*>(impl.get());
    if (native != nullptr && native->Uses(bridge)) impl.reset();
}

std::string Platform::GetVersionName() { return Impl().GetVersionName(); }

std::string Platform::GetVersionCode() { return Impl().GetVersionCode(); }

ViewSize Platform::GetViewSize() { return Impl().GetViewSize(); }

Engine::Task<bool> Platform::TestConnection(std::string hostName, float timeOut) {
    return Impl().TestConnection(std::move(hostName), timeOut);
}

Engine::Task<AuthorizationStatus> Platform::RequestTrackingAuthorization() {
    return Impl().RequestTrackingAuthorization();
}

float Platform::ClampTimeOut(float timeOut) {
    // NaN needs its own test: every comparison with it is false, so it would otherwise be returned
    // unchanged. Thus -2 gives 0, 2.5 stays 2.5 and 5000 gives 3600.
    if (std::isnan(timeOut) || timeOut < 0.0f) return 0.0f;
    return timeOut > kMaxTimeOutSeconds ? kMaxTimeOutSeconds : timeOut;
}

}  // namespace Ovra
