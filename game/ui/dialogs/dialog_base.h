#pragma once
// DialogBase: the companion of a Dialog on the same object. When created it wires the close button
// (and, with tapOutside, the dimmed backdrop button) to its close handler and gives the dialog its
// transitions: showing = backdrop alpha to its template value over 0.1 s, then the dialog's scale to one
// over 0.3 s (ease out-back); hiding = the scale to zero over 0.3 s (ease in-back), then the backdrop
// alpha to 0. A family dialog therefore takes 0.4 s to show and 0.3 s to hide. The close handler plays
// Tap and hides the dialog while it exists. A template sets tapOutside, fadeBackground and closeBtn
// before the object's components wake.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"

namespace Ruskel {

class Dialog;

class DialogBase : public Engine::Component {
public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kScaleSeconds = 0.3f;

    bool tapOutside = false;
    Engine::Ref<Engine::Button> fadeBackground;
    Engine::Ref<Engine::Button> closeBtn;

    void CloseDialog();

protected:
    void Awake() override;

private:
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    Engine::Ref<Dialog> dialog_;
};

}  // namespace Ruskel
