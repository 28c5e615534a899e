#pragma once
// What every row of the shop shares: the audio service resolved once, a press that plays the tap and
// then runs the row's callback, and setters that skip equal values and refresh the row's view.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "framework/audio/audio_manager.h"

namespace Ruskel {

class ShopRow : public Engine::Component {
public:
    std::function<void()> PressedCallback;
    // Bound to the row's button.
    void OnPressed();

protected:
    // Resolves the audio service once.
    void InitializeRow();
    // Stores the value and refreshes, unless it is unchanged.
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        InitializeRow();
        Refresh();
    }
    virtual void Refresh() = 0;
    void Awake() override { Refresh(); }

    std::shared_ptr<Ovra::IAudioManager> audioManager_;
};

}  // namespace Ruskel
