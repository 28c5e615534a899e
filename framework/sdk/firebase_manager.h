#pragma once
// The one bootstrap of the outside SDKs' app, shared by the analytics, crash-log and
// remote-configuration services. Initialize() starts it on the first call and answers the same task
// to every caller:
//   true   the SDK's dependencies are available and its default app is set up;
//   false  the dependency check answered another status ("Could not resolve all Firebase
//          dependencies" is logged);
//   fault  there is no SDK library (std::invalid_argument).
// The check completes on a thread of the SDK, where the app is set up too; awaiting callers resume on
// the main thread.
#include <functional>

#include "engine/tasks/task.h"
#include "framework/sdk/sdk_library.h"

namespace Ovra::Internal {

class FirebaseManager {
public:
    static Engine::Task<bool> Initialize();

    // One bootstrap over the given functions (nullptr: no SDK), not remembered. Initialize() runs this
    // over SdkLibrary::Default().
    static Engine::Task<bool> Bootstrap(const SdkApi* api);

    // Forgets the remembered bootstrap (tests).
    static void ResetForTests();
};

// How a service reaches the bootstrap; FirebaseManager::Initialize unless a test says otherwise.
using SdkBootstrap = std::function<Engine::Task<bool>()>;

}  // namespace Ovra::Internal
