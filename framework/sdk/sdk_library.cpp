/*
 * Finds the optional SDK library beside the program, loads it and binds its functions into an
 * SdkApi. Open accepts a library only when every symbol is found and the interface version
 * matches; otherwise it closes the handle and returns nullopt. Default does this once per process,
 * using ProgramDirectory, and keeps either the table or the reason for failure. DefaultProblem
 * reads that reason back.
 */
#include "framework/sdk/sdk_library.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>

#include "engine/log/log.h"

namespace Ovra::Internal {
namespace {

template <class F>
bool Bind(void* handle, const char* name, F& out, std::string& missing) {
    // The usual POSIX way from a symbol to a function pointer.
    out = reinterpret_cast<F>(dlsym(handle, name));
    // Keeps the first missing name only, so a library lacking both fetch and get_long is reported
    // for fetch.
    if (out == nullptr && missing.empty()) missing = name;
    return out != nullptr;
}

}  // namespace

std::filesystem::path SdkLibrary::ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The empty path is a signal that Open recognises and refuses.
    if (error) return {};
    return program.parent_path();
}

namespace {

// Why the library beside the program is not used; "" while it is, or before it was looked for.
std::string& DefaultProblemText() {
    static std::string text;
    return text;
}

}  // namespace

std::optional<SdkApi> SdkLibrary::Open(const std::filesystem::path& directory) { return Open(directory, nullptr); }

std::optional<SdkApi> SdkLibrary::Open(const std::filesystem::path& directory, std::string* problem) {
    std::string ignored;
    std::string& why = problem != nullptr ? *problem : ignored;
    // Joining an empty directory would leave a bare file name, which dlopen looks up along its
    // search path; a relative one would depend on the working directory.
    if (directory.empty() || !directory.is_absolute()) {
        why = std::string("the program's folder is unknown, so no ") + OVRA_SDK_LIBRARY_FILE + " was looked for";
        return std::nullopt;
    }
    const std::filesystem::path file = directory / OVRA_SDK_LIBRARY_FILE;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    // This case is not logged, as the library is optional.
    if (!std::filesystem::is_regular_file(file, error)) {
        why = std::string("no ") + OVRA_SDK_LIBRARY_FILE + " beside the program, in " + directory.string();
        return std::nullopt;
    }
    // Set ahead of the remaining steps, so each later failure return already has its reason in
    // place and the log carries the detail.
    why = file.string() + " cannot be used (see the SdkLibrary warning)";

    // An absolute path: the dynamic loader searches nothing else.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded afterwards.
    if (handle == nullptr) {
        const char* why = dlerror();
        Engine::Log::Warning("SdkLibrary: cannot open " + file.string() + ": " + (why ? why : "unknown error"));
        return std::nullopt;
    }
    SdkApi api;
    std::string missing;
    Bind(handle, "ovra_sdk_abi_version", api.abiVersion, missing);
    Bind(handle, "ovra_sdk_check_dependencies", api.checkDependencies, missing);
    Bind(handle, "ovra_sdk_create_default_app", api.createDefaultApp, missing);
    Bind(handle, "ovra_analytics_set_current_screen", api.setCurrentScreen, missing);
    Bind(handle, "ovra_analytics_log_event", api.logEvent, missing);
    Bind(handle, "ovra_crashlytics_log", api.crashlyticsLog, missing);
    Bind(handle, "ovra_remote_config_set_defaults", api.setDefaults, missing);
    Bind(handle, "ovra_remote_config_fetch", api.fetch, missing);
    Bind(handle, "ovra_remote_config_activate", api.activate, missing);
    Bind(handle, "ovra_remote_config_last_fetch_successful", api.lastFetchSuccessful, missing);
    Bind(handle, "ovra_remote_config_fetch_time_ms", api.fetchTimeMs, missing);
    Bind(handle, "ovra_remote_config_get_long", api.getLong, missing);
    Bind(handle, "ovra_remote_config_get_string", api.getString, missing);
    // Must come before the version check, which calls through one of the bound pointers.
    if (!missing.empty()) {
        Engine::Log::Warning("SdkLibrary: " + file.string() + " has no " + missing + "; the SDK is not used");
        dlclose(handle);
        return std::nullopt;
    }
    if (const int version = api.abiVersion(); version != OVRA_SDK_ABI_VERSION) {
        Engine::Log::Warning("SdkLibrary: " + file.string() + " has interface version " + std::to_string(version) +
                             ", not " + std::to_string(OVRA_SDK_ABI_VERSION) + "; the SDK is not used");
        // The pointers in api are invalid once the library is unloaded, so the table is not
        // returned.
        dlclose(handle);
        return std::nullopt;
    }
    Engine::Log::Info("SdkLibrary: using " + file.string());
    return api;  // the handle stays open for the rest of the process
}

const SdkApi* SdkLibrary::Default() {
    static std::once_flag once;
    static std::optional<SdkApi> api;
    std::call_once(once, [] {
        std::string problem;
        api = Open(ProgramDirectory(), &problem);
        // Copied only on failure, since Open fills in its reason before it tries to load the file.
        if (!api) DefaultProblemText() = problem;
    });
    // Points into the static optional, so callers may keep the pointer but do not own it.
    return api ? &*api : nullptr;
}

std::string SdkLibrary::DefaultProblem() {
    // Makes sure the search has happened; call_once also guarantees that the text written by
    // another thread is visible here.
    Default();
    return DefaultProblemText();
}

}  // namespace Ovra::Internal
