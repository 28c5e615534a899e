/*
 * Drives the object world one frame at a time and owns it from construction to teardown. RunFrame
 * is the core: it takes a copy of the hook list, merges newly registered components into the
 * sorted update list, runs the stages, then frees what was destroyed and prunes both lists. Run
 * calls it on real time, while PumpFrames and PumpUntil call it with given frame lengths and move
 * a VirtualClock forward first. The state lives in RuntimeWorld, reached through one process-wide
 * pointer that the constructor sets last and the destructor clears last.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/core/process_allocator.h"
#include "engine/core/runtime_world.h"
#include "engine/log/log.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/util/scope_exit.h"

namespace Engine {
namespace {

Runtime* g_current = nullptr;

// A throwing hook is logged and swallowed here, so the remaining hooks and stages of the frame
// still run.
void RunHook(const std::function<void(float)>& fn, float dt) {
    try {
        fn(dt);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a frame hook: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a frame hook: unknown exception");
    }
}

// Sequence numbers are unique, so the order is total: order -5, sequence 12 comes before order 0,
// sequence 7, which comes before order 0, sequence 9.
bool Before(const RuntimeWorld::Entry& a, const RuntimeWorld::Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

}  // namespace

RuntimeWorld& RuntimeWorld::Get() {
    if (!g_current) throw std::logic_error("No engine runtime");
    return *g_current->world_;
}

Runtime::Runtime(RuntimeOptions options) {
    if (g_current) throw std::logic_error("Another engine runtime is alive");
    TuneProcessAllocator();
    world_ = std::make_unique<RuntimeWorld>();
    world_->options = options;
    TaskScheduler& scheduler = TaskScheduler::Current();
    scheduler.SetMainThread();
    scheduler.SetClock(options.clock);
    g_current = this;
}

// g_current stays set until the end because OnDisable and OnDestroy hooks, and the destructors of
// extensions, may still ask for the current runtime.
Runtime::~Runtime() {
    try {
        world_->DestroyAll();
    } catch (const std::exception& e) {
        Log::Error(std::string("Runtime teardown: ") + e.what());
    }
    while (!world_->extensions.empty()) {
        // Taken out of the list before it is destroyed, so a lookup made from its destructor does
        // not find a half-destroyed extension.
        std::unique_ptr<RuntimeExtension> last = std::move(world_->extensions.back().second);
        world_->extensions.pop_back();
        last.reset();
    }
    TaskScheduler::Current().Reset();
    g_current = nullptr;
}

RuntimeExtension* Runtime::FindExtension(std::type_index type) const {
    for (const auto& [t, e] : world_->extensions)
        if (t == type) return e.get();
    return nullptr;
}

RuntimeExtension& Runtime::AddExtension(std::type_index type, std::unique_ptr<RuntimeExtension> extension) {
    // The list holds pointers, so the reference handed out stays good when a later extension makes
    // the vector grow.
    world_->extensions.emplace_back(type, std::move(extension));
    return *world_->extensions.back().second;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("No engine runtime");
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::RunFrame(float dtSeconds) {
    RuntimeWorld& w = *world_;
    if (w.inFrame) throw std::logic_error("RunFrame called from inside a frame");
    w.inFrame = true;
    // Clears the flag on an exception too; otherwise every later RunFrame would be refused as
    // nested.
    ScopeExit frameEnd([&w] { w.inFrame = false; });

    // NaN and infinity become 0 rather than reaching the clamp, since a NaN would pass through it
    // and spoil the summed time for good.
    float dt = std::isfinite(dtSeconds) ? std::clamp(dtSeconds, 0.0f, w.options.maxFrameSeconds) : 0.0f;
    w.deltaTime = dt;
    w.time += dt;
    ++w.frameCount;
    // Hooks added during this frame first run next frame.
    std::vector<std::shared_ptr<RuntimeWorld::Hook>> hooks = w.hooks;
    // The removed flag is read just before each call, so a hook taken out by an earlier one is
    // skipped within the same frame. The copied shared pointers keep its function alive even if it
    // removes itself while running.
    auto runStage = [&](FrameStage stage) {
        for (const auto& h : hooks)
            if (h->stage == stage && !h->removed) RunHook(h->fn, dt);
    };
    TaskScheduler& scheduler = TaskScheduler::Current();

    runStage(FrameStage::Input);
    scheduler.RunPosted();

    // Components added since the last frame join the update order now.
    if (!w.added.empty()) {
        std::vector<RuntimeWorld::Entry> added;
        added.swap(w.added);
        std::stable_sort(added.begin(), added.end(), Before);
        auto middle = w.components.insert(w.components.end(), added.begin(), added.end());
        // Both halves are already sorted, so merging them avoids sorting the whole list again each
        // time something is added.
        std::inplace_merge(w.components.begin(), middle, w.components.end(), Before);
    }
    // Index loops over a list that only grows through `added`: hooks may create and destroy freely.
    const std::size_t count = w.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RuntimeWorld::Entry& e = w.components[i];
        // The watch must be asked first: the component pointer dangles once a hook has freed the
        // component.
        if (e.alive.Freed()) continue;
        Component& c = *e.component;
        // A disabled component stays unstarted and is looked at again each frame, so its Start
        // runs in the first frame that finds it enabled.
        if (c.started_ || c.destroyed_ || !c.enabledState_) continue;
        // Set before the call, so a Start that throws is logged once and not tried again.
        c.started_ = true;
        RuntimeWorld::CallHook(c, "Start", &Component::Start);
    }
    // A separate loop, so every Start of this frame has run before the first Update. A component
    // enabled by a Start after its own turn has passed is still unstarted here and waits for the
    // next frame.
    for (std::size_t i = 0; i < count; ++i) {
        const RuntimeWorld::Entry& e = w.components[i];
        if (e.alive.Freed()) continue;
        Component& c = *e.component;
        if (!c.started_ || c.destroyed_ || !c.enabledState_) continue;
        RuntimeWorld::CallUpdate(c, dt);
    }

    runStage(FrameStage::Late);
    scheduler.RunTimers();
    runStage(FrameStage::Render);
    w.FlushDestroys();

    // Gone components leave the loops, and so do started ones without an Update of their own (most of a
    // level's colliders, bodies and pictures): they would only be looked at every frame for nothing.
    std::erase_if(w.components, [](const RuntimeWorld::Entry& e) {
        // Without the started_ test, a component that has no Update but is still disabled would be
        // dropped before its Start ever ran.
        return e.alive.Freed() || (e.component->started_ && e.component->updateInherited_);
    });
    std::erase_if(w.hooks, [](const auto& h) { return h->removed; });
}

float Runtime::DeltaTime() const { return world_->deltaTime; }
std::uint64_t Runtime::FrameCount() const { return world_->frameCount; }
float Runtime::Time() const { return static_cast<float>(world_->time); }
void Runtime::SetTargetFrameRate(int framesPerSecond) { world_->options.targetFrameRate = framesPerSecond; }
int Runtime::TargetFrameRate() const { return world_->options.targetFrameRate; }
void Runtime::Quit() { world_->quit = true; }
bool Runtime::QuitRequested() const { return world_->quit; }

void Runtime::SetFrameGate(std::function<bool()> gate) { world_->frameGate = std::move(gate); }

// A gate that throws counts as open, so a faulty gate cannot freeze the game.
bool Runtime::FrameGateOpen() {
    if (!world_->frameGate) return true;
    try {
        return world_->frameGate();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in the frame gate: ") + e.what());
    } catch (...) {
        Log::Error("Exception in the frame gate: unknown exception");
    }
    return true;
}

void Runtime::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!world_->quit) {
        if (!FrameGateOpen()) {
            const int fps = world_->options.targetFrameRate;
            // With no frame rate cap the gate is asked again every 10 ms, which keeps the wait
            // from spinning.
            std::this_thread::sleep_for(fps > 0 ? std::chrono::duration<double>(1.0 / fps) : std::chrono::duration<double>(0.01));
            last = clock::now();
            continue;
        }
        auto frameStart = clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        RunFrame(dt);
        int fps = world_->options.targetFrameRate;
        if (fps > 0 && !world_->quit) {
            // Measured from the start of the frame, so its own work counts: at 60 frames per
            // second a frame that took 5 ms leaves about 11.7 ms to wait.
            auto next = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            // What other threads hand over meanwhile (a finished load, an SDK's answer) runs as it arrives
            // rather than at the next frame: a start-up waiting on a chain of such answers would otherwise
            // spend a frame on each.
            TaskScheduler& scheduler = TaskScheduler::Current();
            while (!world_->quit && scheduler.WaitForOtherThreads(next)) scheduler.RunPosted();
        }
    }
}

int Runtime::AddFrameHook(FrameStage stage, std::function<void(float)> hook) {
    int id = world_->nextHookId++;
    world_->hooks.push_back(std::make_shared<RuntimeWorld::Hook>(RuntimeWorld::Hook{id, stage, std::move(hook)}));
    return id;
}

// Only marks the hook; RunFrame erases it at its end. An unknown id does nothing.
void Runtime::RemoveFrameHook(int id) {
    for (const auto& h : world_->hooks)
        if (h->id == id) h->removed = true;
}

void Runtime::PumpFrames(int n, float frameSeconds) {
    auto* virtualClock = dynamic_cast<VirtualClock*>(world_->options.clock);
    for (int i = 0; i < n; ++i) {
        if (virtualClock) {
            // Whole milliseconds, carrying the remainder so 60 frames of 1/60 s advance exactly 1000 ms.
            world_->virtualMs += static_cast<double>(frameSeconds) * 1000.0;
            // Rounding the running total keeps the error from piling up: at 1/60 s the totals are
            // 17, 33 and 50 ms, so the clock moves by 17, 16 and 17.
            auto target = static_cast<std::int64_t>(std::llround(world_->virtualMs));
            virtualClock->AdvanceMs(target - world_->virtualMsApplied);
            world_->virtualMsApplied = target;
        }
        RunFrame(frameSeconds);
    }
}

bool Runtime::PumpUntil(std::function<bool()> done, std::int64_t maxVirtualMs, std::int64_t frameMs) {
    auto* virtualClock = dynamic_cast<VirtualClock*>(world_->options.clock);
    if (!virtualClock) throw std::logic_error("PumpUntil needs a VirtualClock in the runtime options");
    if (frameMs <= 0) throw std::invalid_argument("PumpUntil needs a positive frame length");
    std::int64_t elapsed = 0;
    while (!done()) {
        // done() is asked before the limit, so a condition met by the last frame still counts. The
        // limit is checked between whole frames: 100 ms with 16 ms frames runs 7 frames, 112 ms.
        if (elapsed >= maxVirtualMs) return false;
        virtualClock->AdvanceMs(frameMs);
        elapsed += frameMs;
        RunFrame(static_cast<float>(frameMs) / 1000.0f);
    }
    return true;
}

SceneManager& Runtime::Scenes() { return world_->scenes; }
const RuntimeOptions& Runtime::Options() const { return world_->options; }
bool Runtime::Headless() const { return world_->options.headless; }

// A destroyed root stays in the list until its teardown detaches it, hence the filter. The
// pointers do not own the objects and may dangle after the next flush of destroys.
std::vector<Object*> Runtime::RootObjects() const {
    std::vector<Object*> out;
    for (const auto& r : world_->roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

}  // namespace Engine
