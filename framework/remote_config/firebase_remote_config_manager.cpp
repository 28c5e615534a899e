/*
 * Runs the start-up of the remote configuration and answers lookups from the defaults or the SDK.
 * Initialize starts one Start coroutine, which races StartSdkLogged against a time limit; StartSdk
 * does the SDK steps in order and records its progress in the shared State. GetLong and GetString
 * look at the initialized flag there on each call, so their source can change while the start-up
 * is still running. Failures derived from std::exception are logged and leave the flags at the
 * last step reached.
 */
#include "framework/remote_config/firebase_remote_config_manager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/json_read.h"
#include "engine/log/log.h"
#include "engine/tasks/when_any.h"
#include "framework/sdk/sdk_start_up.h"

namespace Ovra::Internal {

void to_json(Engine::Json& json, const RemoteConfigData& data) {
    json = Engine::Json::object();
    json["fetch_time"] = data.fetch_time;
}

void from_json(const Engine::Json& json, RemoteConfigData& data) { Engine::ReadField(json, "fetch_time", data.fetch_time); }

// Shared by the manager and its coroutines. Each coroutine takes the shared_ptr by value, so an
// SDK start-up that outlasts the time limit, or the manager itself, still has valid state.
struct FirebaseRemoteConfigManager::State {
    std::shared_ptr<IDataManager> dataManager;
    RemoteConfigDefaults defaults;
    std::shared_ptr<IFirebaseRemoteConfigImpl> impl;
    SdkBootstrap bootstrap;
    Engine::Task<bool> initializer;
    // Set once the SDK has the defaults; from then on lookups go to the SDK, even if the fetch
    // later fails.
    bool initialized = false;
    bool fetched = false;
    RemoteConfigData data;
};

namespace {

using State = FirebaseRemoteConfigManager::State;

void LogFault(const char* step, const std::exception& e) {
    Engine::Log::Error(std::string("FirebaseRemoteConfigManager: ") + step + " failed: " + e.what());
}

// Makes fetched values active and stores their fetch time. Without a successful fetch, or when the
// SDK activates nothing, it returns early and the stored record stays as it was. It runs up to
// twice per start: for values of an earlier run, then for those fetched in this one.
Engine::Task<> ActivateConfig(std::shared_ptr<State> state) {
    if (!state->impl->IsLastFetchSuccessful()) co_return;
    Engine::Task<bool> activation = state->impl->ActivateAsync();
    const bool activated = co_await activation;
    if (!activated) co_return;
    const auto fetchTime = state->impl->FetchTime();
    // Cuts to whole seconds: 1700000000999 ms is stored as 1700000000.
    state->data.fetch_time =
        std::chrono::duration_cast<std::chrono::seconds>(fetchTime.time_since_epoch()).count();
    state->dataManager->Set(FirebaseRemoteConfigManager::DataKey, state->data);
}

Engine::Task<bool> StartSdk(std::shared_ptr<State> state) {
    Engine::Task<bool> data = state->dataManager->Initialize();
    // A false answer from the data service or the bootstrap ends the SDK side quietly, with
    // lookups staying on the defaults.
    if (!co_await data) co_return false;
    Engine::Task<bool> bootstrap = state->bootstrap();
    if (!co_await bootstrap) co_return false;
    state->data = state->dataManager->Get(FirebaseRemoteConfigManager::DataKey, RemoteConfigData{});
    state->impl->Initialize();
    co_await ActivateConfig(state);
    Engine::Task<> defaults = state->impl->SetDefaultsAsync(state->defaults);
    co_await defaults;
    // Must follow the defaults: a lookup sent to the SDK earlier could miss a key that only the
    // defaults have.
    state->initialized = true;
    // No cache: always ask for fresh values.
    Engine::Task<> fetch = state->impl->FetchAsync(std::chrono::seconds(0));
    co_await fetch;
    state->fetched = true;
    co_return true;
}

// The SDK side runs on in the background when the window closes first: its faults end here, logged.
Engine::Task<bool> StartSdkLogged(std::shared_ptr<State> state) {
    try {
        Engine::Task<bool> started = StartSdk(state);
        co_return co_await started;
    } catch (const std::exception& e) {
        LogFault("the SDK start-up", e);
    }
    co_return false;
}

Engine::Task<bool> Start(std::shared_ptr<State> state) {
    try {
        // Awaited outside the race, so a slow data service does not use up the SDK's time. The
        // answer is not looked at here; StartSdk asks again and stops on false.
        Engine::Task<bool> data = state->dataManager->Initialize();
        co_await data;
    } catch (const std::exception& e) {
        LogFault("the data service's start-up", e);
    }
    std::vector<Engine::Task<bool>> racers;
    racers.push_back(FalseAfter(FirebaseRemoteConfigManager::StartUpLimitMs));
    racers.push_back(StartSdkLogged(state));
    co_await Engine::WhenAny(std::move(racers));
    // Tests the flag and not which racer won. A failed SDK side can win the race with nothing
    // fetched, and a fetch that finishes just as the limit passes is still activated.
    if (state->fetched) {
        try {
            co_await ActivateConfig(state);
        } catch (const std::exception& e) {
            // The values fetched this run stay inactive until the next start; the game goes on.
            LogFault("activating the fetched values", e);
        }
    }
    co_return true;
}

// Returns a reference into State's map, valid while that map is unchanged. The map's transparent
// comparison finds a string_view without building a string.
const RemoteConfigValue& Default(const State& state, std::string_view key) {
    const auto it = state.defaults.find(key);
    if (it == state.defaults.end()) {
        throw std::out_of_range("FirebaseRemoteConfigManager: no default for \"" + std::string(key) + "\"");
    }
    return it->second;
}

}  // namespace

// With no SDK library the adapter holds a null table; its Initialize then throws, StartSdkLogged
// logs it, and the defaults go on answering.
FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults)
    : FirebaseRemoteConfigManager(std::move(dataManager), std::move(defaults),
                                  std::make_shared<FirebaseRemoteConfigImpl>(SdkLibrary::Default()),
                                  &FirebaseManager::Initialize) {}

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults,
                                                         std::shared_ptr<IFirebaseRemoteConfigImpl> impl,
                                                         SdkBootstrap bootstrap)
    : state_(std::make_shared<State>()) {
    if (!dataManager) throw std::invalid_argument("FirebaseRemoteConfigManager needs a data service");
    if (!impl) throw std::invalid_argument("FirebaseRemoteConfigManager needs an SDK adapter");
    if (!bootstrap) throw std::invalid_argument("FirebaseRemoteConfigManager needs a bootstrap");
    state_->dataManager = std::move(dataManager);
    state_->defaults = std::move(defaults);
    state_->impl = std::move(impl);
    state_->bootstrap = std::move(bootstrap);
}

