/*
 * Advances tweens along their own clock and turns each move into value writes, nested moves and
 * callbacks. Update feeds a time step to GoTo, which runs GoForward or GoBackward; these split the
 * way at loop boundaries and hand each piece to PlayLoop. Value tweens turn a piece into eased
 * progress and call their setter, while sequences walk their sorted items and call GoTo on nested
 * tweens. User callbacks and dead targets can kill a tween at almost any step, so killed is tested
 * again after each call that may run them.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::TweenInternal {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Loop index and time within the loop of a play time t >= 0 (loops of `length` > 0). The end of the last
// loop stays in the last loop; any other boundary starts the next loop.
struct LoopPoint {
    std::int64_t loop;
    double local;
};
// With length 0.5 and 3 loops, t = 0.5 gives loop 1 at 0, while t = 1.5 gives loop 2 at 0.5. The
// clamp absorbs the epsilon: t = 0.499995 already counts as loop 1, at 0 rather than slightly
// below.
LoopPoint LoopAt(double t, double length, int loops) {
    auto k = static_cast<std::int64_t>(std::floor((t + kTimeEpsilon) / length));
    if (loops >= 0 && k >= loops) k = loops - 1;
    if (k < 0) k = 0;
    double local = std::clamp(t - static_cast<double>(k) * length, 0.0, length);
    return {k, local};
}

// Arithmetic of the animated value types.
template <class T>
T Add(T a, T b) { return a + b; }
template <class T>
T Sub(T a, T b) { return a - b; }
template <class T>
T Mul(T a, double s) { return a * static_cast<float>(s); }
template <>
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <>
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <>
Color Mul(Color a, double s) {
    auto f = static_cast<float>(s);
    return {a.r * f, a.g * f, a.b * f, a.a * f};
}
template <>
int Mul(int a, double s) { return static_cast<int>(std::llround(a * s)); }

template <class T>
T Interpolate(T a, T b, float e) { return Add(a, Mul(Sub(b, a), e)); }
// Works in double and rounds once, so 0 to 3 at 0.5 gives 1.5 and then 2. The generic form would
// narrow the factor to float.
template <>
int Interpolate(int a, int b, float e) {
    // A counter: the nearest whole number of the exact value (halves away from zero).
    return static_cast<int>(std::llround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
}

}  // namespace

// --- Core -------------------------------------------------------------------------------------------

bool Core::TargetDead() const {
    if (!hasTarget) return false;
    auto alive = targetAlive.lock();
    // The target counts as dead when its flag is gone or when the flag still exists but reads
    // false.
    return !alive || !*alive;
}

double Core::PlayLength() const { return Endless() ? kInfinity : LoopLength() * loops; }

// With a delay of 0.5, one second per loop and 3 loops this is 3.5; endless gives 1.5, which keeps
// a parent's timeline finite.
double Core::Span() const { return delay + LoopLength() * (loops < 1 ? 1 : loops); }

Core& Core::Root() {
    Core* c = this;
    while (c->parent) c = c->parent;
    return *c;
}

void Core::Update(double dt) {
    if (killed) return;
    // Checked while paused too, so a paused tween of a destroyed object does not linger.
    if (AnyTargetDead()) {
        Kill(false);
        return;
    }
    if (paused) return;
    // A negative step counts as zero, so a runner can never move a root tween backwards.
    GoTo(position + std::max(dt, 0.0));
}

void Core::GoTo(double newPosition) {
    if (killed) return;
    double old = position;
    // Stored before anything plays, so callbacks already see the new position.
    position = newPosition;
    if (newPosition >= old) {
        GoForward(old - delay, newPosition - delay);
    } else {
        GoBackward(old - delay, newPosition - delay);
    }
}

void Core::GoForward(double oldT, double t) {
    // Nothing is read, written or called during the delay, so the start value is the one current
    // when the delay ends.
    if (t < -kTimeEpsilon) return;  // still in the delay
    t = std::max(t, 0.0);
    if (!started) {
        started = true;
        Begin();
        if (killed) return;
    }
    // True for the first pass after the start or a rewind: the point at 0 is still unplayed, so a
    // sequence callback placed there must fire.
    bool inclusive = fresh;
    fresh = false;
    if (inclusive || oldT < 0) oldT = 0;

    double length = LoopLength();
    bool finishing = !Endless() && t + kTimeEpsilon >= PlayLength();
    // Snapping to the exact end makes the last write land on the final value even when the frame
    // time overshoots or falls short by a rounding error.
    if (finishing) t = PlayLength();

    // Loop boundaries crossed on the way; their OnStepComplete calls follow OnUpdate.
    std::int64_t steps = 0;
    if (length <= kTimeEpsilon) {
        // Loops that take no time: a finite tween plays all that are left at once, an endless one plays
        // one loop per update.
        std::int64_t first = completedLoops;
        std::int64_t last = Endless() ? first : loops - 1;
        for (std::int64_t k = first; k <= last; ++k) {
            if (k > 0) {
                BeginLoop(k);
                if (killed) return;
            }
            PlayLoop(k, 0, length, true);
            if (killed) return;
            // The last loop of a finite tween is left out here because Complete makes its
            // OnStepComplete call.
            if (k < last || Endless()) ++steps;
        }
        completedLoops = first + steps;
    } else {
        LoopPoint a = LoopAt(oldT, length, loops);
        LoopPoint b = LoopAt(t, length, loops);
        // With length 1, moving from 0.5 to 2.25 plays 0.5 to 1 in loop 0, all of loop 1, then 0
        // to 0.25 in loop 2. That makes two steps but only one OnUpdate.
        for (std::int64_t k = a.loop;; ++k) {
            double from = k == a.loop ? a.local : 0.0;
            double to = k == b.loop ? b.local : length;
            // A Yoyo loop begins where the previous one turned, which has been played already.
            bool loopInclusive = k == a.loop ? inclusive : loopType != LoopType::Yoyo;
            PlayLoop(k, from, to, loopInclusive);
            if (killed) return;
            if (k >= b.loop) break;
            completedLoops = k + 1;
            ++steps;
            BeginLoop(k + 1);
            if (killed) return;
        }
    }
    if (onUpdate) {
        onUpdate();
        if (killed) return;
    }
    for (std::int64_t i = 0; i < steps && onStepComplete; ++i) {
        onStepComplete();
        if (killed) return;
    }
    // The second test covers loops shorter than the epsilon whose sum is longer: all of them were
    // played above, so the tween must end now.
    if (finishing || (length <= kTimeEpsilon && !Endless())) Complete();
}

// Plays the crossed loops from last to first and calls only OnUpdate, not the step or completion
// callbacks. Clearing completed lets a later forward pass complete the tween again.
void Core::GoBackward(double oldT, double t) {
    // Only a sequence playing backwards (Yoyo) moves a nested tween back.
    if (!started || oldT < 0) return;
    t = std::max(t, 0.0);
    if (!Endless()) oldT = std::min(oldT, PlayLength());
    double length = LoopLength();
    completed = false;
    if (length <= kTimeEpsilon) {
        completedLoops = 0;
        return;
    }
    LoopPoint a = LoopAt(oldT, length, loops);
    LoopPoint b = LoopAt(t, length, loops);
    for (std::int64_t k = a.loop; k >= b.loop; --k) {
        double from = k == a.loop ? a.local : length;
        double to = k == b.loop ? b.local : 0.0;
        PlayLoop(k, from, to, false);
        if (killed) return;
    }
    completedLoops = b.loop;
    if (onUpdate) onUpdate();
}

void Core::Complete() {
    if (!Endless()) completedLoops = loops;
    completed = true;
    if (onStepComplete) {
        onStepComplete();
        if (killed) return;
    }
    if (onComplete) {
        onComplete();
        if (killed) return;
    }
    if (parent == nullptr) {
        // The call is virtual, so a finished root sequence also kills its nested tweens.
        Kill(false);  // a finished root tween is dead
    } else {
        // A nested tween stays alive, because its sequence may still rewind it or play it
        // backwards.
        FireFinish();
    }
}

// Leaves started set, so Begin does not run again and the first start values are reused. Setting
// fresh makes the next forward pass play the point at 0 again.
void Core::Rewind() {
    if (started) RewindContent();
    position = 0;
    fresh = true;
    completed = false;
    completedLoops = 0;
}

void Core::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed) {
        if (Endless()) {
            // End of the loop it is in.
            double length = LoopLength();
            double t = std::max(position - delay, 0.0);
            std::int64_t current = length > kTimeEpsilon ? LoopAt(t, length, -1).loop : completedLoops;
            // Makes the endless tween finite: with length 2 and 5 seconds played it is in loop 2,
            // so loops becomes 3 and the jump goes to 6.
            loops = static_cast<int>(std::min<std::int64_t>(current + 1, std::numeric_limits<int>::max()));
        }
        GoTo(std::max(position, delay + PlayLength()));
        // A root tween has already been killed by Complete at this point; a nested one goes on to
        // be killed below.
        if (killed) return;
    }
    killed = true;
    FireFinish();
}

void Core::FireFinish() {
    // Moved out first, so a waiter that adds to the list or ends up here again cannot disturb the
    // iteration or run twice.
    auto waiters = std::move(finishWaiters);
    finishWaiters.clear();
    for (auto& w : waiters)
        if (w) w();
}

void Core::Drop() {
    killed = true;
    finishWaiters.clear();
}

// --- ValueCore ---------------------------------------------------------------------------------------

float ValueCore::LinearProgress(std::int64_t loop, double loopTime) const {
    // A loop without duration counts as fully played; on an odd Yoyo loop the flip below turns
    // that into 0, the start value.
    float p = duration > kTimeEpsilon ? static_cast<float>(std::clamp(loopTime / duration, 0.0, 1.0)) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    return p;
}

float ValueCore::Eased(float linear) const {
    if (easeFunction) return easeFunction(linear);
    return Evaluate(ease, linear);
}

void ValueCore::PlayLoop(std::int64_t loop, double /*from*/, double to, bool /*inclusive*/) {
    float linear = LinearProgress(loop, to);
    Apply(loop, Eased(linear), linear);
}

