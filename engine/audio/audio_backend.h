#pragma once
// AudioBackend: what the game's audio service needs from the platform: clips loaded by resource path, one
// looping music source and one-shot sounds, each with its own mute switch.
//
// Clips are resources under "Audio/" ("Audio/tap" is assets/Audio/tap.wav, else .ogg), resolved through
// Resources so that no path leaves the asset root. Main thread only (loads may decode elsewhere but
// complete on the main thread).
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/tasks/task.h"

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads a clip by resource path. Answers the clip, or none (logged as a warning) when the path is
    // rejected, no file exists or the file is not audio. Loading a path again answers the same clip.
    virtual Task<AudioClip> LoadClipAsync(std::string path) = 0;
    // The loaded clip of a resource path, or none.
    virtual AudioClip FindClip(std::string_view path) const = 0;
    // The resource path a clip was loaded from; empty for none or a clip of another backend.
    virtual std::string ClipPath(AudioClip clip) const = 0;

    // Puts the clip on the music source and plays it from its beginning, looping, at `volume` (0..1).
    // A clip already playing restarts. None (or an unknown clip) leaves the music source empty: silence.
    virtual void PlayMusic(AudioClip clip, float volume = 1) = 0;
    virtual void StopMusic() = 0;
    // Muted music keeps playing at volume 0, so unmuting goes on from where it has got to.
    virtual void SetMusicMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    // The clip on the music source (none when stopped).
    virtual AudioClip CurrentMusic() const = 0;

    // Plays the clip once at `volume` (0..1); sounds overlap. Nothing while sound is muted.
    virtual void PlaySound(AudioClip clip, float volume = 1) = 0;
    // Muting also silences the one-shots still playing.
    virtual void SetSoundMuted(bool muted) = 0;
    virtual bool IsSoundMuted() const = 0;
};

}  // namespace Engine
