/*
 * Takes a popup through showing and hiding. Hooks and transitions are collected in lists, and Show
 * and Hide each run their will-hooks, start their paused tweens together and create a sequence
 * that waits for the longest one before the did-hooks run. After the did-hide hooks the object is
 * destroyed, and OnDestroy kills the tweens and sequences. A list is read when its step comes, so
 * later additions to it have no effect.
 */
#include "game/ui/dialogs/dialog.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Ruskel {
namespace {

// Starts a paused tween through the handle every tween and sequence share.
struct Playable : Engine::TweenHandle {
    explicit Playable(const Engine::TweenHandle& handle) : Engine::TweenHandle(handle) {}
    void Start() { DoPlay(); }
};

}  // namespace

Dialog& Dialog::OnWillShow(Action action) {
    willShowActions_.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnDidShow(Action action) {
    didShowActions_.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnWillHide(Action action) {
    willHideActions_.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnDidHide(Action action) {
    didHideActions_.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::AddShowingTransition(Engine::TweenHandle tween) {
    showingTransitions_.push_back(std::move(tween));
    return *this;
}
Dialog& Dialog::AddHidingTransition(Engine::TweenHandle tween) {
    hidingTransitions_.push_back(std::move(tween));
    return *this;
}

// The tweens run side by side, so the wait is the maximum and not the sum: 0.4 s and 0.25 s give
// 0.4 s. Invalid handles are skipped, and an empty list gives 0.
float Dialog::LongestDuration(const std::vector<Engine::TweenHandle>& tweens) {
    float longest = 0;
    for (const Engine::TweenHandle& t : tweens)
        if (t.IsValid()) longest = std::max(longest, t.FullDuration());
    return longest;
}

void Dialog::Play(const std::vector<Engine::TweenHandle>& tweens) {
    for (const Engine::TweenHandle& t : tweens)
        if (t.IsValid()) Playable(t).Start();
}

void Dialog::RunAll(const std::vector<Action>& actions) {
    // A copy: an action may add actions; the dialog may be destroyed by one (the rest still run, as
    // the list was taken before).
    std::vector<Action> copy = actions;
    for (const Action& a : copy)
        if (a) a();
}

void Dialog::Show(Engine::Canvas& canvas) {
    canvas_ = &canvas;
    GetObject().SetParent(&canvas.GetObject(), false);
    // The hooks come before the transitions are played and measured, so a transition added by a
    // will-show hook still takes part.
    RunAll(willShowActions_);
    Play(showingTransitions_);
    float showTime = LongestDuration(showingTransitions_);
    Engine::Ref<Dialog> self(this);
    showSequence_ = Engine::Sequence::Create()
                        .AppendInterval(showTime)
                        .AppendCallback([self] {
                            if (Dialog* d = self.Get()) d->RunAll(d->didShowActions_);
                        })
                        .SetTarget(*this);
}

void Dialog::Hide() {
    if (isHide_) return;
    // Set before the hooks run, so a will-hide hook that calls Hide again returns at once instead
    // of starting a second round.
    isHide_ = true;
    RunAll(willHideActions_);
    Play(hidingTransitions_);
    float hideTime = LongestDuration(hidingTransitions_);
    Engine::Ref<Dialog> self(this);
    hideSequence_ = Engine::Sequence::Create()
                        .AppendInterval(hideTime)
                        .AppendCallback([self] {
                            Dialog* d = self.Get();
                            if (d == nullptr) return;
                            d->RunAll(d->didHideActions_);
                            // A did-hide hook may have destroyed the dialog, so the reference is
                            // looked up again and the earlier pointer is not used.
                            if (Dialog* still = self.Get()) Engine::Object::Destroy(&still->GetObject());
                        })
                        .SetTarget(*this);
}

void Dialog::OnDestroy() {
    showSequence_.Kill(false);
    hideSequence_.Kill(false);
    // This also covers tweens that were never played, such as the hiding ones of a dialog
    // destroyed while it is shown.
    for (Engine::TweenHandle& t : showingTransitions_) t.Kill(false);
    for (Engine::TweenHandle& t : hidingTransitions_) t.Kill(false);
}

}  // namespace Ruskel
