#pragma once
// Time sources for the task scheduler, in whole milliseconds. Reads are thread-safe.
#include <atomic>
#include <cstdint>

namespace Engine {

class Clock {
public:
    virtual ~Clock();
    virtual std::int64_t NowMs() const = 0;
};

// Monotonic wall time (std::chrono::steady_clock).
class SteadyClock : public Clock {
public:
    std::int64_t NowMs() const override;
};

// Time that moves only when told to; starts at 0. For tests and headless runs.
class VirtualClock : public Clock {
public:
    std::int64_t NowMs() const override { return now_.load(std::memory_order_acquire); }
    void AdvanceMs(std::int64_t ms) { now_.fetch_add(ms, std::memory_order_acq_rel); }
    void SetMs(std::int64_t ms) { now_.store(ms, std::memory_order_release); }

private:
    std::atomic<std::int64_t> now_{0};
};

}  // namespace Engine
