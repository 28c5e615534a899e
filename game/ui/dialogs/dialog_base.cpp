/*
 * Wires a dialog's close controls and prepares its standard animations when the component wakes.
 * Awake puts the backdrop and the scale into their hidden state and hands two paused sequences to
 * the Dialog on the same object, which plays them from Show and Hide. CloseDialog leads back to
 * that Dialog's Hide.
 */
#include "game/ui/dialogs/dialog_base.h"

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "game/common/audio_ids.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/service_lookup.h"

namespace Ruskel {

void DialogBase::Awake() {
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    Dialog* dialog = GetComponent<Dialog>();
    // Without a Dialog nothing is wired and the object keeps its template scale and backdrop.
    if (dialog == nullptr) return;
    dialog_ = dialog;

    auto close = Engine::BindWeak(this, &DialogBase::CloseDialog);
    if (tapOutside)
        if (Engine::Button* b = fadeBackground.Get()) b->AddListener(close);
    if (Engine::Button* b = closeBtn.Get()) b->AddListener(close);

    Engine::Ref<Engine::UiImage> backdrop(fadeBackground ? fadeBackground->GetComponent<Engine::UiImage>() : nullptr);
    // Read before the alpha is set to 0 below, or the showing fade would have 0 as its target.
    float targetAlpha = backdrop ? backdrop->GetColor().a : 0;
    if (backdrop) backdrop->SetAlpha(0);
    Engine::Transform& t = GetTransform();
    t.SetLocalScale({0, 0, 0});

    // The getter and setter look the backdrop up on each call: once it is gone, it reads as 0 and
    // nothing is written. Without a backdrop the tween still takes its time, so the sequence keeps
    // its length.
    auto backdropAlpha = [backdrop](float to, float seconds) {
        return Engine::Tween::To<float>([backdrop] { return backdrop ? backdrop->GetColor().a : 0.0f; },
                                        [backdrop](float a) {
                                            if (backdrop) backdrop->SetAlpha(a);
                                        },
                                        to, seconds);
    };
    // Paused, because Awake can run before the dialog has a canvas; Show starts it.
    Engine::Sequence showing = Engine::Sequence::Create()
                                   .Append(backdropAlpha(targetAlpha, kFadeSeconds).SetTarget(*this))
                                   .Append(Engine::Tween::Scale(t, 1.0f, kScaleSeconds).SetEase(Engine::Ease::OutBack))
                                   .SetTarget(*this)
                                   .Pause();
    Engine::Sequence hiding = Engine::Sequence::Create()
                                  .Append(Engine::Tween::Scale(t, 0.0f, kScaleSeconds).SetEase(Engine::Ease::InBack))
                                  .Append(backdropAlpha(0, 0).SetTarget(*this))
                                  .SetTarget(*this)
                                  .Pause();
    dialog->AddShowingTransition(showing);
    dialog->AddHidingTransition(hiding);
}

void DialogBase::CloseDialog() {
    audioManager_->PlaySound(Audio::Tap);
    if (Dialog* d = dialog_.Get()) d->Hide();
}

}  // namespace Ruskel
