/*
 * Opens a dialog with a scale animation, wires its callbacks, and closes it with a reverse
 * animation that ends in destruction. Awake prepares services and starts the opening; Close starts
 * the shrinking and hands its end step the caller's callback. The isActive_ flag gates closing,
 * and sequence_ holds whichever animation is current, so replacing one means killing the other
 * first.
 */
#include "game/ui/dialogs/self_animating_dialog.h"

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "game/common/audio_ids.h"
#include "game/services/click_event.h"
#include "game/ui/service_lookup.h"

namespace Ruskel {

Engine::Object* SelfAnimatingDialog::InstantiateUnder(Engine::Canvas& canvas, std::string_view path) {
    return Engine::Ui::Instantiate(path, &canvas.GetObject());
}

void SelfAnimatingDialog::EnsureInitialized() {
    if (initialized_) return;
    // Set before InitializeServices, so an override that reaches EnsureInitialized again returns
    // at once instead of recursing.
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    InitializeServices();
}

void SelfAnimatingDialog::Awake() {
    EnsureInitialized();
    analyticsManager_->PushScreen(ScreenName());
    screenPushed_ = true;
    Engine::Ref<SelfAnimatingDialog> self(this);
    if (DialogBackground* frame = background_.Get()) {
        frame->CloseButtonCallback = Engine::BindWeak(this, &SelfAnimatingDialog::OnCloseRequested);
    }
    // The backdrop callback is left unset unless the subclass opts in through ReactsToOutside.
    if (DialogFadeBackground* fade = fadeBackground_.Get(); fade && ReactsToOutside()) {
        fade->OutsideCallback = Engine::BindWeak(this, &SelfAnimatingDialog::OnOutsideRequested);
    }
    isActive_ = false;
    if (Engine::RectTransform* layer = dialogLayer_.Get()) {
        Engine::Transform& t = layer->GetTransform();
        t.SetLocalScale({kOpeningScale, kOpeningScale, kOpeningScale});
        sequence_ = Engine::Sequence::Create()
                        .Append(Engine::Tween::Scale(t, 1.0f, kAnimationSeconds).SetEase(Engine::Ease::OutBack))
                        .AppendCallback([self] {
                            if (SelfAnimatingDialog* d = self.Get()) d->isActive_ = true;
                        })
                        .SetTarget(*this);
    } else {
        isActive_ = true;
    }
    // With a dialog layer present, OnCreated runs while the dialog is still inactive, so a Close
    // called there returns false.
    OnCreated();
}

// When refused with false, `then` is dropped without running.
bool SelfAnimatingDialog::Close(std::function<void()> then) {
    if (!isActive_) return false;
    // Cleared before the shrinking starts, so a second press during its 0.25 s is refused.
    isActive_ = false;
    Engine::Ref<SelfAnimatingDialog> self(this);
    auto finish = [self, then = std::move(then)] {
        SelfAnimatingDialog* d = self.Get();
        if (d == nullptr) return;
        Engine::Object::Destroy(&d->GetObject());
        // Destruction takes effect at the end of the frame: the callback still sees the dialog.
        if (then) then();
    };
    sequence_.Kill(false);
    if (Engine::RectTransform* layer = dialogLayer_.Get()) {
        sequence_ = Engine::Sequence::Create()
                        .Append(Engine::Tween::Scale(layer->GetTransform(), 0.0f, kAnimationSeconds)
                                    .SetEase(Engine::Ease::InBack))
                        .AppendCallback(finish)
                        .SetTarget(*this);
    } else {
        // Without a layer there is nothing to animate: `then` has already run when Close returns
        // true.
        finish();
    }
    return true;
}

void SelfAnimatingDialog::PlayTap() {
    audioManager_->PlaySound(Audio::Tap);
}

void SelfAnimatingDialog::LogClick(std::string button) {
    analyticsManager_->LogEvent(ClickEvent(std::move(button)));
}

void SelfAnimatingDialog::OnDestroy() {
    sequence_.Kill(false);
    // The flag pairs the pop with the push in Awake; a dialog destroyed before Awake leaves the
    // screen stack alone.
    if (screenPushed_) analyticsManager_->PopScreen();
    screenPushed_ = false;
}

}  // namespace Ruskel
