#pragma once
// Internal to engine/tween: the state behind Tween and Sequence handles and the playback algorithm.
//
// Every tween keeps its position: seconds since its start, delay included. GoTo(position) moves it there
// from wherever it is, loop by loop, playing each loop's part of the way (PlayLoop) and firing the loop
// callbacks at each boundary. A runner calls Update(dt) on root tweens; a sequence calls GoTo on the
// tweens nested in it with times on its own timeline.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class TweenRunner;
// The state behind a handle (nullptr for "none").
std::shared_ptr<TweenInternal::Core> TweenCoreOf(const TweenHandle& handle);
}

namespace Engine::TweenInternal {

// Times closer than this count as equal (float frame times summed in double drift by a few ulps).
inline constexpr double kTimeEpsilon = 1e-5;

class Core : public std::enable_shared_from_this<Core> {
public:
    virtual ~Core() = default;

    // --- Settings.
    double delay = 0;
    double duration = 0;  // one loop of a value tween (a sequence measures its timeline instead)
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete, onUpdate, onStepComplete;
    // Run once when the tween ends: completed (a root) or killed; first completion of a nested tween.
    std::vector<std::function<void()>> finishWaiters;

    bool hasTarget = false;
    const void* targetId = nullptr;
    std::weak_ptr<const bool> targetAlive;

    // --- State.
    TweenRunner* runner = nullptr;
    Core* parent = nullptr;  // the sequence holding this tween
    double position = 0;     // seconds since the start, delay included
    bool fresh = true;       // nothing played since the start or the last rewind
    bool started = false;    // start values read
    bool paused = false;
    bool killed = false;
    bool completed = false;
    std::int64_t completedLoops = 0;

    bool Endless() const { return loops < 0; }
    // One loop's length.
    virtual double LoopLength() const { return duration; }
    bool TargetDead() const;
    // True when this tween's target or one of a nested tween's targets is destroyed.
    virtual bool AnyTargetDead() const { return TargetDead(); }
    // The loops part: duration x loops (infinity when endless).
    double PlayLength() const;
    // What the tween occupies inside a sequence: delay plus its loops (an endless one counts one loop).
    double Span() const;
    Core& Root();

    void Update(double dt);
    void GoTo(double newPosition);
    // Back to the start state (start values written when read already), without callbacks.
    void Rewind();
    virtual void Kill(bool complete);
    void FireFinish();
    // Marks the tween dead and lets go of its waiters without running them (their tasks are abandoned):
    // for tweens whose runner or runtime goes away.
    virtual void Drop();

protected:
    // Reads the start values (once per tween).
    virtual void Begin() {}
    // Plays loop `loop` from loop time `from` to `to` (either direction); `inclusive` when the point
    // `from` itself has not been played yet.
    virtual void PlayLoop(std::int64_t loop, double from, double to, bool inclusive) = 0;
    // Writes the start state; called by Rewind when the tween had started.
    virtual void RewindContent() {}
    // A new loop begins after `loop - 1` ended (not called for the first loop).
    virtual void BeginLoop(std::int64_t /*loop*/) {}

private:
    void GoForward(double oldT, double t);
    void GoBackward(double oldT, double t);
    void Complete();
};

// A tween of one value through a getter and a setter, with an easing curve.
class ValueCore : public Core {
public:
    Ease ease = kDefaultEase;
    EaseFunction easeFunction;  // overrides `ease` when set
    bool relative = false;

    // The linear progress in [0, 1] at `loopTime` of loop `loop` (a Yoyo loop runs backwards).
    float LinearProgress(std::int64_t loop, double loopTime) const;
    float Eased(float linear) const;

protected:
    void PlayLoop(std::int64_t loop, double from, double to, bool inclusive) override;
    void RewindContent() override;
    // Writes the value of loop `loop` at eased progress `eased` (Incremental loops add up); `linear` is
    // the progress before easing.
    virtual void Apply(std::int64_t loop, float eased, float linear) = 0;
    // False (and the root killed) when the target is gone: nothing may be written then.
    bool CanWrite();
};

template <class T>
class TypedValueCore : public ValueCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{}, end{}, to{};

protected:
    void Begin() override;
    void Apply(std::int64_t loop, float eased, float linear) override;
};

// An arc: straight from the start to the end (eased), plus hops along +y over linear time.
class JumpCore : public ValueCore {
public:
    std::function<Vec3()> getter;
    std::function<void(Vec3)> setter;
    Vec3 start{}, end{}, to{};
    float power = 0;
    int count = 1;

protected:
    void Begin() override;
    void Apply(std::int64_t loop, float eased, float linear) override;
};

class SequenceCore : public Core {
public:
    struct Item {
        double at = 0;
        std::shared_ptr<Core> tween;     // a nested tween, or
        std::function<void()> callback;  // a callback
        std::uint64_t order = 0;         // insertion order, for equal times
    };
    std::vector<Item> items;  // sorted by (at, order)
    double lastPlacedAt = 0;  // where Join places
    std::uint64_t nextOrder = 0;

    double minEnd = 0;        // the end set by intervals
    bool AnyTargetDead() const override;
    void Kill(bool complete) override;
    // The end of the timeline: the last item's end or the end set by intervals.
    double LoopLength() const override;
    void AddItem(Item item);
    // Drops everything held by the sequence without running it (teardown).
    void Drop() override;

protected:
    void PlayLoop(std::int64_t loop, double from, double to, bool inclusive) override;
    void RewindContent() override;
    void BeginLoop(std::int64_t loop) override;

private:
    void Walk(double from, double to, bool inclusive);
};

}  // namespace Engine::TweenInternal
