#pragma once
// Questions about the device that only the native side can answer, over the message bridge:
// the app's version name and code, the view size in pixels, and whether a host can be reached within
// a time-out. Initialize(bridge) runs at the end of PluginManager::InitializePlugins; the other
// operations throw std::logic_error before it. Main thread only.
#include <memory>
#include <string>
#include <utility>

#include "engine/tasks/task.h"

namespace Ovra {

namespace Internal {
class IMessageBridge;
}

enum class AuthorizationStatus { NotDeterminted = 0, Restricted = 1, Denied = 2, Authorized = 3, Other = 4 };

struct ViewSize {
    int width = 0;
    int height = 0;
    bool operator==(const ViewSize&) const = default;
};

namespace Internal {

class IPlatformImpl {
public:
    virtual ~IPlatformImpl() = default;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetVersionCode() = 0;
    virtual ViewSize GetViewSize() = 0;
    virtual Engine::Task<bool> TestConnection(std::string hostName, float timeOut) = 0;
    virtual Engine::Task<AuthorizationStatus> RequestTrackingAuthorization() = 0;
};

// The platform over the bridge tags "Platform_getVersionName", "Platform_getVersionCode",
// "Platform_getViewSize" (reply {"width", "height"}) and "Platform_testConnection" (asynchronous,
// request {"host_name", "time_out"}, reply "true" when the host answered).
class PlatformImplNative : public IPlatformImpl {
public:
    explicit PlatformImplNative(std::shared_ptr<IMessageBridge> bridge);
    std::string GetVersionName() override;
    std::string GetVersionCode() override;
    ViewSize GetViewSize() override;
    Engine::Task<bool> TestConnection(std::string hostName, float timeOut) override;
    Engine::Task<AuthorizationStatus> RequestTrackingAuthorization() override;

    // A field missing from the reply, or not a whole number in range, reads as 0. Throws
    // std::runtime_error when the reply is not JSON.
    static ViewSize ReadViewSize(const std::string& reply);
    // {"host_name": ..., "time_out": ...} with the time-out as the shortest decimal of the float.
    static std::string WriteTestConnectionRequest(const std::string& hostName, float timeOut);

    bool Uses(const std::shared_ptr<IMessageBridge>& bridge) const { return bridge_ == bridge; }

private:
    std::shared_ptr<IMessageBridge> bridge_;
};

}  // namespace Internal

class Platform {
public:
    // Connection-test time-outs are cut to [0, kMaxTimeOutSeconds]; NaN counts as 0.
    static constexpr float kMaxTimeOutSeconds = 3600.0f;

    static void Initialize(std::shared_ptr<Internal::IMessageBridge> bridge);
    // Replaces the implementation (tests); nullptr forgets it.
    static void SetImpl(std::shared_ptr<Internal::IPlatformImpl> impl);
    static bool IsInitialized();
    // Forgets the implementation made by Initialize(bridge) with this bridge (the framework's
    // shutdown); any other implementation stays.
    static void ReleaseBridge(const std::shared_ptr<Internal::IMessageBridge>& bridge);

    static std::string GetVersionName();
    static std::string GetVersionCode();
    static ViewSize GetViewSize();
    // True when the native side reports the host reachable before the time-out (seconds); false when it
    // reports otherwise or the time-out passes first (the reply's timer wins a tie). A late reply is
    // still taken off its callback tag and dropped.
    static Engine::Task<bool> TestConnection(std::string hostName, float timeOut);
    // Completes at once with Other: there is nothing to ask on this platform.
    static Engine::Task<AuthorizationStatus> RequestTrackingAuthorization();

    static float ClampTimeOut(float timeOut);
};

}  // namespace Ovra
