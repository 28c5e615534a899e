#include "framework/native/message_bridge.h"

#include <atomic>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/thread.h"

namespace Ovra::Internal {
namespace {

void LogIncomingFault(const std::string& tag) {
    try {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("MessageBridge: ") + e.what());
    } catch (...) {
        Engine::Log::Error("MessageBridge: the handler of \"" + tag + "\" failed");
    }
}

// Set while static objects are destroyed at exit. Made after the library thread's state (a bridge is
// made after Thread::Initialize), so it goes first: a host thread still delivering then stops here
// instead of reaching a dispatcher that is gone.
struct ExitGuard {
    ~ExitGuard() { exiting.store(true); }
    static inline std::atomic<bool> exiting{false};
};

}  // namespace

MessageBridgeImplNative::MessageBridgeImplNative(std::shared_ptr<Engine::INativeHost> host, Incoming callCpp)
    : host_(std::move(host)) {
    if (!host_) throw std::invalid_argument("MessageBridge needs a native host");
    static ExitGuard exitGuard;
    host_->InitializeMessageBridge([callCpp = std::move(callCpp)](const std::string& tag, const std::string& message) {
        if (ExitGuard::exiting.load()) return;
        // Called on any of the host's threads: nothing may escape into the host.
        try {
            Thread::RunOnLibraryThread([callCpp, tag, message] {
                try {
                    callCpp(tag, message);
                } catch (...) {
                    LogIncomingFault(tag);
                }
            });
        } catch (const std::exception& e) {
            Engine::Log::Error("MessageBridge: the message on \"" + tag + "\" is lost: " + e.what());
        }
    });
}

std::string MessageBridgeImplNative::Call(const std::string& tag, const std::string& message) {
    return host_->Call(tag, message);
}

MessageBridge::MessageBridge(std::shared_ptr<Engine::INativeHost> host) : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    impl_ = std::make_unique<MessageBridgeImplNative>(std::move(host),
                                                      [weak](const std::string& tag, const std::string& message) {
                                                          // A bridge that is gone takes no more messages.
                                                          if (auto state = weak.lock()) CallCpp(*state, tag, message);
                                                      });
}

MessageBridge::~MessageBridge() = default;

void MessageBridge::RequireOpen(const char* operation) const {
    if (state_->closed) throw std::logic_error(std::string("MessageBridge::") + operation + ": the bridge is closed");
}

void MessageBridge::Close() {
    state_->closed = true;
    // Taken out first: a handler's end may reach the bridge again.
    auto handlers = std::exchange(state_->handlers, {});
    handlers.clear();
}

bool MessageBridge::IsClosed() const { return state_->closed; }

void MessageBridge::RegisterHandler(Handler handler, const std::string& tag) {
    RequireOpen("RegisterHandler");
    if (!handler) throw std::invalid_argument("Failed to register handler: " + tag + " (no handler given)");
    if (!state_->handlers.try_emplace(tag, std::move(handler)).second) {
        throw std::invalid_argument("Failed to register handler: " + tag);
    }
}

void MessageBridge::DeregisterHandler(const std::string& tag) {
    if (state_->closed) return;  // every handler went with the close (an owner ending after it)
    if (state_->handlers.erase(tag) == 0) throw std::invalid_argument("Failed to deregister handler: " + tag);
}

std::string MessageBridge::Call(const std::string& tag, const std::string& message) {
    RequireOpen("Call");
    return impl_->Call(tag, message);
}

std::string MessageBridge::WriteRequest(const CallAsyncRequest& request) {
    Engine::Json json = Engine::Json::object();
    json["callback_tag"] = request.callback_tag;
    json["message"] = request.message;
    return Engine::DumpJson(json);
}

Engine::Task<std::string> MessageBridge::CallAsync(const std::string& tag, const std::string& message) {
    RequireOpen("CallAsync");
    // A tag ending in digits can meet another tag's number ("A1" + "0" and "A" + "10"): skip numbers
    // whose callback tag is still waiting for its answer.
    std::string callbackTag;
    do {
        callbackTag = tag + std::to_string(state_->callbackCounter++);
    } while (state_->handlers.contains(callbackTag));

    Engine::TaskCompletionSource<std::string> source;
    Engine::Task<std::string> task = source.GetTask();
    std::weak_ptr<State> weak = state_;
    RegisterHandler(
        [weak, callbackTag, source](const std::string& reply) {
            // One answer only: the handler goes before the result is handed on.
            if (auto state = weak.lock()) state->handlers.erase(callbackTag);
            source.TrySetResult(reply);
        },
        callbackTag);
    try {
        Call(tag, WriteRequest({callbackTag, message}));
    } catch (...) {
        state_->handlers.erase(callbackTag);
        if (!source.TrySetException(std::current_exception())) {
            // The answer came inline before the call failed; the caller already has it.
            Engine::Log::Warning("MessageBridge: \"" + tag + "\" failed after its answer arrived");
        }
    }
    return task;
}

void MessageBridge::CallCpp(const std::string& tag, const std::string& message) { CallCpp(*state_, tag, message); }

void MessageBridge::CallCpp(State& state, const std::string& tag, const std::string& message) {
    if (state.closed) return;  // the framework has ended: nobody is listening
    const auto it = state.handlers.find(tag);
    if (it == state.handlers.end()) throw std::invalid_argument("Failed to call handler: " + tag);
    // A copy: the handler may deregister itself (or others) while it runs.
    const Handler handler = it->second;
    handler(message);
}

bool MessageBridge::HasHandler(const std::string& tag) const { return state_->handlers.contains(tag); }

std::uint64_t MessageBridge::CallbackCounter() const { return state_->callbackCounter; }

}  // namespace Ovra::Internal
