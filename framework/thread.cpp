/*
 * Brings work from other threads to the library thread by two routes. RunOnLibraryThread and
 * Dispatch push to the dispatcher's queue, which needs Initialize first. The native route stores
 * actions in an instant queue or a keyed map, and the host's callbacks later take them out and run
 * them. One static state object holds everything, with a separate mutex for each native store.
 */
#include "framework/thread.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/action_queue.h"
#include "framework/main_thread_dispatcher.h"
#include "framework/native_thread_host.h"

namespace Ovra::Internal {
namespace {

constexpr const char* kDispatcherObjectName = "Ovrakit Main Thread Dispatcher";

struct ThreadState {
    std::mutex mutex;  // guards the three fields below; never held while an action runs
    std::optional<std::thread::id> mainThread;
    std::shared_ptr<ActionQueue> queue;
    std::shared_ptr<INativeThreadHost> host;
    Engine::Ref<MainThreadDispatcher> dispatcher;  // main thread only

    std::mutex instantMutex;
    std::deque<std::function<void()>> instantQueue;
    std::mutex delayedMutex;
    std::map<int, std::function<void()>> delayedQueue;
};

ThreadState& state() {
    static ThreadState s;
    return s;
}

[[noreturn]] void ThrowNotInitialized(const char* operation) {
    throw std::logic_error(std::string("Ovra::Internal::Thread::") + operation +
                           " was called before Thread::Initialize: Thread::Initialize must run first");
}

// A copy taken under the lock. Its shared_ptr keeps the queue alive for the caller even if the
// state is reset or initialised again meanwhile.
struct Snapshot {
    std::thread::id mainThread;
    std::shared_ptr<ActionQueue> queue;
};

Snapshot Require(const char* operation) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.mainThread) ThrowNotInitialized(operation);
    return {*s.mainThread, s.queue};
}

NativeThreadCallbacks EntryPoints() {
    return {[] { ovra_runOnMainThreadCallback(); }, [](int key) { ovra_runOnMainThreadDelayedCallback(key); }};
}

// Wraps the single action in a vector because RunAll takes a batch.
void RunLogged(std::function<void()> action) {
    std::vector<std::function<void()>> one;
    one.push_back(std::move(action));
    ActionQueue::RunAll(one, "Thread");
}

}  // namespace

void Thread::Initialize() {
    auto& s = state();
    std::shared_ptr<INativeThreadHost> host;
    {
        std::lock_guard lock(s.mutex);
        // Done already, unless the engine runtime that held the dispatcher has gone.
        if (s.mainThread && s.dispatcher) return;
    }
    // The mutex is free during creation, so code that runs inside it can call Thread without
    // deadlocking on this non-recursive lock.
    Engine::Object* object = Engine::Object::Create(kDispatcherObjectName);
    object->DontDestroyOnLoad();
    auto& dispatcher = object->AddComponent<MainThreadDispatcher>();
    {
        // Thread id and queue are set under one lock, so Require never sees an id without its
        // queue.
        std::lock_guard lock(s.mutex);
        s.mainThread = std::this_thread::get_id();
        s.queue = dispatcher.Queue();
        s.dispatcher = &dispatcher;
        host = s.host;
    }
    // Called outside the lock: if the host fires an entry point at once, the action it runs may
    // call Dispatch, which takes the same mutex.
    if (host) host->Initialize(EntryPoints());
}

bool Thread::RunOnLibraryThread(std::function<void()> action) {
    const Snapshot snapshot = Require("RunOnLibraryThread");
    if (std::this_thread::get_id() == snapshot.mainThread) {
        // Runs in the caller's stack, so an exception from the action reaches the caller directly.
        action();
        return true;
    }
    snapshot.queue->Push(std::move(action));
    return false;
}

void Thread::Dispatch(std::function<void()> action) { Require("Dispatch").queue->Push(std::move(action)); }

bool Thread::IsLibraryThread() { return std::this_thread::get_id() == Require("IsLibraryThread").mainThread; }

void Thread::SetNativeThreadHost(std::shared_ptr<INativeThreadHost> host) {
    auto& s = state();
    bool initialized = false;
    {
        std::lock_guard lock(s.mutex);
        s.host = host;
        initialized = s.mainThread.has_value();
    }
    // Whichever of Initialize and SetNativeThreadHost comes second hands over the entry points, so
    // either order works. A null host just clears the stored one.
    if (host && initialized) host->Initialize(EntryPoints());
}

// Only stores the action. Each callback takes one, so three queued actions need three callbacks.
void Thread::QueueInstantAction(std::function<void()> action) {
    auto& s = state();
    std::lock_guard lock(s.instantMutex);
    s.instantQueue.push_back(std::move(action));
}

void Thread::StoreDelayedAction(int key, std::function<void()> action) {
    auto& s = state();
    std::lock_guard lock(s.delayedMutex);
    // A key holds one action: storing under 7 twice drops the first, and a single callback for 7
    // runs the second.
    s.delayedQueue.insert_or_assign(key, std::move(action));
}

// The three locks are taken one after another, never nested, so they impose no lock order.
void Thread::ResetForTests() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.mainThread.reset();
        s.queue.reset();
        s.host.reset();
        s.dispatcher.Reset();
    }
    {
        std::lock_guard lock(s.instantMutex);
        s.instantQueue.clear();
    }
    std::lock_guard lock(s.delayedMutex);
    s.delayedQueue.clear();
}

void ovra_runOnMainThreadCallback() {
    auto& s = state();
    std::function<void()> action;
    {
        std::lock_guard lock(s.instantMutex);
        if (s.instantQueue.empty()) return;
        // Moved out and popped before it runs, so the action runs without the lock and may queue
        // another one.
        action = std::move(s.instantQueue.front());
        s.instantQueue.pop_front();
    }
    RunLogged(std::move(action));
}

void ovra_runOnMainThreadDelayedCallback(int key) {
    auto& s = state();
    std::function<void()> action;
    {
        std::lock_guard lock(s.delayedMutex);
        const auto it = s.delayedQueue.find(key);
        if (it == s.delayedQueue.end()) return;
        action = std::move(it->second);
        // Erased before the run, so the action can store a new one under its own key without
        // losing it.
        s.delayedQueue.erase(it);
    }
    RunLogged(std::move(action));
}

}  // namespace Ovra::Internal
