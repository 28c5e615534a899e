// The stand-in SDK's C entry points (framework/sdk/sdk_c_api.h). Analytics screens and events are
// appended as JSON lines to analytics.jsonl, crash-log messages as lines to crash_log.txt, and the
// remote configuration comes from remote_config.json (stub_remote_config.h), all in the folder of
// stub_files.h. Completions run on threads of the stub's own.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/sdk/sdk_c_api.h"
#include "sdk_stub/stub_files.h"
#include "sdk_stub/stub_remote_config.h"

#define OVRA_SDK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using nlohmann::ordered_json;

ordered_json ValueJson(const ovra_sdk_value& value) {
    switch (value.type) {
        case OVRA_SDK_VALUE_INT: return value.int_value;
        case OVRA_SDK_VALUE_DOUBLE: return value.double_value;
        case OVRA_SDK_VALUE_TEXT: return value.text_value != nullptr ? std::string(value.text_value) : std::string();
        default: return nullptr;
    }
}

// Text that is not UTF-8 is written with replacement characters rather than lost.
std::string Dump(const ordered_json& line) { return line.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

ordered_json Text(const char* text) { return text != nullptr ? ordered_json(std::string(text)) : ordered_json(nullptr); }

// A fetch runs on a detached thread and may finish while the program ends. Its own state is never
// destroyed (stub_remote_config.h), but its completion calls into the program, whose objects are being
// destroyed by then: once the program has begun to end, completions are dropped. A completion already
// running holds `calls` shared, and the end waits for it.
class ProgramEnd {
public:
    // Called at every fetch: the mark is made by the exit handler registered last, so it runs before
    // the destruction of every object the program made before that fetch.
    static void Watch() { std::atexit(&Mark); }
    template <class F>
    static void Call(F&& completion) {
        State& state = Get();
        std::shared_lock lock(state.calls);
        if (!state.ended) completion();
    }

private:
    struct State {
        std::shared_mutex calls;
        bool ended = false;
    };
    static State& Get() {
        static State* const state = new State;  // never destroyed
        return *state;
    }
    static void Mark() {
        State& state = Get();
        std::unique_lock lock(state.calls);
        state.ended = true;
    }
};

}  // namespace

OVRA_SDK_EXPORT int32_t ovra_sdk_abi_version(void) { return OVRA_SDK_ABI_VERSION; }

OVRA_SDK_EXPORT void ovra_sdk_check_dependencies(ovra_sdk_completion done, void* context) {
    if (done == nullptr) return;
    std::thread([done, context] { done(context, OVRA_SDK_DEPENDENCIES_AVAILABLE); }).detach();
}

OVRA_SDK_EXPORT void ovra_sdk_create_default_app(void) {}

OVRA_SDK_EXPORT void ovra_analytics_set_current_screen(const char* screen_name, const char* screen_class) {
    ordered_json line = ordered_json::object();
    line["time_ms"] = OvraSdkStub::NowMs();
    line["kind"] = "screen";
    line["screen_name"] = Text(screen_name);
    line["screen_class"] = Text(screen_class);
    OvraSdkStub::AppendLine("analytics.jsonl", Dump(line));
}

OVRA_SDK_EXPORT void ovra_analytics_log_event(const char* name, const ovra_sdk_value* parameters, size_t count) {
    ordered_json line = ordered_json::object();
    line["time_ms"] = OvraSdkStub::NowMs();
    line["kind"] = "event";
    line["name"] = Text(name);
    ordered_json values = ordered_json::object();
    for (size_t i = 0; parameters != nullptr && i < count; ++i) {
        if (parameters[i].key == nullptr) continue;
        values[parameters[i].key] = ValueJson(parameters[i]);
    }
    line["parameters"] = std::move(values);
    OvraSdkStub::AppendLine("analytics.jsonl", Dump(line));
}

OVRA_SDK_EXPORT void ovra_crashlytics_log(const char* message) {
    std::string line = message != nullptr ? message : "";
    // One message, one line.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    OvraSdkStub::AppendLine("crash_log.txt", line);
}

OVRA_SDK_EXPORT void ovra_remote_config_set_defaults(const ovra_sdk_value* defaults, size_t count) {
    for (size_t i = 0; defaults != nullptr && i < count; ++i) {
        if (defaults[i].key == nullptr) continue;
        nlohmann::json value;
        if (defaults[i].type == OVRA_SDK_VALUE_INT) {
            value = defaults[i].int_value;
        } else if (defaults[i].type == OVRA_SDK_VALUE_TEXT && defaults[i].text_value != nullptr) {
            value = std::string(defaults[i].text_value);
        } else {
            continue;
        }
        OvraSdkStub::RemoteConfig::Instance().SetDefault(defaults[i].key, std::move(value));
    }
}

OVRA_SDK_EXPORT void ovra_remote_config_fetch(int64_t /*cache_expiration_seconds*/, ovra_sdk_completion done,
                                              void* context) {
    ProgramEnd::Watch();
    std::thread([done, context] {
        const bool ok = OvraSdkStub::RemoteConfig::Instance().Fetch();
        if (done != nullptr) ProgramEnd::Call([&] { done(context, ok ? 1 : 0); });
    }).detach();
}

OVRA_SDK_EXPORT int32_t ovra_remote_config_activate(void) {
    return OvraSdkStub::RemoteConfig::Instance().Activate() ? 1 : 0;
}

OVRA_SDK_EXPORT int32_t ovra_remote_config_last_fetch_successful(void) {
    return OvraSdkStub::RemoteConfig::Instance().LastFetchSuccessful() ? 1 : 0;
}

OVRA_SDK_EXPORT int64_t ovra_remote_config_fetch_time_ms(void) {
    return OvraSdkStub::RemoteConfig::Instance().FetchTimeMs();
}

OVRA_SDK_EXPORT int64_t ovra_remote_config_get_long(const char* key) {
    return key != nullptr ? OvraSdkStub::RemoteConfig::Instance().GetLong(key) : 0;
}

OVRA_SDK_EXPORT size_t ovra_remote_config_get_string(const char* key, char* buffer, size_t size) {
    const std::string text = key != nullptr ? OvraSdkStub::RemoteConfig::Instance().GetString(key) : std::string();
    if (buffer != nullptr && size > 0) {
        const size_t copied = text.size() < size - 1 ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return text.size();
}
