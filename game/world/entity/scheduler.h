#pragma once
// Scheduler: named one-shot and repeating timers of an entity that advance only with the fixed step, so
// they stop when the world is paused and a pooled object comes back without running timers.
//
// It sits on the Updater of its object (adding one when the object has none): on begin it resets its
// processing flag, on every step it runs a tick with the step's delta, on end it drops every timer.
//
// A tick of `delta`: timers scheduled during the previous tick join; every timer takes the delta and fires
// as often as it is due (a repeating timer once per whole interval that has accumulated, a one-shot timer
// once, after which it is gone). Timers scheduled during a tick only start counting at the next tick;
// a timer unscheduled during a tick does not fire again in it and is gone at its end.
//
// A key is scheduled at most once at a time: scheduling a key that is already scheduled keeps the
// running timer and logs a warning. Sums of deltas are single-precision, as the step is. While no timer
// is scheduled its update callback sleeps (Updater::SetUpdateAwake): a tick would do nothing.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/world/entity/entity_component.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

class Scheduler : public Engine::Cloneable<Scheduler, EntityComponent> {
public:
    using Action = std::function<void()>;

    // One timer.
    class IEntry {
    public:
        virtual ~IEntry() = default;
        virtual bool IsExpired() const = 0;
        virtual void AddDelta(float delta) = 0;
        // True when it fired.
        virtual bool ProcessUpdate() = 0;
    };

    // Fires once per whole interval accumulated; never expires.
    class LoopEntry final : public IEntry {
    public:
        LoopEntry(float interval, Action action) : interval_(interval), action_(std::move(action)) {}
        bool IsExpired() const override { return false; }
        void AddDelta(float delta) override { accumulatedDelta_ += delta; }
        bool ProcessUpdate() override;
        float AccumulatedDelta() const { return accumulatedDelta_; }

    private:
        float interval_;
        Action action_;
        float accumulatedDelta_ = 0.0f;
    };

    // Fires once when the accumulated delta reaches the delay, then expires.
    class OnceEntry final : public IEntry {
    public:
        OnceEntry(float delay, Action action) : delay_(delay), action_(std::move(action)) {}
        bool IsExpired() const override { return isExpired_; }
        void AddDelta(float delta) override { accumulatedDelta_ += delta; }
        bool ProcessUpdate() override;

    private:
        float delay_;
        Action action_;
        float accumulatedDelta_ = 0.0f;
        bool isExpired_ = false;
    };

    Scheduler() = default;
    // A copy (a template's clone) starts without timers.
    Scheduler(const Scheduler& other) : Cloneable(other) {}

    // A repeating timer under `key`. Throws std::invalid_argument naming the key when the interval is not
    // positive (it would fire without end in one tick).
    Scheduler& Schedule(std::string key, float interval, Action action);
    // A one-shot timer under `key`.
    Scheduler& ScheduleOnce(std::string key, float delay, Action action);
    // Cancels the timer under `key` (also one scheduled during the running tick); an absent key is ignored.
    Scheduler& Unschedule(const std::string& key);

protected:
    void Awake() override;

private:
    using Entries = std::unordered_map<std::string, std::unique_ptr<IEntry>>;

    void Tick(float delta);
    void Clear();
    Scheduler& Add(std::string key, std::unique_ptr<IEntry> entry);
    void LogDuplicate(const std::string& key) const;
    // Its update callback sleeps while no timer is scheduled (a tick would do nothing).
    void RestIfIdle();
    bool IsUnscheduledThisTick(const std::string& key) const;

    Entries entries_;
    Entries toBeAddedEntries_;
    std::vector<std::string> toBeRemovedEntries_;
    std::vector<Entries::iterator> expiredEntries_;
    bool isProcessing_ = false;
    bool clearAfterTick_ = false;
    UpdateSwitch updateSwitch_;
    bool updateAwake_ = true;  // as last handed to the Updater (a callback is registered awake)
};

}  // namespace Ruskel
