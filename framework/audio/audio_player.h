#pragma once
// The one player of the audio service: a looping music source and one-shot sounds on the platform's audio
// backend, with a music switch (muting the music keeps it going, so unmuting goes on from where it has got
// to), a sound switch (sounds asked for while it is off are dropped) and the two gains.
//
// It starts with both switches off, so nothing is heard until the service applies the stored switches.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace Ovra {

class AudioPlayer {
public:
    // Throws std::invalid_argument for a null backend.
    explicit AudioPlayer(std::shared_ptr<Engine::AudioBackend> backend);

    bool IsMusicEnabled() const { return musicEnabled_; }
    // Only a change mutes or unmutes the music source.
    void SetMusicEnabled(bool enabled);
    bool IsSoundEnabled() const { return soundEnabled_; }
    // Only a change is applied; switching off also silences the sounds still playing.
    void SetSoundEnabled(bool enabled);

    // The gain music starts at (0 to 1); the music already playing keeps its gain.
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);
    // The gain every sound is scaled by (0 to 1).
    float SoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume);

    // Puts the clip on the music source and starts it from its beginning, looping; nothing when the source
    // already holds this clip. None leaves the music source silent.
    void PlayMusic(Engine::AudioClip clip);
    // Plays the clip once at `volume` times the sound gain while sound is on; dropped while it is off.
    void PlaySound(Engine::AudioClip clip, float volume);

private:
    std::shared_ptr<Engine::AudioBackend> backend_;
    bool musicEnabled_ = false;
    bool soundEnabled_ = false;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
};

}  // namespace Ovra
