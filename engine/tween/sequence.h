#pragma once
// Sequence: tweens and callbacks laid out on one timeline and played as one tween.
//
//   Sequence::Create()
//       .Append(Tween::Scale(t, 1.3f, 0.5f))
//       .Append(Tween::Scale(t, 1.0f, 0.5f))
//       .AppendCallback([] { ... })
//       .SetLoops(-1);
//
// Placement: Append puts a tween at the current end of the timeline; Join at the start of the item
// placed last (so both play together); Insert at a given time; AppendInterval moves the end on by a
// pause; PrependInterval pushes everything later. A nested tween occupies its delay plus all its loops
// (an endless one is turned into a single loop, with a warning). Nested tweens belong to the sequence
// from then on (they leave their runner); append only fresh tweens that have not started. Set a nested
// tween's loops before nesting it. Items can be added only until the sequence starts.
//
// Nested tweens read their start values when the sequence first reaches them, so consecutive moves of
// the same value chain from where the previous one ended. At each Restart loop the sequence first turns
// every nested tween back to its start value (last one first) and then plays again from time 0; Yoyo
// loops play the timeline backwards every second loop. Incremental counts as Restart for sequences.
//
// Items at the same time run in the order they were added. A callback runs when the timeline crosses its
// time (forward; also backward on a Yoyo loop); one at time 0 runs on the first update. When any nested
// tween's target is destroyed, the whole sequence dies without completing.
#include <functional>

#include "engine/tween/tween.h"

namespace Engine {

class Sequence : public TweenChain<Sequence> {
public:
    // "None"; use Create() for a new, empty sequence.
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenInternal::Core> core) : TweenChain<Sequence>(std::move(core)) {}
};

}  // namespace Engine
