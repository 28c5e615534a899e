#include "engine/host/host_message_log.h"

#include <utility>

namespace Engine {

std::size_t HostMessageLog::Add(HostMessage message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    return messages_.size() - 1;
}

void HostMessageLog::SetReply(std::size_t index, std::string reply) {
    std::lock_guard lock(mutex_);
    if (index < messages_.size()) messages_[index].reply = std::move(reply);
}

std::vector<HostMessage> HostMessageLog::All() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<HostMessage> HostMessageLog::Of(HostMessageKind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<HostMessage> out;
    for (const HostMessage& message : messages_)
        if (message.kind == kind) out.push_back(message);
    return out;
}

std::vector<HostMessage> HostMessageLog::Of(HostMessageKind kind, std::string_view tag) const {
    std::lock_guard lock(mutex_);
    std::vector<HostMessage> out;
    for (const HostMessage& message : messages_)
        if (message.kind == kind && message.tag == tag) out.push_back(message);
    return out;
}

std::size_t HostMessageLog::Count(HostMessageKind kind, std::string_view tag) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const HostMessage& message : messages_) count += message.kind == kind && message.tag == tag;
    return count;
}

void HostMessageLog::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace Engine
