#pragma once
// Lets the outside SDKs' bootstrap (begun by the composition root) end before a test tears its runtime
// down: the bootstrap finishes on a thread of the SDK library, which must not still run when the test
// program unloads it at exit. Waits in real time, running frames so the answer reaches the main thread.
#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/sdk/sdk_completion.h"

namespace Ruskel::Testing {

inline void WaitForSdkBootstrap(Engine::Runtime& runtime) {
    Engine::Task<bool> bootstrap = Ovra::Internal::FirebaseManager::Initialize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Also the SDK calls still out (the remote values' fetch): their handlers hold the services that
    // asked, and with them the preference file a restarted game opens again.
    while ((!bootstrap.IsCompleted() || Ovra::Internal::SdkCompletion::Pending() > 0) &&
           std::chrono::steady_clock::now() < until) {
        runtime.RunFrame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace Ruskel::Testing
