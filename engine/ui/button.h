#pragma once
// Button: a clickable node. A click (down and up over the button, no drag) runs the listeners in the
// order they were added, while the button is interactable. The target graphic (the node's own graphic
// unless set) is tinted by the state: normal, pressed (while held) or disabled (not interactable).
//
//   auto& b = node->AddComponent<Button>();
//   b.AddListener([this] { OnOkPressed(); });
//
// Listeners run on the main thread inside the event system's pass; a listener may destroy the button.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

struct ButtonTints {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
};

class Button : public Cloneable<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Button() = default;
    // A copy has the same settings and no listeners (they would reach the original's owners).
    Button(const Button& other);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    void SetTints(ButtonTints tints);
    // The graphic tinted by the states (nullptr: the node's own).
    void SetTargetGraphic(Graphic* graphic) { target_ = Ref<Graphic>(graphic); ApplyTint(); }

    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners as a click would (nothing while not interactable).
    void Click();

    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override {
        awake_ = true;
        ApplyTint();
    }
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyTint();

    struct Listener {
        int id;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    bool interactable_ = true;
    bool pressed_ = false;
    bool awake_ = false;
    ButtonTints tints_{};
    Ref<Graphic> target_;
};

}  // namespace Engine
