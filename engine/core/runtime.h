#pragma once
// Runtime: the frame loop and the owner of the object world. One lives at a time.
//
// A frame (RunFrame) runs, in this order:
//   1. Input hooks
//   2. TaskScheduler::RunPosted (work posted from other threads, task resumptions)
//   3. Start of components not started yet
//   4. Update of enabled components on active objects (ExecutionOrder, then creation order)
//   5. Late hooks (tweens)
//   6. TaskScheduler::RunTimers (Delay timers, NextFrame)
//   7. Render hooks
//   8. deferred destroys (Object::Destroy): OnDisable/OnDestroy, then freed
// Components added during a frame start updating next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class Clock;
class Object;
class SceneManager;
struct RuntimeWorld;

enum class FrameStage { Input, Late, Render };

// State that a library above the core keeps per runtime (see Runtime::Extension).
class RuntimeExtension {
public:
    virtual ~RuntimeExtension() = default;
};

struct RuntimeOptions {
    bool headless = true;
    Clock* clock = nullptr;  // nullptr: the scheduler's real clock
    float maxFrameSeconds = 0.1f;
    int targetFrameRate = 60;
};

class Runtime {
public:
    // Sets TaskScheduler::Current()'s main thread (the calling thread) and clock.
    // Throws std::logic_error when another Runtime is alive.
    explicit Runtime(RuntimeOptions options = {});
    // Destroys every object (OnDisable/OnDestroy) and calls TaskScheduler::Current().Reset().
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws std::logic_error "No engine runtime" when there is none.
    static Runtime& Current();
    static bool HasCurrent();

    // One frame of dtSeconds, clamped to [0, maxFrameSeconds].
    void RunFrame(float dtSeconds);
    float DeltaTime() const;           // the current (or last) frame's clamped dt
    std::uint64_t FrameCount() const;  // frames begun so far (1 during the first frame)
    float Time() const;                // sum of the clamped frame times
    void SetTargetFrameRate(int framesPerSecond);  // <= 0: no cap
    int TargetFrameRate() const;
    void Quit();
    bool QuitRequested() const;
    // Runs frames on the real clock at the target frame rate until Quit(), measuring real frame time.
    void Run();
    // Run() asks the gate before each frame. While it answers false no frame runs (nothing is updated,
    // stepped, drawn, nor anything handed over by other threads resumed), the loop asks again a frame's
    // time later, and the time held is not counted in the next frame: the game holds, as a phone's does
    // while it is in the background. nullptr (the default) runs every frame; a gate that throws is logged
    // and lets the frame run. PumpFrames and PumpUntil do not ask.
    void SetFrameGate(std::function<bool()> gate);
    // What Run() asks before a frame: true without a gate.
    bool FrameGateOpen();

    // A callback run at `stage` of every frame with the frame's dt; answers its id. Hooks of one stage run
    // in the order they were added; one added during a frame first runs next frame.
    int AddFrameHook(FrameStage stage, std::function<void(float)> hook);
    void RemoveFrameHook(int id);

    // Headless helpers. PumpFrames runs n frames of frameSeconds (advancing the clock too when it is a
    // VirtualClock, by the frame time rounded to whole milliseconds).
    void PumpFrames(int n, float frameSeconds = 1.0f / 60);
    // Requires the options' clock to be a VirtualClock (std::logic_error otherwise). Until done() is true
    // or maxVirtualMs have passed: advance the clock by frameMs, run a frame of frameMs. Answers done().
    bool PumpUntil(std::function<bool()> done, std::int64_t maxVirtualMs, std::int64_t frameMs = 16);

    // This runtime's T (a RuntimeExtension with a default constructor), made on first use and destroyed
    // with the runtime after its objects, the last made first: a library above the core keeps its
    // per-runtime state here, so two runtimes never share it.
    template <class T>
    T& Extension() {
        if (RuntimeExtension* e = FindExtension(typeid(T))) return static_cast<T&>(*e);
        return static_cast<T&>(AddExtension(typeid(T), std::make_unique<T>()));
    }

    SceneManager& Scenes();
    const RuntimeOptions& Options() const;
    bool Headless() const;
    // Root objects in creation order (snapshot), destroyed ones excluded.
    std::vector<Object*> RootObjects() const;

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;
    friend struct RuntimeWorld;
    RuntimeExtension* FindExtension(std::type_index type) const;
    RuntimeExtension& AddExtension(std::type_index type, std::unique_ptr<RuntimeExtension> extension);
    std::unique_ptr<RuntimeWorld> world_;
};

}  // namespace Engine
