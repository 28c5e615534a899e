#pragma once
// The native side's thread helper: it is handed the framework's two main-thread entry points once,
// when Thread::Initialize runs, and calls them (on the main thread) to run what it stored with
// Thread::QueueInstantAction / Thread::StoreDelayedAction.
#include <functional>

namespace Ovra::Internal {

struct NativeThreadCallbacks {
    std::function<void()> runOnMainThread;             // ovra_runOnMainThreadCallback
    std::function<void(int key)> runOnMainThreadDelayed;  // ovra_runOnMainThreadDelayedCallback
};

class INativeThreadHost {
public:
    virtual ~INativeThreadHost() = default;
    virtual void Initialize(NativeThreadCallbacks callbacks) = 0;
};

}  // namespace Ovra::Internal
