#pragma once
// Dialog: the base of the popup family (ConfirmDialog and the reward, chest, rate, feedback, refill,
// mission and tutorial dialogs). A subclass's static Create() instantiates its template from
// "Prefabs/Dialogs/<name>" without a parent; the caller then shows it on a canvas:
//
//   ConfirmDialog* d = ConfirmDialog::Create();
//   d->SetMessage("Quit?");
//   d->OnDidHide([] { ... });
//   d->Show(canvas);
//
// Hooks run at four moments in the order they were added (will-show, did-show, will-hide, did-hide);
// transitions are paused tweens played at Show and Hide (DialogBase adds the backdrop fade and the
// scale-in/scale-out). Did-show runs when the longest showing transition has ended; did-hide when the
// longest hiding transition has ended, and then the dialog's object is destroyed. Hide acts once. The
// timed steps are bound to the dialog: once it is destroyed none of them runs. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Ruskel {

class Dialog : public Engine::Component {
public:
    using Action = std::function<void()>;

    Dialog& OnWillShow(Action action);
    Dialog& OnDidShow(Action action);
    Dialog& OnWillHide(Action action);
    Dialog& OnDidHide(Action action);
    // A paused tween (or sequence) played by Show / Hide.
    Dialog& AddShowingTransition(Engine::TweenHandle tween);
    Dialog& AddHidingTransition(Engine::TweenHandle tween);

    // Places the dialog under the canvas (keeping its local values) and shows it.
    void Show(Engine::Canvas& canvas);
    // Hides and then destroys the dialog; only the first call acts.
    void Hide();

    // The canvas it was shown on (nullptr before Show, or once that canvas is gone).
    Engine::Canvas* Canvas() const { return canvas_.Get(); }
    bool IsHiding() const { return isHide_; }

protected:
    Dialog() = default;
    void OnDestroy() override;

private:
    static float LongestDuration(const std::vector<Engine::TweenHandle>& tweens);
    static void Play(const std::vector<Engine::TweenHandle>& tweens);
    void RunAll(const std::vector<Action>& actions);

    std::vector<Action> willShowActions_, didShowActions_, willHideActions_, didHideActions_;
    std::vector<Engine::TweenHandle> showingTransitions_, hidingTransitions_;
    bool isHide_ = false;
    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Sequence showSequence_, hideSequence_;
};

}  // namespace Ruskel
