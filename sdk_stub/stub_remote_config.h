#pragma once
// The stand-in remote configuration: a fetch reads remote_config.json after the fetch delay
// ($RUSKEL_SDK_FETCH_DELAY_MS, default 0: a local library answers at local speed; a delay simulates a
// slow or absent network, e.g. 3000 for a fetch that misses the start-up's window) and keeps the values
// as fetched; activate makes the last
// fetched values active. Both survive the process in remote_config_state.json, so values fetched
// late in one run are activated by the next. A value read as a long that is no whole number in range
// (a text that is not a number, a decimal with a fraction, a boolean, a number past 64 bits, an
// array ...) is reported in sdk_log.txt and the key's default answers. Files nesting deeper than 64 levels are refused whole (a failed fetch;
// a saved state that deep is forgotten). Thread-safe.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace OvraSdkStub {

class RemoteConfig {
public:
    // The one instance; never destroyed, so a fetch still running while the process ends finds it.
    static RemoteConfig& Instance();

    void SetDefault(const std::string& key, nlohmann::json value);
    // Blocks for the fetch delay; answers whether the fetch succeeded.
    bool Fetch();
    bool Activate();
    bool LastFetchSuccessful();
    std::int64_t FetchTimeMs();
    std::int64_t GetLong(const std::string& key);
    std::string GetString(const std::string& key);

    static std::int64_t FetchDelayMs();

private:
    RemoteConfig() = default;
    void Load();  // the state file, once
    void Save();
    const nlohmann::json* Find(const std::string& key);

    bool loaded_ = false;
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    nlohmann::json fetched_;  // null: nothing waiting for activation
    bool lastFetchSuccessful_ = false;
    std::int64_t fetchTimeMs_ = 0;
};

}  // namespace OvraSdkStub
