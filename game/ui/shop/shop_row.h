#pragma once
// What every row of the shop shares: the audio service resolved once, and a press that plays the tap
// and then runs the row's callback.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "framework/audio/audio_manager.h"

namespace Ruskel {

class ShopRow : public Engine::Component {
protected:
    // Resolves the audio service once.
    void InitializeRow();
    // Plays the tap, then runs the callback when it is set.
    void PlayTapThen(const std::function<void()>& callback);

    std::shared_ptr<Ovra::IAudioManager> audioManager_;
};

}  // namespace Ruskel
