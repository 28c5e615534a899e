#pragma once
// The record a native host keeps of everything that passed through it, for tests: each plugin-manager
// operation, each call from the framework (with the reply it got) and each message sent to the
// framework, in the order they happened. Thread-safe.
#include <cstddef>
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
    // Answers the message's position, for SetReply.
    std::size_t Add(HostMessage message);
    // Fills in the reply of a call recorded before it was answered.
    void SetReply(std::size_t index, std::string reply);
    std::vector<HostMessage> All() const;
    // The messages of one kind (and, when given, one tag), in order.
    std::vector<HostMessage> Of(HostMessageKind kind) const;
    std::vector<HostMessage> Of(HostMessageKind kind, std::string_view tag) const;
    std::size_t Count(HostMessageKind kind, std::string_view tag) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<HostMessage> messages_;
};

}  // namespace Engine