void ValueCore::RewindContent() { Apply(0, Eased(0), 0); }

bool ValueCore::CanWrite() {
    if (!TargetDead()) return true;
    // Kills the whole outermost sequence, not just this tween, because one dead target ends
    // everything played with it.
    Root().Kill(false);
    return false;
}

template <class T>
void TypedValueCore<T>::Begin() {
    if (!CanWrite()) return;
    start = getter ? getter() : T{};
    end = relative ? Add(start, to) : to;
}

template <class T>
void TypedValueCore<T>::Apply(std::int64_t loop, float eased, float /*linear*/) {
    if (!CanWrite()) return;
    T value = Interpolate(start, end, eased);
    // From 0 to 2, loop 1 at eased 0.5 gives 1 + 2 = 3.
    if (loopType == LoopType::Incremental && loop > 0)
        value = Add(value, Mul(Sub(end, start), static_cast<double>(loop)));
    if (setter) setter(value);
}

// The member bodies are defined only in this source file, so each type allowed by TweenValue needs
// a line here to link.
template class TypedValueCore<float>;
template class TypedValueCore<int>;
template class TypedValueCore<Vec2>;
template class TypedValueCore<Vec3>;
template class TypedValueCore<Color>;

void JumpCore::Begin() {
    if (!CanWrite()) return;
    start = getter ? getter() : Vec3{};
    end = relative ? start + to : to;
}

