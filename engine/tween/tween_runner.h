#pragma once
// TweenRunner: advances a set of tweens by the time it is given.
//
// Each runner is its own clock: the world owns one and calls Update with its fixed step, a test calls it
// with whatever it likes. TweenRunner::Default() is the runner of frame-time tweens (screens, dialogs):
// every tween joins it when made, and while an engine Runtime is alive it is updated in the Runtime's
// Late stage with the frame's dt (after the components' Update, before timers and rendering). It is
// hooked into the Runtime the first time Default() is called while one is alive; when that Runtime ends,
// the tweens still on the default runner are dropped (see DropAll; their targets are gone with it).
//
// Tweens made or moved here during an Update start with the next Update. A runner that is destroyed
// drops the tweens it still holds (see DropAll). Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

namespace TweenInternal {
class Core;
// Takes a tween off its runner (when it is nested in a sequence).
void DetachFromRunner(const std::shared_ptr<Core>& core);
}  // namespace TweenInternal
class Tween;

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The frame-time runner (see above). Never destroyed.
    static TweenRunner& Default();

    // Advances every playing tween by dt seconds (negative dt counts as 0).
    void Update(float dt);

    // Kills every tween of this runner; answers how many.
    int KillAll(bool complete = false);
    // Kills the tweens of this runner bound to the target id (see TweenTargetId); answers how many.
    int KillTweensOfId(const void* targetId, bool complete = false);

    // Tweens held (playing, paused or waiting for their first update), finished ones excluded.
    std::size_t ActiveCount() const;

    // Lets go of every tween without running anything: they die without callbacks and the tasks of
    // AwaitCompletion on them are abandoned (their waiters are destroyed, never resumed). For teardown;
    // the destructor does this.
    void DropAll();

private:
    friend class Tween;
    friend class Sequence;
    friend class TweenHandle;
    friend Tween MakeTween(std::shared_ptr<TweenInternal::Core> core);
    friend void TweenInternal::DetachFromRunner(const std::shared_ptr<TweenInternal::Core>& core);
    void Adopt(const std::shared_ptr<TweenInternal::Core>& core);
    void Release(const std::shared_ptr<TweenInternal::Core>& core);
    void Sweep();
    static int KillTweensOfIdEverywhere(const void* targetId, bool complete);

    std::vector<std::shared_ptr<TweenInternal::Core>> active_;
    std::vector<std::shared_ptr<TweenInternal::Core>> pending_;
    bool updating_ = false;
};

}  // namespace Engine
