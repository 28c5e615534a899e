/*
 * Records what the framework sends and plays back the answers a test has set up. Call gathers what
 * applies to its tag under mutex_, then answers with the lock released: Send picks the thread, and
 * Deliver logs the message and runs the framework's callback. An asynchronous request without a
 * script waits in pending_ until Answer takes it out.
 */
#include "engine/host/scripted_native_host.h"

#include <stdexcept>
#include <utility>

#include "engine/host/async_request.h"
#include "engine/tasks/task_scheduler.h"

namespace Engine {

// Workers use this object through a plain pointer, and destroying a std::thread that is still
// joinable ends the process, so they are joined before the members go.
ScriptedNativeHost::~ScriptedNativeHost() { WaitForWorkers(); }

void ScriptedNativeHost::SetActivity(NativeActivity activity) {
    log_.Add({HostMessageKind::SetActivity, {}, {}, {}});
    std::lock_guard lock(mutex_);
    activity_ = std::move(activity);
}

void ScriptedNativeHost::InitializePlugins(const std::string& version) {
    log_.Add({HostMessageKind::InitializePlugins, {}, version, {}});
}

void ScriptedNativeHost::AddPlugin(const std::string& name) { log_.Add({HostMessageKind::AddPlugin, name, {}, {}}); }

void ScriptedNativeHost::RemovePlugin(const std::string& name) {
    log_.Add({HostMessageKind::RemovePlugin, name, {}, {}});
}

void ScriptedNativeHost::InitializeMessageBridge(NativeMessageCallback callback) {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
}

void ScriptedNativeHost::InitializeThread(NativeThreadCallback callback) {
    std::lock_guard lock(mutex_);
    threadCallback_ = std::move(callback);
}

std::string ScriptedNativeHost::Call(const std::string& tag, const std::string& message) {
    // Logged before anything else, so a call that throws is still recorded and inline callbacks
    // come after their call in the log.
    const std::size_t entry = log_.Add({HostMessageKind::Call, tag, message, {}});
    std::string reply;
    std::optional<AsyncScript> script;
    std::vector<Callback> callbacks;
    {
        std::lock_guard lock(mutex_);
        // Checked before the queue is touched: a failing call uses up no queued list and leaves no
        // pending request.
        if (const auto failure = failures_.find(tag); failure != failures_.end()) {
            throw std::runtime_error(failure->second);
        }
        if (const auto it = replies_.find(tag); it != replies_.end()) reply = it->second;
        if (const auto it = asyncScripts_.find(tag); it != asyncScripts_.end()) script = it->second;
        // A queued list replaces the standing one for a single call, even when the queued list is
        // empty and nothing is sent. With A and B queued and C set, four calls send A, B, C and C.
        if (const auto queued = queuedCallbacks_.find(tag); queued != queuedCallbacks_.end() && !queued->second.empty()) {
            callbacks = std::move(queued->second.front());
            queued->second.pop_front();
        } else if (const auto it = callbacks_.find(tag); it != callbacks_.end()) {
            // Copied, not moved, because the standing list serves later calls too.
            callbacks = it->second;
        }
    }
    // Filled in before anything is sent, so a callback that reads the log inline finds the call's
    // reply there.
    log_.SetReply(entry, reply);
    if (auto request = ParseHostAsyncRequest(message)) {
        if (script) {
            // Sending has to happen outside the lock: Deliver and the worker case of Send take
            // mutex_ themselves, and an inline callback may call the host again. This answer goes
            // out ahead of the tag's callbacks.
            Send(request->callbackTag, script->reply, script->thread);
        } else {
            std::lock_guard lock(mutex_);
            pending_.push_back({tag, request->callbackTag, request->message});
        }
    }
    for (Callback& callback : callbacks) Send(std::move(callback.tag), std::move(callback.message), callback.thread);
    return reply;
}

void ScriptedNativeHost::SetReply(std::string tag, std::string reply) {
    std::lock_guard lock(mutex_);
    replies_.insert_or_assign(std::move(tag), std::move(reply));
}

void ScriptedNativeHost::SetCallFailure(std::string tag, std::string what) {
    std::lock_guard lock(mutex_);
    failures_.insert_or_assign(std::move(tag), std::move(what));
}

void ScriptedNativeHost::ClearCallFailure(std::string_view tag) {
    std::lock_guard lock(mutex_);
    // Found first and erased by iterator, because looking up a string_view needs no temporary
    // std::string, whereas erasing by such a key is not offered before C++23.
    if (const auto it = failures_.find(tag); it != failures_.end()) failures_.erase(it);
}

void ScriptedNativeHost::SetAsyncReply(std::string tag, std::string reply, ReplyThread thread) {
    std::lock_guard lock(mutex_);
    asyncScripts_.insert_or_assign(std::move(tag), AsyncScript{std::move(reply), thread});
}

void ScriptedNativeHost::SetCallbacks(std::string tag, std::vector<Callback> callbacks) {
    std::lock_guard lock(mutex_);
    if (callbacks.empty()) {
        callbacks_.erase(tag);
    } else {
        callbacks_.insert_or_assign(std::move(tag), std::move(callbacks));
    }
}

void ScriptedNativeHost::QueueCallbacks(std::string tag, std::vector<Callback> callbacks) {
    std::lock_guard lock(mutex_);
    queuedCallbacks_[std::move(tag)].push_back(std::move(callbacks));
}

std::size_t ScriptedNativeHost::QueuedCallbacks(std::string_view tag) const {
    std::lock_guard lock(mutex_);
    const auto it = queuedCallbacks_.find(tag);
    // A tag whose lists are used up keeps an empty queue and gives 0, just like a tag that was
    // never queued.
    return it == queuedCallbacks_.end() ? 0 : it->second.size();
}

std::vector<ScriptedNativeHost::Request> ScriptedNativeHost::PendingRequests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so a test can go through the list while Answer removes entries from the
    // original.
    return pending_;
}

