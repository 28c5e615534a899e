/*
 * Turns calls of the remote-configuration service into calls of the SDK's C function table. Each
 * operation reaches the table through Api(), which throws when there is none, so a missing SDK
 * shows up as an exception from the call itself and not as a faulted task. Setting defaults and
 * activating finish within the call and return completed tasks; only the fetch completes later,
 * through a registered handler.
 */
#include "framework/remote_config/firebase_remote_config_impl.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/sdk/sdk_completion.h"

namespace Ovra::Internal {
namespace {

// The SDK reports success as any non-zero result; 0 faults the task, which the awaiting start-up
// sees as an exception.
void OnFetched(Engine::TaskCompletionSource<>& source, int32_t result) {
    if (result != 0) {
        source.TrySetResult();
    } else {
        source.TrySetException(std::make_exception_ptr(std::runtime_error("The remote configuration fetch failed")));
    }
}

}  // namespace

FirebaseRemoteConfigImpl::FirebaseRemoteConfigImpl(const SdkApi* api) : api_(api) {}

const SdkApi& FirebaseRemoteConfigImpl::Api() const {
    if (api_ == nullptr) throw std::logic_error("FirebaseRemoteConfigImpl: there is no remote-configuration SDK");
    return *api_;
}

bool FirebaseRemoteConfigImpl::IsLastFetchSuccessful() { return Api().lastFetchSuccessful() != 0; }

std::chrono::system_clock::time_point FirebaseRemoteConfigImpl::FetchTime() {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(Api().fetchTimeMs()));
}

// Calls Api() just for its check, so that a start-up without an SDK stops here.
void FirebaseRemoteConfigImpl::Initialize() { Api(); }

Engine::Task<> FirebaseRemoteConfigImpl::SetDefaultsAsync(const RemoteConfigDefaults& defaults) {
    std::vector<ovra_sdk_value> values;
    values.reserve(defaults.size());
    // The elements borrow their text pointers from the map, so the loop must bind by reference;
    // copies would be gone before setDefaults reads them.
    for (const auto& [key, value] : defaults) {
        ovra_sdk_value element{};
        element.key = key.c_str();
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            element.type = OVRA_SDK_VALUE_INT;
            element.int_value = *number;
        } else {
            element.type = OVRA_SDK_VALUE_TEXT;
            element.text_value = std::get<std::string>(value).c_str();
        }
        values.push_back(element);
    }
    Api().setDefaults(values.data(), values.size());
    return Engine::CompletedTask();
}

Engine::Task<> FirebaseRemoteConfigImpl::FetchAsync(std::chrono::seconds cacheExpiration) {
    // Taken first: without an SDK this throws before a handler is registered that nothing would
    // complete.
    const SdkApi& api = Api();
    Engine::TaskCompletionSource<> source;
    Engine::Task<> task = source.GetTask();
    // A second completion of the fetch finds no handler and is ignored (sdk_completion.h).
    api.fetch(cacheExpiration.count(), &SdkCompletion::Complete,
              SdkCompletion::Register([source](int32_t result) mutable { OnFetched(source, result); }));
    return task;
}

Engine::Task<bool> FirebaseRemoteConfigImpl::ActivateAsync() { return Engine::FromResult(Api().activate() != 0); }

std::int64_t FirebaseRemoteConfigImpl::GetLong(const std::string& key) { return Api().getLong(key.c_str()); }

std::string FirebaseRemoteConfigImpl::GetString(const std::string& key) {
    const SdkApi& api = Api();
    // The first call passes no buffer and only asks for the length. For a length of 5 the second
    // call offers 6 bytes, the extra one for the terminator.
    std::string text(api.getString(key.c_str(), nullptr, 0), '\0');
    if (!text.empty()) {
        // A value that changed in between is read again at its new length.
        const std::size_t length = api.getString(key.c_str(), text.data(), text.size() + 1);
        if (length != text.size()) {
            text.assign(length, '\0');
            api.getString(key.c_str(), text.data(), text.size() + 1);
        }
    }
    return text;
}

}  // namespace Ovra::Internal
