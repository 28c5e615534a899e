/*
 * Runs the SDK's dependency check and then its app set-up, and exposes the outcome as one task.
 * Bootstrap starts the check and returns straight after; the registered completion handler
 * finishes the task later. Initialize keeps the first task under a mutex and hands it to later
 * callers, whatever its outcome.
 */
#include "framework/sdk/firebase_manager.h"

#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/sdk/sdk_completion.h"

namespace Ovra::Internal {
namespace {

std::string StatusName(int status) {
    switch (status) {
        case OVRA_SDK_DEPENDENCIES_AVAILABLE: return "Available";
        case OVRA_SDK_DEPENDENCIES_UNAVAILABLE_DISABLED: return "UnavailableDisabled";
        case OVRA_SDK_DEPENDENCIES_UNAVAILABLE_MISSING: return "UnavailableMissing";
        case OVRA_SDK_DEPENDENCIES_UNAVAILABLE_OTHER: return "UnavailableOther";
        // A status outside the four known ones, say 7, is logged as Unknown(7) and then treated
        // like any other unavailable status.
        default: return "Unknown(" + std::to_string(status) + ")";
    }
}

// Runs on the SDK's thread: the last steps of the bootstrap happen there.
void OnDependenciesChecked(const SdkApi* api, Engine::TaskCompletionSource<bool>& source, int32_t status) {
    Engine::Log::Info("FirebaseManager: CheckAndFixDependenciesAsync: " + StatusName(status));
    if (status != OVRA_SDK_DEPENDENCIES_AVAILABLE) {
        Engine::Log::Error("Could not resolve all Firebase dependencies");
        source.TrySetResult(false);
        return;
    }
    // The exception has to reach the task here. SdkCompletion::Complete would merely log it, and
    // callers awaiting the task would get no answer.
    try {
        api->createDefaultApp();
    } catch (...) {
        source.TrySetException(std::current_exception());
        return;
    }
    // Set last, so a true answer means createDefaultApp has already returned.
    source.TrySetResult(true);
}

// The mutex guards the task, which is not Valid until the first Initialize.
struct Remembered {
    std::mutex mutex;
    Engine::Task<bool> task;
};

Remembered& remembered() {
    static Remembered r;
    return r;
}

}  // namespace

Engine::Task<bool> FirebaseManager::Bootstrap(const SdkApi* api) {
    Engine::Log::Info("FirebaseManager: InitializeImpl");
    if (api == nullptr) {
        // Says what was found: the library may be there and unusable (another version, missing functions).
        const std::string problem = SdkLibrary::DefaultProblem();
        // Reported through the task instead of thrown, so callers handle it where they await.
        // DefaultProblem is empty when the default library did load and null was passed in
        // directly, hence the fallback text.
        return Engine::FromException<bool>(std::make_exception_ptr(std::invalid_argument(
            "FirebaseManager: the SDK's app cannot be found (" +
            (problem.empty() ? std::string("no SDK library was given") : problem) + ")")));
    }
    Engine::TaskCompletionSource<bool> source;
    Engine::Task<bool> task = source.GetTask();
    // A second completion of the check finds no handler and is ignored (sdk_completion.h).
    api->checkDependencies(&SdkCompletion::Complete,
                           SdkCompletion::Register([api, source](int32_t status) mutable {
                               OnDependenciesChecked(api, source, status);
                           }));
    // The handler is registered while the arguments are evaluated, before the check starts, so
    // even a completion that arrives during the call finds it.
    return task;
}

Engine::Task<bool> FirebaseManager::Initialize() {
    auto& r = remembered();
    // Held across both the test and the start, otherwise two threads could each begin a bootstrap.
    std::lock_guard lock(r.mutex);
    if (!r.task.Valid()) r.task = Bootstrap(SdkLibrary::Default());
    return r.task;
}

void FirebaseManager::ResetForTests() {
    auto& r = remembered();
    std::lock_guard lock(r.mutex);
    // A check already under way still completes its own task; only the next Initialize starts
    // afresh.
    r.task = {};
}

}  // namespace Ovra::Internal
