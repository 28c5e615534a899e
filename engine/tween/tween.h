#pragma once
// Tweens: values animated over time with an easing curve, delays and loops.
//
//   Tween::MoveLocal(transform, {2, 0, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
//
// A `Tween` is a cheap copyable handle to one running animation; a default-constructed handle is "none"
// and every operation on it (or on a tween that has finished) does nothing. A new tween joins
// TweenRunner::Default() (frame time) and starts with that runner's next Update; SetRunner moves it to
// another runner (the world's fixed step, a test's manual clock).
//
// Timing: after `delay` seconds the tween reads its start value from the getter (once; restarts and
// loops reuse it) and plays `duration` seconds per loop. Loops: 1 by default, N, or -1 for endless;
// LoopType::Restart jumps back to the start value, Yoyo plays every second loop backwards, Incremental
// adds the change of one loop to each further loop. SetRelative makes the end value an offset from the start.
// A finished tween is dead: it cannot be restarted.
//
// Callbacks, in this order within one update: OnUpdate (after the value was written), OnStepComplete
// (each loop's end, the last one included), OnComplete (once, at the end of the last loop).
//
// Targets: a tween made from a Transform is bound to its Object; SetTarget binds any other tween to an
// Object or a Component. A bound tween dies (without OnComplete, without writing) as soon as its target is
// destroyed, so no callback ever reaches a dead object; it counts as killed (AwaitCompletion ends).
// KillTweensOf(target) kills the tweens bound to it.
//
// Main thread only.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace Engine {

class TweenRunner;
class Sequence;
namespace TweenInternal {
class Core;
}

enum class LoopType { Restart, Yoyo, Incremental };

// The types To() and Value() can animate.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
                     std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

// The identity KillTweensOf and SetTarget use: an Object, a Component, or a Transform (its Object).
inline const void* TweenTargetId(const Object& o) { return &o; }
inline const void* TweenTargetId(const Component& c) { return &c; }
inline const void* TweenTargetId(const Transform& t) { return &t.GetObject(); }

// What every tween and sequence handle can do; not chainable (see TweenChain).
class TweenHandle {
public:
    TweenHandle() = default;

