#pragma once
// The simulated host's own thread: runs work items after a delay (real time), earliest deadline first
// and in posting order among equal deadlines. The host answers from it, as a real native host answers
// from its own threads. Work still queued when the worker is destroyed is dropped.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class HostWorker {
public:
    HostWorker();
    ~HostWorker();
    HostWorker(const HostWorker&) = delete;
    HostWorker& operator=(const HostWorker&) = delete;

    // Any thread. A work item that throws is logged and the worker goes on.
    void Post(std::chrono::milliseconds delay, std::function<void()> work);
    // Blocks until no work is queued or running (work posted meanwhile is waited for too).
    // Must not be called from the worker itself.
    void WaitUntilIdle();
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Item {
        std::chrono::steady_clock::time_point deadline;
        std::uint64_t sequence;
        std::function<void()> work;
    };
    static bool Later(const Item& a, const Item& b);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Item> items_;  // a min-heap on (deadline, sequence)
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;  // an item is being run
    bool stopping_ = false;
    std::thread thread_;  // last: starts after the fields above exist
};

}  // namespace Engine
