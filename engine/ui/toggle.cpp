/*
 * Holds an on/off state, mirrors it in the checkmark object's active flag, and tells listeners
 * after both are updated.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    if (!notify) return;
    Ref<Toggle> self(this);
    // The copy keeps the loop valid if a listener adds another or destroys the toggle.
    std::vector<std::function<void(bool)>> listeners = listeners_;
    for (const auto& l : listeners) {
        if (!self) return;
        if (l) l(on);
    }
}

void Toggle::SetCheckmark(Object* checkmark) {
    checkmark_ = Ref<Object>(checkmark);
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Object* c = checkmark_.Get()) c->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable_) SetIsOn(!isOn_);
}

}  // namespace Engine