    // False for "none".
    bool IsValid() const { return core_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Not finished and not killed (a paused tween is active).
    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // Ran to its end (not killed before).
    bool IsComplete() const;

    // One loop's length, without the delay.
    float Duration() const;
    // Delay plus every loop: the time from its start to its completion (infinity when endless).
    float FullDuration() const;
    // Seconds played since the start (or the last Restart), delay included.
    float Elapsed() const;
    int CompletedLoops() const;

    // Kills the tween. With complete = true it first jumps to its end (an endless tween to the end of the
    // loop it is in), writing the final value, running the sequence callbacks it passes and OnComplete.
    // Tweens inside a sequence are controlled through their sequence: Kill, Pause, Play and Restart on
    // them do nothing.
    void Kill(bool complete = false);

    // Two handles are equal when they refer to the same tween.
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

protected:
    explicit TweenHandle(std::shared_ptr<TweenInternal::Core> core) : core_(std::move(core)) {}

    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetTarget(const void* id, std::weak_ptr<const bool> liveness);
    void DoSetRunner(TweenRunner& runner);
    void DoOnComplete(std::function<void()> fn);
    void DoOnUpdate(std::function<void()> fn);
    void DoOnStepComplete(std::function<void()> fn);
    void DoPause();
    void DoPlay();
    void DoRestart();

    std::shared_ptr<TweenInternal::Core> core_;

    friend class Sequence;
    friend class TweenRunner;
    friend std::shared_ptr<TweenInternal::Core> TweenCoreOf(const TweenHandle& handle);
};

// The chainable settings shared by Tween and Sequence; each answers the handle itself.
template <class Self>
class TweenChain : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Seconds before the first loop starts (also replayed by Restart). Set before the tween starts.
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return self(); }
    // loops: 1 (default), N, or -1 for endless; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { DoSetLoops(loops, type); return self(); }
    // Binds the tween to a target: it dies when the target is destroyed.
    template <class T>
        requires(std::is_base_of_v<Object, T> || std::is_base_of_v<Component, T>)
    Self& SetTarget(T& target) {
        DoSetTarget(TweenTargetId(target), target.Liveness());
        return self();
    }
    template <class T>
    Self& SetTarget(const Ref<T>& target) {
        if (T* t = target.Get()) return SetTarget(*t);
        DoSetTarget(nullptr, std::weak_ptr<const bool>{});  // bound to something already dead
        return self();
    }
    // Moves the tween to another runner (only a tween that is not inside a sequence).
    Self& SetRunner(TweenRunner& runner) { DoSetRunner(runner); return self(); }
    Self& OnComplete(std::function<void()> fn) { DoOnComplete(std::move(fn)); return self(); }
    Self& OnUpdate(std::function<void()> fn) { DoOnUpdate(std::move(fn)); return self(); }
    Self& OnStepComplete(std::function<void()> fn) { DoOnStepComplete(std::move(fn)); return self(); }
    // Stops advancing (values stay where they are); Play resumes.
    Self& Pause() { DoPause(); return self(); }
    Self& Play() { DoPlay(); return self(); }
    // Back to the start: values return to their start values, the delay and the loops play again,
    // and a paused tween plays.
    Self& Restart() { DoRestart(); return self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenChain<Tween> {
public:
    Tween() = default;

    // The easing curve (default kDefaultEase); a custom function maps [0, 1] onto progress.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    // The end value is an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);

    // --- Any value through a getter and a setter (T: float, int, Vec2, Vec3, Color). Integers are
    // rounded to the nearest whole number at every step (a counter). The setter is the update callback.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T to, float duration);
    // From an explicit start value, without reading anything (a "virtual" tween).
    template <TweenValue T>
    static Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue);
    // Only the alpha of a colour; red, green and blue are read back at every step and kept.
    static Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration);

    // --- Transforms (bound to the transform's Object).
    static Tween MoveLocal(Transform& transform, Vec3 to, float duration);
    static Tween MoveLocal(Transform& transform, Vec2 to, float duration);  // keeps z
    static Tween MoveLocalX(Transform& transform, float to, float duration);
    static Tween MoveLocalY(Transform& transform, float to, float duration);
    static Tween Move(Transform& transform, Vec3 to, float duration);  // world position
    static Tween Move(Transform& transform, Vec2 to, float duration);  // world, keeps z
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween Scale(Transform& transform, Vec3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);  // all three axes
    // The local z rotation in degrees, interpolated as a number: 0 -> 450 turns one and a quarter times
    // (no shortest-path wrapping).
    static Tween RotateZ(Transform& transform, float toDegrees, float duration);
    // Turns by `degrees` on top of whatever else changes the rotation meanwhile: each step adds its
    // increment to the present local z rotation.
    static Tween AddRotationZ(Transform& transform, float degrees, float duration);
    // An arc from the present local position to `to`: the straight path (eased) plus `count` hops of
    // height `power` along +y (each a parabola in linear time). Lands exactly on `to`.
    static Tween JumpLocal(Transform& transform, Vec3 to, float power, int count, float duration);
    static Tween Jump(Transform& transform, Vec3 to, float power, int count, float duration);  // world

    // Kills, on every runner, the tweens bound to `target` (not those nested in sequences); answers how
    // many.
    template <class T>
    static int KillTweensOf(const T& target, bool complete = false) {
        return KillTweensOfId(TweenTargetId(target), complete);
    }
    static int KillTweensOfId(const void* targetId, bool complete = false);

private:
    explicit Tween(std::shared_ptr<TweenInternal::Core> core) : TweenChain<Tween>(std::move(core)) {}
    friend Tween MakeTween(std::shared_ptr<TweenInternal::Core> core);
};

}  // namespace Engine
