#include "game/world/entity/scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/util/scope_exit.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

bool Scheduler::LoopEntry::ProcessUpdate() {
    if (accumulatedDelta_ < interval_) return false;
    accumulatedDelta_ -= interval_;
    if (action_) action_();
    return true;
}

bool Scheduler::OnceEntry::ProcessUpdate() {
    if (accumulatedDelta_ < delay_) return false;
    // Expired before the action runs, so an action that fails is not run again at every tick.
    isExpired_ = true;
    if (action_) action_();
    return true;
}

void Scheduler::Awake() {
    Updater* updater = GetComponent<Updater>();
    if (!updater) updater = &GetObject().AddComponent<Updater>();
    // The Updater outlives this component only when it was removed on its own: the callbacks check.
    Engine::Ref<Scheduler> self(this);
    updateSwitch_ = updater->NextUpdateSwitch();
    updater->OnBegin([self] {
        if (Scheduler* s = self.Get()) s->isProcessing_ = false;
    });
    updater->OnUpdate([self](float delta) {
        if (Scheduler* s = self.Get()) s->Tick(delta);
    });
    updater->OnEnd([self] {
        if (Scheduler* s = self.Get()) s->Clear();
    });
    RestIfIdle();
}

void Scheduler::RestIfIdle() {
    // Outside a tick nothing is left to remove: Unschedule erased it at once, and the tick's end did.
    const bool awake = isProcessing_ || !entries_.empty() || !toBeAddedEntries_.empty() || !toBeRemovedEntries_.empty();
    if (awake == updateAwake_) return;
    updateAwake_ = awake;
    updateSwitch_.SetAwake(awake);
}

Scheduler& Scheduler::Schedule(std::string key, float interval, Action action) {
    if (!(interval > 0.0f)) {
        throw std::invalid_argument("Scheduler: the repeating timer \"" + key + "\" needs a positive interval");
    }
    return Add(std::move(key), std::make_unique<LoopEntry>(interval, std::move(action)));
}

Scheduler& Scheduler::ScheduleOnce(std::string key, float delay, Action action) {
    return Add(std::move(key), std::make_unique<OnceEntry>(delay, std::move(action)));
}

Scheduler& Scheduler::Add(std::string key, std::unique_ptr<IEntry> entry) {
    if (isProcessing_) {
        // Whether the running table still holds the key is known only at the end of the tick; the
        // entry joins at the start of the next one.
        if (toBeAddedEntries_.contains(key)) {
            LogDuplicate(key);
            return *this;
        }
        toBeAddedEntries_.emplace(std::move(key), std::move(entry));
        return *this;
    }
    if (entries_.contains(key) || toBeAddedEntries_.contains(key)) {
        LogDuplicate(key);
        return *this;
    }
    entries_.emplace(std::move(key), std::move(entry));
    RestIfIdle();
    return *this;
}

Scheduler& Scheduler::Unschedule(const std::string& key) {
    if (isProcessing_) {
        toBeRemovedEntries_.push_back(key);
    } else {
        entries_.erase(key);
    }
    toBeAddedEntries_.erase(key);
    RestIfIdle();
    return *this;
}

void Scheduler::LogDuplicate(const std::string& key) const {
    Engine::Log::Warning("Scheduler on '" + GetObject().Name() + "': \"" + key +
                         "\" is already scheduled; the running timer is kept");
}

bool Scheduler::IsUnscheduledThisTick(const std::string& key) const {
    return std::find(toBeRemovedEntries_.begin(), toBeRemovedEntries_.end(), key) != toBeRemovedEntries_.end();
}

void Scheduler::Tick(float delta) {
    for (auto& [key, entry] : toBeAddedEntries_) {
        if (entries_.contains(key)) {
            LogDuplicate(key);
            continue;
        }
        entries_.emplace(key, std::move(entry));
    }
    toBeAddedEntries_.clear();

    isProcessing_ = true;
    // Also when an action throws: the tick ends, drops what expired and was unscheduled, and the
    // scheduler takes new timers again.
    Engine::ScopeExit finish([this] {
        isProcessing_ = false;
        for (auto it : expiredEntries_) entries_.erase(it);
        expiredEntries_.clear();
        for (const std::string& key : toBeRemovedEntries_) entries_.erase(key);
        toBeRemovedEntries_.clear();
        if (clearAfterTick_) {
            clearAfterTick_ = false;
            Clear();
        }
        RestIfIdle();
    });
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        IEntry& entry = *it->second;
        entry.AddDelta(delta);
        try {
            while (entry.ProcessUpdate()) {
                if (entry.IsExpired() || IsUnscheduledThisTick(it->first)) break;
            }
        } catch (...) {
            if (entry.IsExpired()) expiredEntries_.push_back(it);
            throw;
        }
        if (entry.IsExpired()) expiredEntries_.push_back(it);
    }
}

void Scheduler::Clear() {
    if (isProcessing_) {
        // The entity was removed by one of this tick's actions: drop everything once the tick ends.
        clearAfterTick_ = true;
        return;
    }
    entries_.clear();
    // Timers scheduled or cancelled during the last tick belong to the entity's old life as well.
    toBeAddedEntries_.clear();
    toBeRemovedEntries_.clear();
    RestIfIdle();
}

}  // namespace Ruskel
