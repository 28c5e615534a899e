/*
 * Gives a dialog its opening and closing animation, its analytics screen and its callbacks.
 * Control runs from Awake, which wires the frame and grows the layer, to Close, which shrinks it
 * and then destroys the object, and lastly to OnDestroy, which undoes the screen push. Both
 * animations share _sequence, and _isActive is true just between them.
 */
#include "game/ui/framework/self_animating_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "game/common/audio_ids.h"
#include "game/services/click_event.h"
#include "game/ui/framework/service_lookup.h"

namespace Ruskel {

Engine::Object* SelfAnimatingDialog::InstantiateUnder(Engine::Canvas& canvas, std::string_view path) {
    return Engine::Ui::Instantiate(path, &canvas.GetObject());
}

// Callable from Awake and from setters alike; whichever comes first resolves the services, and
// later calls do nothing.
void SelfAnimatingDialog::EnsureInitialized() {
    if (_initialized) return;
    _initialized = true;
    _analyticsManager = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    _audioManager = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    InitializeServices();
}

void SelfAnimatingDialog::Awake() {
    EnsureInitialized();
    _analyticsManager->PushScreen(ScreenName());
    _screenPushed = true;
    Engine::Ref<SelfAnimatingDialog> self(this);
    if (DialogBackground* frame = _background.Get()) {
        // Bound weakly, so the callback stored in the frame does not keep a pointer to a destroyed
        // dialog.
        frame->CloseButtonCallback = Engine::BindWeak(this, &SelfAnimatingDialog::OnCloseRequested);
    }
    if (DialogFadeBackground* fade = _fadeBackground.Get(); fade && ReactsToOutside()) {
        fade->OutsideCallback = Engine::BindWeak(this, &SelfAnimatingDialog::OnOutsideRequested);
    }
    _isActive = false;
    if (Engine::RectTransform* layer = _dialogLayer.Get()) {
        Engine::Transform& t = layer->GetTransform();
        // The layer starts at a hundredth of its size and grows to 1 in 0.25 s.
        t.SetLocalScale({kOpeningScale, kOpeningScale, kOpeningScale});
        _sequence = Engine::Sequence::Create()
                        .Append(Engine::Tween::Scale(t, 1.0f, kAnimationSeconds).SetEase(Engine::Ease::OutBack))
                        .AppendCallback([self] {
                            if (SelfAnimatingDialog* d = self.Get()) d->_isActive = true;
                        })
                        .SetTarget(*this);
    } else {
        // With no layer to animate, the dialog accepts input immediately.
        _isActive = true;
    }
    OnCreated();
}

bool SelfAnimatingDialog::Close(std::function<void()> then) {
    if (!_isActive) return false;
    _isActive = false;
    Engine::Ref<SelfAnimatingDialog> self(this);
    // Shared end step of both closing paths. It holds a weak reference, so if the dialog has been
    // destroyed before the shrinking ends, `then` does not run.
    auto finish = [self, then = std::move(then)] {
        SelfAnimatingDialog* d = self.Get();
        if (d == nullptr) return;
        // Requested before `then` runs, so the dialog is already on its way out whatever the
        // callback does.
        Engine::Object::Destroy(&d->GetObject());
        // Destruction takes effect at the end of the frame: the callback still sees the dialog.
        if (then) then();
    };
    _sequence.Kill(false);
    if (Engine::RectTransform* layer = _dialogLayer.Get()) {
        _sequence = Engine::Sequence::Create()
                        .Append(Engine::Tween::Scale(layer->GetTransform(), 0.0f, kAnimationSeconds)
                                    .SetEase(Engine::Ease::InBack))
                        .AppendCallback(finish)
                        .SetTarget(*this);
    } else {
        finish();
    }
    return true;
}

void SelfAnimatingDialog::PlayTap() {
    _audioManager->PlaySound(Audio::Tap);
}

void SelfAnimatingDialog::LogClick(std::string button) {
    _analyticsManager->LogEvent(ClickEvent(std::move(button)));
}

void SelfAnimatingDialog::OnDestroy() {
    // Killed without completing, so a closing cut short by destruction does not run its end step.
    _sequence.Kill(false);
    if (_screenPushed) _analyticsManager->PopScreen();
    _screenPushed = false;
}

}  // namespace Ruskel
