/*
 * Hands tests a table of C functions whose calls end up in one process-wide object. A test calls
 * Reset, sets the answer it wants, passes Api() to the code under test and reads Calls()
 * afterwards. One mutex guards the call list, the flags and the list of workers, because
 * dependency answers can come from other threads.
 */
#pragma once
// A stand-in SDK for tests: functions with the SDK's C signatures that record their calls, and a
// dependency check that answers from a worker thread (joined by JoinWorkers) or inline. With
// HoldAnswers() the workers wait until ReleaseAnswers(), so a test can have the caller waiting first.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/sdk/sdk_c_api.h"
#include "framework/sdk/sdk_library.h"

namespace OvraTest {

struct FakeSdk {
    // Functions with C signatures have no captures to carry a recorder, so the lambdas in Api
    // reach it through this single instance.
    static FakeSdk& Get() {
        static FakeSdk sdk;
        return sdk;
    }

    void Reset() {
        // Release comes before the join, since a held worker would never finish. Both come before
        // the lock, since workers need the mutex to leave WaitWhileHeld, and once they are joined
        // no late answer can reach the next test.
        ReleaseAnswers();
        JoinWorkers();
        std::lock_guard lock(mutex);
        holding = false;
        calls.clear();
        events.clear();
        dependencyStatus = OVRA_SDK_DEPENDENCIES_AVAILABLE;
        answerOnWorker = true;
    }
    void JoinWorkers() {
        std::vector<std::thread> joining;
        {
            std::lock_guard lock(mutex);
            // Takes the threads out under the lock and joins them without it, as joining with the
            // mutex held could deadlock. The list is left empty, so another call has nothing to
            // join.
            joining.swap(workers);
        }
        for (auto& worker : joining) worker.join();
    }
    void HoldAnswers() {
        std::lock_guard lock(mutex);
        holding = true;
    }
    void ReleaseAnswers() {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        // Notified after the lock is dropped, so a woken worker does not run straight into a held
        // mutex.
        released.notify_all();
    }
    void WaitWhileHeld() {
        std::unique_lock lock(mutex);
        // The condition covers spurious wake-ups as well as a release that came before the wait.
        released.wait(lock, [this] { return !holding; });
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
    void Record(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }

    static Ovra::Internal::SdkApi Api() {
        Ovra::Internal::SdkApi api;
        api.abiVersion = [] { return int32_t{OVRA_SDK_ABI_VERSION}; };
        api.checkDependencies = [](ovra_sdk_completion done, void* context) {
            FakeSdk& sdk = Get();
            sdk.Record("check");
            int status = 0;
            bool onWorker = true;
            {
                // Copies the settings and lets go of the lock, so an inline done runs without the
                // mutex and may itself call into the fake.
                std::lock_guard lock(sdk.mutex);
                status = sdk.dependencyStatus;
                onWorker = sdk.answerOnWorker;
            }
            if (!onWorker) {
                done(context, status);
                return;
            }
            // The status is copied, so a held worker answers with the value set at the time of the
            // check. context must stay valid until done has run.
            std::thread worker([done, context, status] {
                Get().WaitWhileHeld();
                done(context, status);
            });
            std::lock_guard lock(sdk.mutex);
            sdk.workers.push_back(std::move(worker));
        };
        api.createDefaultApp = [] { Get().Record("app"); };
        api.setCurrentScreen = [](const char* name, const char* screenClass) {
            Get().Record(std::string("screen ") + (name ? name : "<none>") + (screenClass ? screenClass : ""));
        };
        api.logEvent = [](const char* name, const ovra_sdk_value* values, size_t count) {
            std::string line = std::string("event ") + name;
            // Only the keys are recorded, not the values: event e with keys a and b gives "event e
            // a b".
            for (size_t i = 0; i < count; ++i) line += std::string(" ") + values[i].key;
            Get().Record(line);
        };
        api.crashlyticsLog = [](const char* message) { Get().Record(std::string("log ") + message); };
        return api;
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    int dependencyStatus = OVRA_SDK_DEPENDENCIES_AVAILABLE;
    bool answerOnWorker = true;
    bool holding = false;
    std::condition_variable released;
    std::vector<std::thread> workers;
};

}  // namespace OvraTest
