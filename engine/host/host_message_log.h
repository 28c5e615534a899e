#pragma once
// The record a native host keeps of everything that passed through it, for tests: each plugin-manager
// operation, each call from the framework (with the reply it got) and each message sent to the
// framework, in the order they happened. Only the latest `Capacity()` messages are kept (a running
// game sends messages for as long as it runs); a test that needs the whole record asks for it with
// SetCapacity(kUnbounded). Thread-safe.
#include <cstddef>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class HostMessageKind {
    SetActivity,        // no tag
    InitializePlugins,  // message: the framework version
    AddPlugin,          // tag: the plugin name
    RemovePlugin,       // tag: the plugin name
    Call,               // framework -> host: tag, message and the reply
    Callback,           // host -> framework: tag and message
};

struct HostMessage {
    HostMessageKind kind = HostMessageKind::Call;
    std::string tag;
    std::string message;
    std::string reply;  // Call only
};

class HostMessageLog {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    explicit HostMessageLog(std::size_t capacity = kDefaultCapacity);

    // Answers the message's position among all messages ever added, for SetReply.
    std::size_t Add(HostMessage message);
    // Fills in the reply of a call recorded before it was answered (nothing when it is no longer kept).
    void SetReply(std::size_t index, std::string reply);
    // At least 1. Lowering it drops the oldest messages beyond it at once.
    void SetCapacity(std::size_t capacity);
    std::size_t Capacity() const;
    // Messages no longer kept (beyond the capacity, or cleared).
    std::size_t Dropped() const;
    std::vector<HostMessage> All() const;
    // The messages of one kind (and, when given, one tag), in order.
    std::vector<HostMessage> Of(HostMessageKind kind) const;
    std::vector<HostMessage> Of(HostMessageKind kind, std::string_view tag) const;
    std::size_t Count(HostMessageKind kind, std::string_view tag) const;
    void Clear();

private:
    void TrimLocked();

    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::size_t dropped_ = 0;
    std::deque<HostMessage> messages_;
};

}  // namespace Engine
