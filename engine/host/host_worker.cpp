/*
 * Runs posted work one item at a time on a thread that lives as long as the object. Post puts
 * items on a heap under the mutex and wakes Loop, which sleeps until the front item is due, runs
 * it with the mutex released and then looks at the heap afresh. WaitUntilIdle sleeps on a second
 * condition variable, which Loop signals when it finds the heap empty or leaves.
 */
#include "engine/host/host_worker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace Engine {

HostWorker::HostWorker() : thread_([this] { Loop(); }) {}

HostWorker::~HostWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// The standard heap functions keep the greatest element in front, so calling the later item
// greater puts the earliest there. Of (deadline 9, sequence 0), (5, 1) and (5, 2), the item (5, 1)
// runs first.
bool HostWorker::Later(const Item& a, const Item& b) {
    if (a.deadline != b.deadline) return a.deadline > b.deadline;
    return a.sequence > b.sequence;
}

void HostWorker::Post(std::chrono::milliseconds delay, std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(mutex_);
        // A negative delay counts as zero, so such an item cannot overtake work that is already
        // due.
        const auto deadline = std::chrono::steady_clock::now() + std::max(delay, std::chrono::milliseconds(0));
        items_.push_back({deadline, nextSequence_++, std::move(work)});
        std::push_heap(items_.begin(), items_.end(), Later);
    }
    wake_.notify_all();
}

void HostWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (items_.empty() && !running_); });
}

void HostWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (stopping_) break;
        if (items_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
            continue;
        }
        const auto deadline = items_.front().deadline;
        if (std::chrono::steady_clock::now() < deadline) {
            wake_.wait_until(lock, deadline);
            continue;  // re-check: an earlier item may have arrived, or the worker may be stopping
        }
        std::pop_heap(items_.begin(), items_.end(), Later);
        Item item = std::move(items_.back());
        items_.pop_back();
        running_ = true;
        // The mutex is not recursive: work that calls Post would hang if it ran with the lock
        // held. running_ keeps WaitUntilIdle waiting while the item is off the heap.
        lock.unlock();
        try {
            item.work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Simulated native host: a worker item failed: ") + e.what());
        } catch (...) {
            Log::Error("Simulated native host: a worker item failed");
        }
        item.work = nullptr;  // release what the item held before reporting idle
        lock.lock();
        running_ = false;
    }
    items_.clear();
    idle_.notify_all();
}

}  // namespace Engine
