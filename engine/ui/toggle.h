#pragma once
// Toggle: an on/off switch. A click flips IsOn (while interactable) and runs the value listeners; the
// checkmark graphic's object is active exactly while the toggle is on.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class Toggle : public Cloneable<Toggle>, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy has the same settings and no listeners.
    Toggle(const Toggle& other) : Cloneable<Toggle>(other), isOn_(other.isOn_), interactable_(other.interactable_) {}

    bool IsOn() const { return isOn_; }
    // Sets the state; with notify the listeners run when it changed.
    void SetIsOn(bool on, bool notify = true);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetCheckmark(Object* checkmark);

    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override { ShowCheckmark(); }

private:
    void ShowCheckmark();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<Object> checkmark_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace Engine
