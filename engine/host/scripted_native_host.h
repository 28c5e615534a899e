#pragma once
// A native host for tests whose answers each test chooses:
//
//   auto host = std::make_shared<Engine::ScriptedNativeHost>();
//   host->SetReply("Platform_getViewSize", R"({"width":320})");               // a synchronous answer
//   host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Worker);  // every request answered
//   ... or leave a tag unscripted: its requests are held, and the test answers them itself:
//   host->Answer(host->PendingRequests().at(0).callbackTag, "false", ReplyThread::MainThread);
//   host->SetCallbacks("AdMobInterstitialAd_load_id", {{"AdMobInterstitialAd_onLoaded_id", "", ReplyThread::Inline}});
//   host->QueueCallbacks("AdMobInterstitialAd_load_id", {{...onFailedToLoad..., R"({"code":3,"message":"No fill"})",
//                                                         ReplyThread::MainThread}});  // the next call only
//
// ReplyThread says where the answer reaches the framework's callback: Inline inside the call that
// made the request (or inside Send), MainThread at the next TaskScheduler::RunPosted (one frame later),
// Worker from a thread of its own (join them with WaitForWorkers). Every message is recorded, in order:
// a call, then the callbacks it sent inline; callbacks sent later when they are delivered.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/host/host_message_log.h"
#include "engine/host/native_host.h"

namespace Engine {

enum class ReplyThread { Inline, MainThread, Worker };

// Make it with std::make_shared (main-thread answers hold a weak reference to it).
class ScriptedNativeHost final : public INativeHost, public std::enable_shared_from_this<ScriptedNativeHost> {
public:
    struct Request {
        std::string tag;
        std::string callbackTag;
        std::string message;
    };
    // A message the host sends to the framework in answer to a call.
    struct Callback {
        std::string tag;
        std::string message;
        ReplyThread thread = ReplyThread::Inline;
    };

    ScriptedNativeHost() = default;
    ~ScriptedNativeHost() override;  // joins the worker threads

    // INativeHost.
    void SetActivity(NativeActivity activity) override;
    void InitializePlugins(const std::string& version) override;
    void AddPlugin(const std::string& name) override;
    void RemovePlugin(const std::string& name) override;
    void InitializeMessageBridge(NativeMessageCallback callback) override;
    std::string Call(const std::string& tag, const std::string& message) override;
    void InitializeThread(NativeThreadCallback callback) override;

    // What Call answers for the tag (default ""). For an asynchronous tag this is the call's own reply.
    void SetReply(std::string tag, std::string reply);
    // Call throws std::runtime_error(what) for the tag, until ClearCallFailure.
    void SetCallFailure(std::string tag, std::string what);
    void ClearCallFailure(std::string_view tag);
    // Every asynchronous request on the tag is answered with the reply on its callback tag.
    void SetAsyncReply(std::string tag, std::string reply, ReplyThread thread);

    // Every call on the tag then sends the callbacks, in order, after the call's reply is recorded (the
    // inline ones before Call returns). An empty list forgets the tag's callbacks.
    void SetCallbacks(std::string tag, std::vector<Callback> callbacks);
    // The next call on the tag sends these callbacks instead of those of SetCallbacks; queued lists are
    // used one per call, oldest first.
    void QueueCallbacks(std::string tag, std::vector<Callback> callbacks);
    // Queued callback lists not used yet, for the tag.
    std::size_t QueuedCallbacks(std::string_view tag) const;

    // Asynchronous requests (calls whose message is a request record) on unscripted tags, oldest first.
    std::vector<Request> PendingRequests() const;
    // Answers a held request; throws std::invalid_argument when no request is held under the tag.
    void Answer(const std::string& callbackTag, std::string reply, ReplyThread thread);
    // Sends any message to the framework.
    void Send(std::string tag, std::string message, ReplyThread thread);
    void WaitForWorkers();

    const HostMessageLog& Messages() const { return log_; }
    bool HasMessageCallback() const;
    std::optional<NativeActivity> Activity() const;
    std::optional<NativeThreadCallback> ThreadCallback() const;

private:
    struct AsyncScript {
        std::string reply;
        ReplyThread thread;
    };
    void Deliver(std::string tag, std::string message);

    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> replies_;
    std::map<std::string, std::string, std::less<>> failures_;
    std::map<std::string, AsyncScript, std::less<>> asyncScripts_;
    std::map<std::string, std::vector<Callback>, std::less<>> callbacks_;
    std::map<std::string, std::deque<std::vector<Callback>>, std::less<>> queuedCallbacks_;
    std::vector<Request> pending_;
    NativeMessageCallback callback_;
    std::optional<NativeActivity> activity_;
    std::optional<NativeThreadCallback> threadCallback_;
    std::vector<std::thread> workers_;
    HostMessageLog log_;
};

}  // namespace Engine
