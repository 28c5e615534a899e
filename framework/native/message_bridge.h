#pragma once
// The tag-addressed text channel to the native side:
//   Call(tag, message)       a synchronous call answered at once with a text (possibly empty);
//   CallAsync(tag, message)  a request answered later by one message on a callback tag made of the tag
//                            and a running number ("Platform_testConnection0", then ...1, ...), sent as
//                            the JSON record {"callback_tag": ..., "message": ...};
//   RegisterHandler          a handler for messages the native side sends on a tag.
//
// Threads: all operations run on the main thread (no lock). Messages arriving on other threads are moved
// to the main thread (Thread::RunOnLibraryThread) before any handler runs; one arriving on the main
// thread, also inside a Call, runs its handler at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/host/native_host.h"
#include "engine/tasks/task.h"

namespace Ovra::Internal {

class IMessageBridge {
public:
    using Handler = std::function<void(const std::string& message)>;

    virtual ~IMessageBridge() = default;
    // Throws std::invalid_argument "Failed to register handler: <tag>" when the tag has a handler; the
    // first one stays.
    virtual void RegisterHandler(Handler handler, const std::string& tag) = 0;
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
    // The reply sent on the callback tag; pending until it arrives (no time-out: race it against a
    // timer when a limit is needed). When sending the request fails, the task fails with that fault and
    // nothing stays registered.
    virtual Engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) = 0;
};

// The outgoing half over a native host.
class IMessageBridgeImpl {
public:
    virtual ~IMessageBridgeImpl() = default;
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
};

// Registers with the host a callback that hands each incoming message to `callCpp` on the main thread
// (Thread::RunOnLibraryThread; Thread::Initialize must have run before the host sends anything). A
// failure of `callCpp` is logged as an error; the message is lost.
class MessageBridgeImplNative : public IMessageBridgeImpl {
public:
    using Incoming = std::function<void(const std::string& tag, const std::string& message)>;
    MessageBridgeImplNative(std::shared_ptr<Engine::INativeHost> host, Incoming callCpp);
    std::string Call(const std::string& tag, const std::string& message) override;

private:
    std::shared_ptr<Engine::INativeHost> host_;
};

class MessageBridge : public IMessageBridge {
public:
    // Registers the incoming-message callback with the host.
    explicit MessageBridge(std::shared_ptr<Engine::INativeHost> host);
    ~MessageBridge() override;

    void RegisterHandler(Handler handler, const std::string& tag) override;
    std::string Call(const std::string& tag, const std::string& message) override;
    Engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) override;
    // Throws std::invalid_argument "Failed to deregister handler: <tag>" when the tag has none.
    virtual void DeregisterHandler(const std::string& tag);

    // Runs the handler of the tag with the message (main thread). Throws std::invalid_argument
    // "Failed to call handler: <tag>" when the tag has none.
    void CallCpp(const std::string& tag, const std::string& message);

    // The end of the bridge (the framework's shutdown): every handler goes, so the requests still
    // waiting for their answer are abandoned now (their awaiting coroutines are destroyed); messages
    // arriving later are dropped, DeregisterHandler does nothing, and RegisterHandler, Call and
    // CallAsync throw std::logic_error.
    void Close();
    bool IsClosed() const;

    bool HasHandler(const std::string& tag) const;
    // The number the next asynchronous call will get (unless that callback tag is taken).
    std::uint64_t CallbackCounter() const;

    // The asynchronous request record, as sent: {"callback_tag": ..., "message": ...}.
    struct CallAsyncRequest {
        std::string callback_tag;
        std::string message;
    };
    static std::string WriteRequest(const CallAsyncRequest& request);

private:
    struct State {
        bool closed = false;
        std::uint64_t callbackCounter = 0;
        std::map<std::string, Handler, std::less<>> handlers;
    };
    static void CallCpp(State& state, const std::string& tag, const std::string& message);
    void RequireOpen(const char* operation) const;

    std::shared_ptr<State> state_;  // the native callback holds it weakly
    std::unique_ptr<IMessageBridgeImpl> impl_;
};

}  // namespace Ovra::Internal