void JumpCore::Apply(std::int64_t loop, float eased, float linear) {
    if (!CanWrite()) return;
    Vec3 value = Lerp(start, end, eased);
    if (loopType == LoopType::Incremental && loop > 0) value += (end - start) * static_cast<float>(loop);
    // The hop height follows linear time while the path follows the easing. With count 2 and
    // linear 0.25, f is 0.5 and the lift is exactly power.
    if (count > 0 && linear > 0 && linear < 1) {
        float hops = linear * static_cast<float>(count);
        float f = hops - std::floor(hops);
        value.y += power * 4 * f * (1 - f);
    }
    if (setter) setter(value);
}

// --- SequenceCore ------------------------------------------------------------------------------------

bool SequenceCore::AnyTargetDead() const {
    if (TargetDead()) return true;
    for (const auto& item : items)
        if (item.tween && item.tween->AnyTargetDead()) return true;
    return false;
}

double SequenceCore::LoopLength() const {
    double end = minEnd;
    for (const auto& item : items)
        end = std::max(end, item.at + (item.tween ? item.tween->Span() : 0.0));
    return end;
}

void SequenceCore::AddItem(Item item) {
    item.order = nextOrder++;
    // upper_bound places a new item after those with the same time, which keeps equal times in
    // insertion order. Walk relies on this sorting to stop early.
    auto at = std::upper_bound(items.begin(), items.end(), item.at,
                               [](double t, const Item& other) { return t < other.at; });
    items.insert(at, std::move(item));
}

