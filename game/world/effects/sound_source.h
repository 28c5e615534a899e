#pragma once
// SoundSource: how the world's entities play the game's sounds. The audio service is resolved from the
// service registry on first use (once), so an entity made before the services exist still works once
// they do. Main thread only.
#include <memory>

#include "game/common/audio_ids.h"

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class SoundSource {
public:
    SoundSource() = default;
    // A given audio service (none: the registry's, on first use).
    explicit SoundSource(std::shared_ptr<Ovra::IAudioManager> audio) : audio_(std::move(audio)) {}

    // Throws what the registry throws when no audio service is registered.
    void Play(Audio id);
    Ovra::IAudioManager& Get();

private:
    std::shared_ptr<Ovra::IAudioManager> audio_;
};

}  // namespace Ruskel
