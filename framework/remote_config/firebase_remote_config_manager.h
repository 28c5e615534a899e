#pragma once
// The remote-configuration service over the remote-configuration SDK, with the game's defaults behind
// it. Until the SDK is set up (or when there is none) it answers from the defaults.
//
// Initialize() (once; every call answers the same task) waits for the data service, then at most
// 1.0 s for the SDK side: that side activates what an earlier run fetched, hands the defaults over,
// marks the SDK set up (from then on Get* ask the SDK) and fetches afresh. A fetch that finished inside
// the window is activated before Initialize answers; a later one waits for the next run's start-up.
// Initialize answers true in every case; failures of the SDK side (a fetch or an activation) are
// logged. Each activation stores the fetch time under "ovra_firebase_remote_config".
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "framework/data_manager.h"
#include "framework/remote_config/firebase_remote_config_impl.h"
#include "framework/remote_config_manager.h"
#include "framework/sdk/firebase_manager.h"

namespace Ovra::Internal {

// The record under "ovra_firebase_remote_config": Unix seconds of the fetch last activated.
struct RemoteConfigData {
    std::int64_t fetch_time = 0;
};
void to_json(Engine::Json& json, const RemoteConfigData& data);
void from_json(const Engine::Json& json, RemoteConfigData& data);

class FirebaseRemoteConfigManager : public IRemoteConfigManager {
public:
    static constexpr std::string_view DataKey = "ovra_firebase_remote_config";
    static constexpr std::int64_t StartUpLimitMs = 1000;

    // Over the SDK library beside the program and the process's bootstrap.
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults);
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults,
                                std::shared_ptr<IFirebaseRemoteConfigImpl> impl, SdkBootstrap bootstrap);

    // Before the SDK is set up: the default, std::out_of_range for a key without one and
    // std::invalid_argument for a default of the other kind. After: the SDK's value.
    std::int64_t GetLong(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    Engine::Task<bool> Initialize() override;
    void Destroy() override;

    bool IsSetUp() const;  // Get* ask the SDK
    bool IsFetched() const;  // this run's fetch has finished

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Ovra::Internal
