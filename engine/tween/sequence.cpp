/*
 * Lays out tweens and callbacks on the timeline of the SequenceCore behind the handle. Each
 * builder call first asks Editable whether the sequence may still change; a given tween then
 * passes Nestable, and Nest takes it from its runner and adds it as a timed item. LoopLength
 * serves as the current end, and lastPlacedAt as the start that Join reuses. A refused call
 * changes nothing and still returns the handle, so a chain goes on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_runner.h"

namespace Engine {

using TweenInternal::Core;
using TweenInternal::SequenceCore;

namespace {

// NaN, infinite and negative times count as 0, so a bad value cannot spoil later sums on the
// timeline.
double Seconds(float s) { return std::isfinite(s) && s > 0 ? static_cast<double>(s) : 0.0; }

// The sequence behind a handle while it can still be built (it has not started), else nullptr.
SequenceCore* Editable(const std::shared_ptr<Core>& core, const char* operation) {
    // The cast of a null core is null too, so an empty Sequence ignores builder calls without a
    // warning.
    auto* seq = dynamic_cast<SequenceCore*>(core.get());
    if (!seq || seq->killed) return nullptr;
    if (seq->started) {
        Log::Warning(std::string("Sequence.") + operation + ": the sequence has started already; ignored");
        return nullptr;
    }
    return seq;
}

// A tween that may be nested in `seq`: fresh, free, and not the sequence itself or one holding it.
std::shared_ptr<Core> Nestable(SequenceCore& seq, const std::shared_ptr<Core>& child, const char* operation) {
    const char* problem = nullptr;
    if (!child) {
        problem = "no tween given";
    } else if (child->killed) {
        problem = "the tween is dead";
    } else if (child->parent) {
        problem = "the tween is in a sequence already";
    } else if (child->started || child->position > 0) {
        problem = "the tween has started already";
    } else {
        // Walks from `seq` up through its parents, since nesting one of them would close a cycle:
        // with A inside B, appending B to A is refused.
        for (const Core* c = &seq; c; c = c->parent)
            if (c == child.get()) problem = "a sequence cannot hold itself";
    }
    if (problem) {
        Log::Warning(std::string("Sequence.") + operation + ": " + problem + "; ignored");
        return nullptr;
    }
    return child;
}

void Nest(SequenceCore& seq, std::shared_ptr<Core> child, double at) {
    // An endless child would leave the timeline with no end to append to.
    if (child->Endless()) {
        Log::Warning("Sequence: a nested tween cannot loop for ever; it plays one loop");
        child->loops = 1;
    }
    child->parent = &seq;
    TweenInternal::DetachFromRunner(child);
    // A nested tween's handle ignores Play, so a pause set earlier could not be lifted through it.
    child->paused = false;
    SequenceCore::Item item;
    item.at = at;
    item.tween = std::move(child);
    seq.AddItem(std::move(item));
    // Insert comes through here too, so a Join after an Insert at 2 seconds starts at 2, wherever
    // the timeline ends.
    seq.lastPlacedAt = at;
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenRunner::Default().Adopt(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The end is passed as an argument, so it is measured before the child lengthens the timeline.
    if (SequenceCore* seq = Editable(core_, "Append"))
        if (auto child = Nestable(*seq, tween.core_, "Append")) Nest(*seq, std::move(child), seq->LoopLength());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceCore* seq = Editable(core_, "Join"))
        if (auto child = Nestable(*seq, tween.core_, "Join")) Nest(*seq, std::move(child), seq->lastPlacedAt);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (SequenceCore* seq = Editable(core_, "Insert"))
        if (auto child = Nestable(*seq, tween.core_, "Insert")) Nest(*seq, std::move(child), Seconds(atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Holds the timeline open where no item ends: after 2 seconds of items, a pause of 0.5 sets
    // minEnd to 2.5.
    if (SequenceCore* seq = Editable(core_, "AppendInterval")) seq->minEnd = seq->LoopLength() + Seconds(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = Editable(core_, "PrependInterval")) {
        double shift = Seconds(seconds);
        // Items, end and Join mark must all move by the same shift, or later placements would no
        // longer line up with the items.
        for (auto& item : seq->items) item.at += shift;
        seq->minEnd = std::max(seq->minEnd + shift, shift);
        seq->lastPlacedAt += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* seq = Editable(core_, "AppendCallback")) {
        SequenceCore::Item item;
        item.at = seq->LoopLength();
        // Calling an empty std::function throws, so one that does nothing takes its place.
        item.callback = callback ? std::move(callback) : [] {};
        seq->AddItem(std::move(item));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* seq = Editable(core_, "InsertCallback")) {
        SequenceCore::Item item;
        item.at = Seconds(atSeconds);
        item.callback = callback ? std::move(callback) : [] {};
        seq->AddItem(std::move(item));
    }
    return *this;
}

}  // namespace Engine
