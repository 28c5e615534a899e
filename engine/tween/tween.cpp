/*
 * Builds tweens as getter and setter pairs around a shared core, and gives handles their controls.
 * The factories go through MakeValue or MakeJump, which fill a core before MakeTween hands it to
 * the default runner; those for transforms then bind the owning object through BindTo. Handles are
 * thin: one without a core does nothing, and a core with a parent ignores runner, pause, restart
 * and kill calls because its sequence drives it. Curve settings reach only cores that are a
 * ValueCore.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_runner.h"

namespace Engine {

using TweenInternal::Core;
using TweenInternal::JumpCore;
using TweenInternal::TypedValueCore;
using TweenInternal::ValueCore;

// The result is null for an empty handle, so callers must test it, as AwaitCompletion does.
std::shared_ptr<Core> TweenCoreOf(const TweenHandle& handle) { return handle.core_; }

Tween MakeTween(std::shared_ptr<Core> core) {
    // Adopting must come before the move below, which leaves `core` null.
    TweenRunner::Default().Adopt(core);
    return Tween(std::move(core));
}

namespace {

// NaN, infinite and negative durations or delays become 0, so they cannot upset the timing sums.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? static_cast<double>(s) : 0.0; }

// The getter is stored but not called here, so making a tween does not fix its start value.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    auto core = std::make_shared<TypedValueCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = to;
    core->duration = Seconds(duration);
    return MakeTween(std::move(core));
}

// The transform factories need this: their lambdas hold a bare Transform pointer, which does not
// keep the object alive, so the tween has to know whose life it depends on.
template <class T>
Tween BindTo(Tween tween, T& target) {
    tween.SetTarget(target);
    return tween;
}

// World and local jumps differ only in the accessor pair; the core itself does not know which
// space it works in.
Tween MakeJump(Transform& transform, bool world, Vec3 to, float power, int count, float duration) {
    auto core = std::make_shared<JumpCore>();
    Transform* t = &transform;
    if (world) {
        core->getter = [t] { return t->Position(); };
        core->setter = [t](Vec3 v) { t->SetPosition(v); };
    } else {
        core->getter = [t] { return t->LocalPosition(); };
        core->setter = [t](Vec3 v) { t->SetLocalPosition(v); };
    }
    core->to = to;
    core->power = power;
    // A count of -2 becomes 0, so the core is not given a negative number.
    core->count = std::max(count, 0);
    core->duration = Seconds(duration);
    return BindTo(MakeTween(std::move(core)), transform.GetObject());
}

// Gives nullptr for a null core as well as for another kind of core, so one test in the setters
// covers both.
ValueCore* AsValue(const std::shared_ptr<Core>& core) { return dynamic_cast<ValueCore*>(core.get()); }

}  // namespace

// --- TweenHandle ---------------------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return core_ && !core_->killed && !(core_->completed && !core_->parent); }
bool TweenHandle::IsPlaying() const { return IsActive() && !core_->paused; }
bool TweenHandle::IsComplete() const { return core_ && core_->completed; }

float TweenHandle::Duration() const { return core_ ? static_cast<float>(core_->LoopLength()) : 0.0f; }

// Adds the delay and all loops, where Duration covers one loop: 1 second played 3 times after a
// delay of 0.5 gives 3.5 here and 1 there.
float TweenHandle::FullDuration() const {
    if (!core_) return 0;
    return static_cast<float>(core_->delay + core_->PlayLength());
}

float TweenHandle::Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }

int TweenHandle::CompletedLoops() const {
    if (!core_) return 0;
    // The core counts in 64 bits; a count beyond the int range stays at the int maximum instead of
    // turning negative.
    return static_cast<int>(std::min<std::int64_t>(core_->completedLoops, std::numeric_limits<int>::max()));
}

// Ignored for a nested tween, whose life belongs to its sequence.
void TweenHandle::Kill(bool complete) {
    if (!core_ || core_->parent) return;
    core_->Kill(complete);
}

void TweenHandle::DoSetDelay(float seconds) {
    if (core_) core_->delay = Seconds(seconds);
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    if (!core_) return;
    // 0 becomes 1 and -5 becomes -1; a nested tween given -5 gets 1, the same rule that Nest
    // applies.
    core_->loops = loops < 0 ? (core_->parent ? 1 : -1) : std::max(loops, 1);  // nested: never endless
    core_->loopType = type;
}

// The weak pointer watches the target without owning it. An empty one also reads as expired, so
// hasTarget is needed to tell a tween without a target from one whose target has died.
void TweenHandle::DoSetTarget(const void* id, std::weak_ptr<const bool> liveness) {
    if (!core_) return;
    core_->hasTarget = true;
    core_->targetId = id;
    core_->targetAlive = std::move(liveness);
}

void TweenHandle::DoSetRunner(TweenRunner& runner) {
    // A nested core is advanced by its sequence; a runner of its own would drive it a second time.
    if (!core_ || core_->parent || core_->killed) return;
    runner.Adopt(core_);
}

// A new function replaces the earlier one, unlike the waiters of AwaitCompletion, which are kept
// in a list.
void TweenHandle::DoOnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
}
void TweenHandle::DoOnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
}
void TweenHandle::DoOnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
}

// Pausing one child alone would put it out of step with its sequence's timeline.
void TweenHandle::DoPause() {
    if (core_ && !core_->parent) core_->paused = true;
}
void TweenHandle::DoPlay() {
    if (core_ && !core_->parent) core_->paused = false;
}

void TweenHandle::DoRestart() {
    // A completed tween passes this test but a killed one does not, so killing is final.
    if (!core_ || core_->parent || core_->killed) return;
    core_->Rewind();
    core_->paused = false;
}

// --- Tween ---------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (ValueCore* v = AsValue(core_)) {
        v->ease = ease;
        // Clearing the custom function lets the last call win, whichever of the two overloads was
        // used before.
        v->easeFunction = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    // The named curve keeps its value here, so passing an empty function leaves just that curve
    // set.
    if (ValueCore* v = AsValue(core_)) v->easeFunction = std::move(ease);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (ValueCore* v = AsValue(core_)) v->relative = relative;
    return *this;
}

// type_identity_t keeps the functions out of deduction: T comes from `to` alone, and lambdas can
// be passed without naming T.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T to, float duration) {
    return MakeValue<T>(std::move(getter), std::move(setter), to, duration);
}

template <TweenValue T>
Tween Tween::Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    // The getter returns the captured `from`, so the tween reads no outside state for its start.
    return MakeValue<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The template bodies are in this source file, so a value type used elsewhere needs a line below;
// without one its calls compile but do not link.
#define ENGINE_TWEEN_INSTANTIATE(T)                                                                             \
    template Tween Tween::To<T>(std::type_identity_t<std::function<T()>>,                                       \
                                std::type_identity_t<std::function<void(T)>>, T, float);                       \
    template Tween Tween::Value<T>(T, T, float, std::type_identity_t<std::function<void(T)>>);
ENGINE_TWEEN_INSTANTIATE(float)
ENGINE_TWEEN_INSTANTIATE(int)
ENGINE_TWEEN_INSTANTIATE(Vec2)
ENGINE_TWEEN_INSTANTIATE(Vec3)
ENGINE_TWEEN_INSTANTIATE(Color)
#undef ENGINE_TWEEN_INSTANTIATE

Tween Tween::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
    // Both lambdas need the getter, and std::function copies what it holds; sharing keeps any
    // state inside the caller's functions single.
    auto get = std::make_shared<std::function<Color()>>(std::move(getter));
    auto set = std::make_shared<std::function<void(Color)>>(std::move(setter));
    return MakeValue<float>([get] { return *get ? (*get)().a : 0.0f; },
                            [get, set](float a) {
                                // The colour is read again at each step, so only alpha is driven
                                // and changes made meanwhile to the other channels survive.
                                // Without a getter the base is Color{}.
                                Color c = *get ? (*get)() : Color{};
                                c.a = a;
                                if (*set) (*set)(c);
                            },
                            alpha, duration);
}

Tween Tween::MoveLocal(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<Vec3>([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to,
                                  duration),
                  transform.GetObject());
}

Tween Tween::MoveLocal(Transform& transform, Vec2 to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<Vec2>([t] { return t->LocalPosition().XY(); },
                                  [t](Vec2 v) { t->SetLocalPosition(Vec3(v, t->LocalPosition().z)); }, to, duration),
                  transform.GetObject());
}

// Only x is replaced in the current position, so an x and a y tween can run on one transform
// together without undoing each other.
Tween Tween::MoveLocalX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<float>([t] { return t->LocalPosition().x; },
                                   [t](float x) {
                                       Vec3 p = t->LocalPosition();
                                       p.x = x;
                                       t->SetLocalPosition(p);
                                   },
                                   to, duration),
                  transform.GetObject());
}

Tween Tween::MoveLocalY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<float>([t] { return t->LocalPosition().y; },
                                   [t](float y) {
                                       Vec3 p = t->LocalPosition();
                                       p.y = y;
                                       t->SetLocalPosition(p);
                                   },
                                   to, duration),
                  transform.GetObject());
}

// Each step writes the world position again, which cancels any movement of the parent since the
// step before.
Tween Tween::Move(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<Vec3>([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration),
                  transform.GetObject());
}

Tween Tween::Move(Transform& transform, Vec2 to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<Vec2>([t] { return t->Position().XY(); },
                                  [t](Vec2 v) { t->SetPosition(Vec3(v, t->Position().z)); }, to, duration),
                  transform.GetObject());
}

// Keeps the world y and z of the moment; under a rotated parent, this may change more than one
// local coordinate.
Tween Tween::MoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<float>([t] { return t->Position().x; },
                                   [t](float x) {
                                       Vec3 p = t->Position();
                                       p.x = x;
                                       t->SetPosition(p);
                                   },
                                   to, duration),
                  transform.GetObject());
}

Tween Tween::MoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<float>([t] { return t->Position().y; },
                                   [t](float y) {
                                       Vec3 p = t->Position();
                                       p.y = y;
                                       t->SetPosition(p);
                                   },
                                   to, duration),
                  transform.GetObject());
}

Tween Tween::Scale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration),
                  transform.GetObject());
}

// One factor serves all axes, so an uneven scale of (1, 2, 1) tweened to 2 ends as (2, 2, 2).
Tween Tween::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vec3{to, to, to}, duration);
}

// The angle is tweened as a plain number, not by the shortest way round: a start read as 350 and a
// goal of 10 turn back through 340 degrees.
Tween Tween::RotateZ(Transform& transform, float toDegrees, float duration) {
    Transform* t = &transform;
    return BindTo(MakeValue<float>([t] { return t->LocalRotationZ(); }, [t](float z) { t->SetLocalRotationZ(z); },
                                   toDegrees, duration),
                  transform.GetObject());
}

Tween Tween::AddRotationZ(Transform& transform, float degrees, float duration) {
    // A virtual value from 0 to `degrees`; each step adds what it moved since the previous step, so other
    // changes of the rotation meanwhile are kept. Rewinding (Restart) steps back the same way.
    Transform* t = &transform;
    // Shared because copies of the setter must see one running total; separate totals would add
    // the same step again.
    auto applied = std::make_shared<float>(0.0f);
    return BindTo(MakeValue<float>([] { return 0.0f; },
                                   [t, applied](float v) {
                                       // Values of 30 and then 45 add 30 and 15, so a rotation
                                       // that began at 10 ends at 55.
                                       t->SetLocalRotationZ(t->LocalRotationZ() + (v - *applied));
                                       *applied = v;
                                   },
                                   degrees, duration),
                  transform.GetObject());
}

Tween Tween::JumpLocal(Transform& transform, Vec3 to, float power, int count, float duration) {
    return MakeJump(transform, false, to, power, count, duration);
}

Tween Tween::Jump(Transform& transform, Vec3 to, float power, int count, float duration) {
    return MakeJump(transform, true, to, power, count, duration);
}

// Asks the runner class rather than one runner, since SetRunner may have moved a tween away from
// the default.
int Tween::KillTweensOfId(const void* targetId, bool complete) {
    return TweenRunner::KillTweensOfIdEverywhere(targetId, complete);
}

}  // namespace Engine
