/*
 * Runs a dialog's show and hide as two timed phases with caller-supplied actions and transitions.
 * Each phase runs its "will" actions, starts its transitions together, and waits on a sequence as
 * long as the longest of them before the "did" actions. After the hide phase the dialog's object
 * is destroyed. Actions and transitions must be added before the step that reads their list.
 */
#include "game/ui/framework/dialog.h"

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

// Returns the dialog so registrations can be chained. Actions run in the order they were added.
Dialog& Dialog::OnWillShow(Action action) {
    _willShowActions.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnDidShow(Action action) {
    _didShowActions.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnWillHide(Action action) {
    _willHideActions.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::OnDidHide(Action action) {
    _didHideActions.push_back(std::move(action));
    return *this;
}
Dialog& Dialog::AddShowingTransition(Engine::TweenHandle tween) {
    _showingTransitions.push_back(std::move(tween));
    return *this;
}
Dialog& Dialog::AddHidingTransition(Engine::TweenHandle tween) {
    _hidingTransitions.push_back(std::move(tween));
    return *this;
}

// Transitions play in parallel, so the phase lasts as long as the longest: 0.2 s and 0.5 s give
// 0.5 s. An empty list, or one with no valid handles, gives 0.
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

// The dialog is put under the canvas before the "will show" actions, so they already see it in
// place. A transition added by one of them still plays, because the list is read afterwards.
void Dialog::Show(Engine::Canvas& canvas) {
    _canvas = &canvas;
    GetObject().SetParent(&canvas.GetObject(), false);
    RunAll(_willShowActions);
    Play(_showingTransitions);
    float showTime = LongestDuration(_showingTransitions);
    Engine::Ref<Dialog> self(this);
    _showSequence = Engine::Sequence::Create()
                        .AppendInterval(showTime)
                        .AppendCallback([self] {
                            if (Dialog* d = self.Get()) d->RunAll(d->_didShowActions);
                        })
                        .SetTarget(*this);
}

void Dialog::Hide() {
    // The flag is not cleared again, so repeated calls cannot rerun the actions or start a second
    // destruction.
    if (_isHide) return;
    _isHide = true;
    RunAll(_willHideActions);
    Play(_hidingTransitions);
    float hideTime = LongestDuration(_hidingTransitions);
    Engine::Ref<Dialog> self(this);
    _hideSequence = Engine::Sequence::Create()
                        .AppendInterval(hideTime)
                        .AppendCallback([self] {
                            Dialog* d = self.Get();
                            if (d == nullptr) return;
                            d->RunAll(d->_didHideActions);
                            // Looked up again because a "did hide" action may itself have
                            // destroyed the dialog.
                            if (Dialog* still = self.Get()) Engine::Object::Destroy(&still->GetObject());
                        })
                        .SetTarget(*this);
}

void Dialog::OnDestroy() {
    _showSequence.Kill(false);
    _hideSequence.Kill(false);
    // Transitions come from callers and are not bound to this dialog here, so they are stopped
    // explicitly, including those that have not been started.
    for (Engine::TweenHandle& t : _showingTransitions) t.Kill(false);
    for (Engine::TweenHandle& t : _hidingTransitions) t.Kill(false);
}

}  // namespace Ruskel
