/*
 * Maps a pointer's place along the slider's width to a value and shows it through the fill and
 * handle. Pointer input and range changes go through SetValue, which limits and stores the value
 * and redraws before it tells the listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace Engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) {
        // The same value can sit at another fraction after a range change: 5 is halfway in 0 to 10
        // but a quarter in 0 to 20.
        Refresh();
        return;
    }
    value_ = value;
    Refresh();
    if (!notify) return;
    Ref<Slider> self(this);
    auto listeners = listeners_;
    for (const auto& l : listeners) {
        if (!self) return;
        if (l) l(value);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable_) return;
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr || rt->Size().x <= 0) return;
    float t = std::clamp(rt->ScreenToLocal(screen).x / rt->Size().x, 0.0f, 1.0f);
    SetValue(min_ + t * (max_ - min_));
}

void Slider::Refresh() {
    float t = NormalizedValue();
    if (UiImage* fill = fill_.Get()) fill->SetFillAmount(t);
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchors({t, 0.5f}, {t, 0.5f});
        handle->SetAnchoredPosition({0, 0});
    }
}

}  // namespace Engine
