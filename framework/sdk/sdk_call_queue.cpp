/*
 * Holds, runs or drops calls according to a status that leaves Waiting at most once. MarkReady and
 * MarkUnavailable both return early after that, so whichever comes first decides.
 */
#include "framework/sdk/sdk_call_queue.h"

#include <exception>
#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {

SdkCallQueue::SdkCallQueue(std::string owner) : owner_(std::move(owner)) {}

void SdkCallQueue::Run(std::function<void()> call) {
    switch (status_) {
        case Status::Ready: call(); break;
        case Status::Waiting: pending_.push_back(std::move(call)); break;
        case Status::Unavailable: break;
    }
}

void SdkCallQueue::MarkReady() {
    if (status_ != Status::Waiting) return;
    // Set before the replay, so a Run made from inside a replayed call executes directly instead
    // of being queued.
    status_ = Status::Ready;
    while (!pending_.empty()) {
        // Taken off the queue before it runs, so a call that throws is not replayed again.
        std::function<void()> call = std::move(pending_.front());
        pending_.pop_front();
        try {
            call();
        } catch (const std::exception& e) {
            Engine::Log::Error(owner_ + ": a queued call failed: " + e.what());
        } catch (...) {
            Engine::Log::Error(owner_ + ": a queued call failed");
        }
    }
}

void SdkCallQueue::MarkUnavailable() {
    if (status_ != Status::Waiting) return;
    status_ = Status::Unavailable;
    // Logged before clearing, while the count is still there to report.
    if (!pending_.empty()) {
        Engine::Log::Info(owner_ + ": the SDK is not available; " + std::to_string(pending_.size()) +
                          " queued calls are dropped, and later ones too");
    }
    pending_.clear();
}

}  // namespace Ovra::Internal
