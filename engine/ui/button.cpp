/*
 * Turns pointer events into a pressed state and listener calls. Each change of state ends in
 * ApplyTint, which picks one color from interactable_ and pressed_ and sets it on the target
 * graphic.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace Engine {

// target_ stays empty in the copy, so it tints its own node's graphic and not the original's.
Button::Button(const Button& other)
    : Cloneable<Button>(other), interactable_(other.interactable_), tints_(other.tints_) {}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyTint();
}

void Button::SetTints(ButtonTints tints) {
    tints_ = tints;
    ApplyTint();
}

int Button::AddListener(std::function<void()> listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // A copy: a listener may add or remove listeners, or destroy the button.
    std::vector<Listener> listeners = listeners_;
    // Goes empty if a listener destroys the button; the loop then stops before the remaining
    // listeners run.
    Ref<Button> self(this);
    for (const Listener& l : listeners) {
        if (!self) return;
        if (l.fn) l.fn();
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

Graphic* Button::Target() const {
    if (Graphic* g = target_.Get()) return g;
    return GetObject().GetComponent<Graphic>();
}

void Button::ApplyTint() {
    // Setters called before Awake only store their values; Awake applies them.
    if (!awake_) return;
    Graphic* g = Target();
    if (g == nullptr) return;
    g->SetTint(!interactable_ ? tints_.disabled : (pressed_ ? tints_.pressed : tints_.normal));
}

}  // namespace Engine
