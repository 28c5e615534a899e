#pragma once
// The calls a service over an SDK makes before the SDK is ready. While waiting they are queued; once
// the SDK is ready they are replayed in order and later calls run at once; once it is known that the
// SDK will never be ready (no library, unresolved dependencies, a failed bootstrap) the queue is
// released and later calls are dropped, so nothing piles up for the rest of the run.
//
// A replayed call that throws is logged and the replay goes on. A call made while ready runs directly,
// and its fault goes to the caller. Main thread only.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace Ovra::Internal {

class SdkCallQueue {
public:
    enum class Status { Waiting, Ready, Unavailable };

    // `owner` names the service in log lines.
    explicit SdkCallQueue(std::string owner);

    void Run(std::function<void()> call);
    void MarkReady();
    void MarkUnavailable();

    Status GetStatus() const { return status_; }
    std::size_t Pending() const { return pending_.size(); }

private:
    std::string owner_;
    Status status_ = Status::Waiting;
    std::deque<std::function<void()>> pending_;
};

}  // namespace Ovra::Internal