void SequenceCore::Kill(bool complete) {
    if (killed) return;
    Core::Kill(complete);
    for (auto& item : items)
        if (item.tween) item.tween->Kill(false);
}

void SequenceCore::Drop() {
    Core::Drop();
    for (auto& item : items)
        if (item.tween) item.tween->Drop();
}

void SequenceCore::PlayLoop(std::int64_t loop, double from, double to, bool inclusive) {
    // Odd Yoyo loops are mirrored: in a timeline of 3, loop time 0 to 1 becomes 3 to 2, so Walk
    // runs backwards.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        double length = LoopLength();
        from = length - from;
        to = length - to;
    }
    Walk(from, to, inclusive);
}

void SequenceCore::Walk(double from, double to, bool inclusive) {
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (killed) return;
            Item& item = items[i];
            if (to + kTimeEpsilon < item.at) break;  // this and every later item not reached yet
            if (item.callback) {
                // The start point is normally excluded and the end point included. Going from 1 to
                // 2 and then 2 to 3, a callback at 2 fires once, in the first step.
                bool crossed = item.at > from + kTimeEpsilon || (inclusive && item.at >= from - kTimeEpsilon);
                if (crossed) item.callback();
                continue;
            }
            Core& child = *item.tween;
            if (child.killed) continue;
            double span = child.Span();
            double local = std::clamp(to - item.at, 0.0, span);
            // Without this skip, a finished child would complete again, with its callbacks, on
            // each later step of the sequence.
            if (child.completed && local + kTimeEpsilon >= span) continue;  // already at its end
            child.GoTo(local);
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0;) {
            if (killed) return;
            Item& item = items[i];
            if (item.callback) {
                // Excludes the turning point, whose callback fired on the way forward, and
                // includes the point reached, so the next forward loop need not fire it again.
                if (item.at < from - kTimeEpsilon && item.at >= to - kTimeEpsilon) item.callback();
                continue;
            }
            Core& child = *item.tween;
            if (child.killed || !child.started) continue;
            double local = std::clamp(to - item.at, 0.0, child.Span());
            if (local < child.position) child.GoTo(local);
        }
    }
}

void SequenceCore::RewindContent() {
    // Goes from last to first so that, when several tweens animate the same value, the earliest
    // one writes its start value last.
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].tween) items[i].tween->Rewind();
}

void SequenceCore::BeginLoop(std::int64_t /*loop*/) {
    // Yoyo continues from where the children stand. Incremental rewinds like Restart, since a
    // sequence adds no offset of its own.
    if (loopType != LoopType::Yoyo) RewindContent();
}

}  // namespace Engine::TweenInternal
