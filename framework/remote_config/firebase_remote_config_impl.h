#pragma once
// The remote-configuration SDK's side of the remote-configuration service.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/tasks/task.h"
#include "framework/sdk/sdk_library.h"

namespace Ovra {

// The game's defaults: a 64-bit integer or a text per key.
using RemoteConfigValue = std::variant<std::int64_t, std::string>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue, std::less<>>;

}  // namespace Ovra

namespace Ovra::Internal {

class IFirebaseRemoteConfigImpl {
public:
    virtual ~IFirebaseRemoteConfigImpl() = default;
    virtual bool IsLastFetchSuccessful() = 0;
    // When the last successful fetch happened (the epoch when never).
    virtual std::chrono::system_clock::time_point FetchTime() = 0;
    virtual void Initialize() = 0;
    virtual Engine::Task<> SetDefaultsAsync(const RemoteConfigDefaults& defaults) = 0;
    // Fails when the fetch fails.
    virtual Engine::Task<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // True when fetched values became active.
    virtual Engine::Task<bool> ActivateAsync() = 0;
    // The active value, else the default handed over, else 0 / "" (the SDK's own conversions apply).
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

// Over the bound SDK functions; the fetch completes on the SDK's thread.
class FirebaseRemoteConfigImpl : public IFirebaseRemoteConfigImpl {
public:
    explicit FirebaseRemoteConfigImpl(const SdkApi* api);
    bool IsLastFetchSuccessful() override;
    std::chrono::system_clock::time_point FetchTime() override;
    void Initialize() override;
    Engine::Task<> SetDefaultsAsync(const RemoteConfigDefaults& defaults) override;
    Engine::Task<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    Engine::Task<bool> ActivateAsync() override;
    std::int64_t GetLong(const std::string& key) override;
    std::string GetString(const std::string& key) override;

private:
    const SdkApi& Api() const;
    const SdkApi* api_;
};

}  // namespace Ovra::Internal
