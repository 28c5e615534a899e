#pragma once
// SelfAnimatingDialog: the shared behaviour of the dialogs that animate themselves (InfoDialog, and the
// play, pause, revive, level-end, lucky-wheel, settings and shop dialogs):
//
// - Shown by a static Show(canvas) of the subclass, which instantiates "Prefabs/UI/<ClassName>" under
//   the canvas (see ShowTemplate).
// - When created (Awake, inside Show, before the caller sets anything): the idempotent initialisation
//   (InitializeServices, once), the analytics screen pushed (ScreenName), the frame's close callback and
//   the backdrop's outside callback set (OnCloseRequested / OnOutsideRequested, when overridden to
//   react), inactive, the dialog layer scaled to 0.01 and then to one over 0.25 s (ease out-back), after
//   which it is active; then OnCreated fills the views.
// - Button handlers start with `if (!IsActive()) return;`: presses during the opening and after closing
//   began are ignored.
// - Close(then): when active, becomes inactive, scales the layer to zero over 0.25 s (ease in-back),
//   requests the object's destruction (effective at the end of the frame) and runs `then` (the
//   DidHideCallback with its result) while the dialog still exists. A second close does nothing.
// - When destroyed: the analytics screen popped.
// The timed steps are bound to the dialog's object, so a dialog destroyed meanwhile never resumes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_fade_background.h"

namespace Ruskel {

class SelfAnimatingDialog : public Engine::Component {
public:
    static constexpr float kAnimationSeconds = 0.25f;
    static constexpr float kOpeningScale = 0.01f;

    // Touches are accepted (opened, not closing).
    bool IsActive() const { return isActive_; }

    // Instantiates the template under the canvas and answers its T (nullptr, logged, when unknown).
    template <class T>
    static T* ShowTemplate(Engine::Canvas& canvas, std::string_view path) {
        Engine::Object* o = InstantiateUnder(canvas, path);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

protected:
    SelfAnimatingDialog() = default;

    // The analytics screen name ("info_dialog").
    virtual std::string ScreenName() const = 0;
    // Resolves the dialog's own services (after the common ones); run once.
    virtual void InitializeServices() {}
    // Fills the views; run at creation after the common steps.
    virtual void OnCreated() {}
    // The frame's close button (when active). Default: nothing.
    virtual void OnCloseRequested() {}
    // A tap on the backdrop; only wired when ReactsToOutside() is true.
    virtual void OnOutsideRequested() {}
    virtual bool ReactsToOutside() const { return false; }

    // Runs InitializeServices once (property setters call it too).
    void EnsureInitialized();
    // See above; false when not active (nothing happens).
    bool Close(std::function<void()> then);

    void PlayTap();
    void LogClick(std::string button);

    void Awake() override;
    void OnDestroy() override;

    // Set by the template.
    Engine::Ref<Engine::RectTransform> dialogLayer_;
    Engine::Ref<DialogBackground> background_;
    Engine::Ref<DialogFadeBackground> fadeBackground_;

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    bool initialized_ = false;
    bool isActive_ = false;

private:
    static Engine::Object* InstantiateUnder(Engine::Canvas& canvas, std::string_view path);

    Engine::Sequence sequence_;
    bool screenPushed_ = false;
};

}  // namespace Ruskel
