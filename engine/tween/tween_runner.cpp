#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/tween/tween_core.h"

namespace Engine {

using TweenInternal::Core;

namespace {

// Every live runner, for Tween::KillTweensOf. Main thread only; never freed (runners may be statics).
std::vector<TweenRunner*>& Registry() {
    static auto* runners = new std::vector<TweenRunner*>();
    return *runners;
}

TweenRunner& DefaultInstance() {
    static auto* runner = new TweenRunner();
    return *runner;
}

bool defaultHooked = false;

// Lives inside the Late hook of the Runtime that updates the default runner: when that Runtime ends and
// lets go of its hooks, the default runner is unhooked and its tweens are dropped.
struct DefaultHookGuard {
    DefaultHookGuard() = default;
    DefaultHookGuard(const DefaultHookGuard&) = delete;
    DefaultHookGuard& operator=(const DefaultHookGuard&) = delete;
    ~DefaultHookGuard() {
        defaultHooked = false;
        DefaultInstance().DropAll();
    }
};

bool Holds(const TweenRunner* runner, const Core& core) {
    return core.runner == runner && !core.parent && !core.killed;
}

}  // namespace

TweenRunner::TweenRunner() { Registry().push_back(this); }

TweenRunner::~TweenRunner() {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    DropAll();
}

TweenRunner& TweenRunner::Default() {
    TweenRunner& runner = DefaultInstance();
    if (!defaultHooked && Runtime::HasCurrent()) {
        defaultHooked = true;
        auto guard = std::make_shared<DefaultHookGuard>();
        Runtime::Current().AddFrameHook(FrameStage::Late, [guard, &runner](float dt) { runner.Update(dt); });
    }
    return runner;
}

void TweenRunner::Adopt(const std::shared_ptr<Core>& core) {
    TweenRunner* old = core->runner;
    if (old == this) return;
    if (old) old->Release(core);
    // Moved away during this runner's Update and back before its sweep: still listed in active_.
    bool listed = old && updating_ && std::find(active_.begin(), active_.end(), core) != active_.end();
    core->runner = this;
    if (!listed) pending_.push_back(core);
}

void TweenRunner::Release(const std::shared_ptr<Core>& core) {
    // Searched from the back: a tween usually moves right after it was made.
    auto last = [&core](std::vector<std::shared_ptr<Core>>& list) {
        auto it = std::find(list.rbegin(), list.rend(), core);
        if (it != list.rend()) list.erase(std::next(it).base());
    };
    last(pending_);  // pending_ is not walked during an Update
    if (!updating_) last(active_);
    core->runner = nullptr;
}

void TweenInternal::DetachFromRunner(const std::shared_ptr<Core>& core) {
    if (core->runner) core->runner->Release(core);
}

void TweenRunner::Update(float dt) {
    if (updating_) return;  // an Update from inside a callback of this runner
    double step = std::isfinite(dt) && dt > 0 ? static_cast<double>(dt) : 0.0;
    updating_ = true;
    for (auto& core : pending_) active_.push_back(std::move(core));
    pending_.clear();
    // Tweens made or moved here meanwhile wait in pending_, so active_ stays as it is during the loop.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        std::shared_ptr<Core> core = active_[i];
        if (!Holds(this, *core)) continue;
        try {
            core->Update(step);
        } catch (const std::exception& e) {
            Log::Error(std::string("A tween callback failed, the tween is killed: ") + e.what());
            core->Kill(false);
        } catch (...) {
            Log::Error("A tween callback failed, the tween is killed: unknown exception");
            core->Kill(false);
        }
    }
    updating_ = false;
    Sweep();
}

void TweenRunner::Sweep() {
    auto gone = [this](const std::shared_ptr<Core>& core) { return !Holds(this, *core); };
    active_.erase(std::remove_if(active_.begin(), active_.end(), gone), active_.end());
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), gone), pending_.end());
}

namespace {
template <class Pred>
std::vector<std::shared_ptr<Core>> Select(const TweenRunner* runner, const std::vector<std::shared_ptr<Core>>& a,
                                          const std::vector<std::shared_ptr<Core>>& b, Pred pred) {
    std::vector<std::shared_ptr<Core>> out;
    for (const auto* list : {&a, &b})
        for (const auto& core : *list)
            if (Holds(runner, *core) && pred(*core)) out.push_back(core);
    return out;
}

// Kills those of `victims` still alive (a kill's callback may have killed others); answers how many.
int KillEach(const std::vector<std::shared_ptr<Core>>& victims, bool complete) {
    int killed = 0;
    for (const auto& core : victims) {
        if (core->killed) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}
}  // namespace

int TweenRunner::KillAll(bool complete) {
    const int killed = KillEach(Select(this, active_, pending_, [](const Core&) { return true; }), complete);
    if (!updating_) Sweep();
    return killed;
}

int TweenRunner::KillTweensOfId(const void* targetId, bool complete) {
    const int killed = KillEach(
        Select(this, active_, pending_, [targetId](const Core& c) { return c.hasTarget && c.targetId == targetId; }),
        complete);
    if (!updating_) Sweep();
    return killed;
}

int TweenRunner::KillTweensOfIdEverywhere(const void* targetId, bool complete) {
    if (!targetId) return 0;
    int killed = 0;
    auto runners = Registry();  // a copy: a callback may make or destroy runners
    for (TweenRunner* runner : runners)
        if (std::find(Registry().begin(), Registry().end(), runner) != Registry().end())
            killed += runner->KillTweensOfId(targetId, complete);
    return killed;
}

void TweenRunner::DropAll() {
    auto victims = Select(this, active_, pending_, [](const Core&) { return true; });
    active_.clear();
    pending_.clear();
    for (auto& core : victims) {
        core->runner = nullptr;
        core->Drop();
    }
}

std::size_t TweenRunner::ActiveCount() const {
    return Select(this, active_, pending_, [](const Core&) { return true; }).size();
}

}  // namespace Engine