std::int64_t FirebaseRemoteConfigManager::GetLong(std::string_view key) {
    // The adapter needs a terminated string, which a string_view does not promise, hence the copy.
    if (state_->initialized) return state_->impl->GetLong(std::string(key));
    const auto* number = std::get_if<std::int64_t>(&Default(*state_, key));
    if (number == nullptr) {
        throw std::invalid_argument("FirebaseRemoteConfigManager: the default of \"" + std::string(key) +
                                    "\" is a text, not an integer");
    }
    return *number;
}

std::string FirebaseRemoteConfigManager::GetString(std::string_view key) {
    if (state_->initialized) return state_->impl->GetString(std::string(key));
    const auto* text = std::get_if<std::string>(&Default(*state_, key));
    if (text == nullptr) {
        throw std::invalid_argument("FirebaseRemoteConfigManager: the default of \"" + std::string(key) +
                                    "\" is an integer, not a text");
    }
    return *text;
}

Engine::Task<bool> FirebaseRemoteConfigManager::Initialize() {
    // The task is invalid only before the first call; later calls must not start a second race
    // over the same State.
    if (!state_->initializer.Valid()) state_->initializer = Start(state_);
    return state_->initializer;
}

// Cancels nothing: a start-up still under way holds State itself and runs to its end.
void FirebaseRemoteConfigManager::Destroy() {}

bool FirebaseRemoteConfigManager::IsSetUp() const { return state_->initialized; }

bool FirebaseRemoteConfigManager::IsFetched() const { return state_->fetched; }

}  // namespace Ovra::Internal
