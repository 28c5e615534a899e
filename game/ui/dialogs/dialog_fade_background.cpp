/*
 * Makes a full-screen button as the backdrop of a dialog and forwards its presses to an optional
 * callback. Build adds the component before the button, since the button's listener is bound to
 * it.
 */
#include "game/ui/dialogs/dialog_fade_background.h"

#include "engine/core/bind_weak.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void DialogFadeBackground::OnOutsidePressed() {
    if (OutsideCallback) OutsideCallback();
}

DialogFadeBackground& DialogFadeBackground::Build(Engine::Object& parent) {
    Engine::Object& node = Engine::Ui::AddNode(parent, "FadeBackground");
    // Past the window's edges, so the letterbox bars are dimmed as well.
    Engine::Ui::RectOf(node).Stretch(-UiStyle::kPastTheWindow, -UiStyle::kPastTheWindow, -UiStyle::kPastTheWindow,
                                      -UiStyle::kPastTheWindow);
    Engine::Ui::AddImage(node, UiStyle::kBackdrop);
    auto& fade = node.AddComponent<DialogFadeBackground>();
    // All three tints are white, so a press doesn't change the backdrop's colour.
    Engine::Ui::AddButton(node, Engine::BindWeak(&fade, &DialogFadeBackground::OnOutsidePressed))
        .SetTints({Engine::Color::White(), Engine::Color::White(), Engine::Color::White()});
    fade.background_ = node.GetComponent<Engine::RectTransform>();
    return fade;
}

}  // namespace Ruskel
