#pragma once
// Slider: a value between MinValue and MaxValue set by pressing or dragging along the slider's
// rectangle (left to right). The fill image (Filled) shows the value; the handle node, when set, sits
// at the value's place. Value listeners run on every change.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Engine {

class Slider : public Cloneable<Slider>,
               public IPointerDownHandler,
               public IBeginDragHandler,
               public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other)
        : Cloneable<Slider>(other), min_(other.min_), max_(other.max_), value_(other.value_),
          wholeNumbers_(other.wholeNumbers_), interactable_(other.interactable_) {}

    float Value() const { return value_; }
    // Clamped (and rounded with WholeNumbers); listeners run when it changed and notify is set.
    void SetValue(float value, bool notify = true);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; SetValue(value_); }
    float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void SetFill(UiImage* fill) { fill_ = Ref<UiImage>(fill); Refresh(); }
    void SetHandle(RectTransform* handle) { handle_ = Ref<RectTransform>(handle); Refresh(); }
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void OnPointerDown(const PointerEvent& event) override { SetFromPointer(event.position); }
    void OnBeginDrag(const PointerEvent& event) override { SetFromPointer(event.position); }
    void OnDrag(const PointerEvent& event) override { SetFromPointer(event.position); }

protected:
    void Awake() override { Refresh(); }

private:
    void SetFromPointer(Vec2 screen);
    void Refresh();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<UiImage> fill_;
    Ref<RectTransform> handle_;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace Engine
