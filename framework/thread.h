#pragma once
// The library thread: the engine's main thread, on which the framework runs all its logic. Other
// threads (the native side's callbacks, workers) reach it through RunOnLibraryThread / Dispatch,
// which queue to the MainThreadDispatcher drained once per frame.
//
// Initialize() must run first, on the main thread (the plugin start-up does it); using the other
// operations before it throws std::logic_error.
#include <functional>
#include <memory>

namespace Ovra::Internal {

class INativeThreadHost;

class Thread {
public:
    // Records the calling thread as the library thread, creates the persistent object
    // "Ovrakit Main Thread Dispatcher" with its MainThreadDispatcher, and hands the native thread
    // host (when one is set) the two entry points. Requires a live engine Runtime. A second call
    // does nothing while the dispatcher it made is alive.
    static void Initialize();

    // On the library thread: runs the action at once and answers true. On any other thread: queues
    // it for the dispatcher's next drain and answers false.
    static bool RunOnLibraryThread(std::function<void()> action);

    // Queues the action for the dispatcher's next drain, from any thread (also the library thread).
    static void Dispatch(std::function<void()> action);

    static bool IsLibraryThread();

    // The native thread helper; none by default. Set it before Initialize, or it is initialised at once.
    static void SetNativeThreadHost(std::shared_ptr<INativeThreadHost> host);

    // The stores of the native entry points (for the native host, from any thread).
    static void QueueInstantAction(std::function<void()> action);
    static void StoreDelayedAction(int key, std::function<void()> action);

    // Forgets the library thread, the dispatcher, the host and both native stores (tests).
    static void ResetForTests();
};

// Native entry points, called by the native thread host on the main thread.
// Runs the oldest instantly queued action, if any.
void ovra_runOnMainThreadCallback();
// Runs and forgets the action stored under the key, if any.
void ovra_runOnMainThreadDelayedCallback(int key);

}  // namespace Ovra::Internal
