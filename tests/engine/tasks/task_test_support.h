#pragma once
// Shared by the task library's tests: a fixture that owns the scheduler for one test (main thread,
// virtual clock, reset before and after) and a probe that counts destructions.
#include "engine/tasks/clock.h"
#include "engine/tasks/task_scheduler.h"

#include <gtest/gtest.h>

namespace TaskTesting {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler().Reset();
        Scheduler().SetMainThread();
        Scheduler().SetClock(&clock);
    }
    void TearDown() override { Scheduler().Reset(); }

    static Engine::TaskScheduler& Scheduler() { return Engine::TaskScheduler::Current(); }

    Engine::VirtualClock clock;
};

// Counts its own destruction: put one in a coroutine frame to see the frame's locals destroyed.
class Probe {
public:
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() { ++*destroyed_; }

private:
    int* destroyed_;
};

}  // namespace TaskTesting
