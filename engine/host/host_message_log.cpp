#include "engine/host/host_message_log.h"

#include <utility>

namespace Engine {

HostMessageLog::HostMessageLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

std::size_t HostMessageLog::Add(HostMessage message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    const std::size_t index = dropped_ + messages_.size() - 1;
    TrimLocked();
    return index;
}

void HostMessageLog::SetReply(std::size_t index, std::string reply) {
    std::lock_guard lock(mutex_);
    if (index >= dropped_ && index - dropped_ < messages_.size()) messages_[index - dropped_].reply = std::move(reply);
}

void HostMessageLog::SetCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    capacity_ = capacity > 0 ? capacity : 1;
    TrimLocked();
}

std::size_t HostMessageLog::Capacity() const {
    std::lock_guard lock(mutex_);
    return capacity_;
}

std::size_t HostMessageLog::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void HostMessageLog::TrimLocked() {
    while (messages_.size() > capacity_) {
        messages_.pop_front();
        ++dropped_;
    }
}

std::vector<HostMessage> HostMessageLog::All() const {
    std::lock_guard lock(mutex_);
    return {messages_.begin(), messages_.end()};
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
    // Positions are never reused: a late SetReply for a cleared call must not land on a newer message.
    dropped_ += messages_.size();
    messages_.clear();
}

}  // namespace Engine
