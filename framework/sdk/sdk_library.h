#pragma once
// The outside SDKs, bound late: the optional library "libovra_sdk.so" is opened from the program's own
// directory only (never the working directory or a search path) and its functions looked up by name.
// Without it, or when it lacks a function or has another interface version, there is no SDK and the
// services behave as with an SDK that never becomes ready.
#include <filesystem>
#include <optional>
#include <string>

#include "framework/sdk/sdk_c_api.h"

namespace Ovra::Internal {

// The bound functions; every pointer is set.
struct SdkApi {
    ovra_sdk_abi_version_fn abiVersion = nullptr;
    ovra_sdk_check_dependencies_fn checkDependencies = nullptr;
    ovra_sdk_create_default_app_fn createDefaultApp = nullptr;
    ovra_analytics_set_current_screen_fn setCurrentScreen = nullptr;
    ovra_analytics_log_event_fn logEvent = nullptr;
    ovra_crashlytics_log_fn crashlyticsLog = nullptr;
    ovra_remote_config_set_defaults_fn setDefaults = nullptr;
    ovra_remote_config_fetch_fn fetch = nullptr;
    ovra_remote_config_activate_fn activate = nullptr;
    ovra_remote_config_last_fetch_successful_fn lastFetchSuccessful = nullptr;
    ovra_remote_config_fetch_time_ms_fn fetchTimeMs = nullptr;
    ovra_remote_config_get_long_fn getLong = nullptr;
    ovra_remote_config_get_string_fn getString = nullptr;
};

class SdkLibrary {
public:
    // The library beside the program, opened on the first call (thread-safe); nullptr without one.
    // The library stays loaded for the rest of the process.
    static const SdkApi* Default();

    // Opens OVRA_SDK_LIBRARY_FILE in `directory` (which must be absolute) and binds it; nullopt (with a
    // line in the engine log saying why, unless the file is simply absent) when that fails.
    static std::optional<SdkApi> Open(const std::filesystem::path& directory);
    // The same, saying in `problem` why it failed: no file there, or a file that cannot be used.
    static std::optional<SdkApi> Open(const std::filesystem::path& directory, std::string* problem);
    // Why Default() answers nullptr ("" when it answers a library).
    static std::string DefaultProblem();

    // The directory of the running program (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ProgramDirectory();
};

}  // namespace Ovra::Internal