// When several requests share a callback tag, each call answers the oldest one left. The request
// is removed before the answer is sent, so an inline callback no longer sees it as pending.
void ScriptedNativeHost::Answer(const std::string& callbackTag, std::string reply, ReplyThread thread) {
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.begin();
        while (it != pending_.end() && it->callbackTag != callbackTag) ++it;
        if (it == pending_.end()) throw std::invalid_argument("No request is held under " + callbackTag);
        pending_.erase(it);
    }
    Send(callbackTag, std::move(reply), thread);
}

void ScriptedNativeHost::Send(std::string tag, std::string message, ReplyThread thread) {
    switch (thread) {
        case ReplyThread::Inline:
            Deliver(std::move(tag), std::move(message));
            break;
        case ReplyThread::MainThread:
            TaskScheduler::Current().Post(
                [weak = weak_from_this(), tag = std::move(tag), message = std::move(message)]() mutable {
                    if (auto self = weak.lock()) self->Deliver(std::move(tag), std::move(message));
                });
            break;
        case ReplyThread::Worker: {
            // Captures this without owning it, relying on the destructor to join the thread.
            std::thread worker([this, tag = std::move(tag), message = std::move(message)]() mutable {
                Deliver(std::move(tag), std::move(message));
            });
            std::lock_guard lock(mutex_);
            workers_.push_back(std::move(worker));
            break;
        }
    }
}

void ScriptedNativeHost::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // Moved to a local list so that joining happens without the lock. A worker needs mutex_ in
        // Deliver to finish, so joining under it could hang.
        workers.swap(workers_);
    }
    for (std::thread& worker : workers) worker.join();
}

void ScriptedNativeHost::Deliver(std::string tag, std::string message) {
    NativeMessageCallback callback;
    {
        std::lock_guard lock(mutex_);
        // Copied so that it runs unlocked and may call back into the host. The message is logged
        // even when no callback has been set.
        callback = callback_;
    }
    log_.Add({HostMessageKind::Callback, tag, message, {}});
    if (callback) callback(tag, message);
}

bool ScriptedNativeHost::HasMessageCallback() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(callback_);
}

std::optional<NativeActivity> ScriptedNativeHost::Activity() const {
    std::lock_guard lock(mutex_);
    return activity_;
}

std::optional<NativeThreadCallback> ScriptedNativeHost::ThreadCallback() const {
    std::lock_guard lock(mutex_);
    return threadCallback_;
}

}  // namespace Engine
