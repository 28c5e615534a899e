#pragma once
// The audio service when there is none: nothing is heard, and both switches read on (as on a fresh
// profile) and keep no change, so a settings screen shows what the player would get.
#include "engine/tasks/completed_task.h"
#include "framework/audio/audio_manager.h"
#include "framework/null_service.h"

namespace Ovra {

class NullAudioManager : public IAudioManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    bool IsMusicEnabled() const override { return true; }
    void SetMusicEnabled(bool /*enabled*/) override {}
    bool IsSoundEnabled() const override { return true; }
    void SetSoundEnabled(bool /*enabled*/) override {}
    void PlayMusic(AudioId /*id*/) override {}
    void PlaySound(AudioId /*id*/) override {}
};

template <>
struct NullServiceOf<IAudioManager> {
    using type = NullAudioManager;
};

}  // namespace Ovra
