#pragma once
// SdlMixerAudioBackend: the AudioBackend over SDL2_mixer.
//
// Opens SDL's audio subsystem and the mixer (44.1 kHz stereo). Music is SDL_mixer's music stream: it
// plays from its file as it goes (muting is a volume of 0 while it keeps its place). One-shot sounds take
// 15 channels, the oldest giving way when all are busy. A load reads the clip's header on a worker thread
// (one clip after another), which tells whether the file is audio, and registers the clip on the main thread
// (the load's task resumes there, through the task scheduler's queue). No samples are decoded then: a
// clip longer than 5 s (a music track) keeps its stream open and costs a file handle; a clip is decoded
// whole into memory the first time it plays as a sound (under a millisecond for a one-second clip) and
// kept for the next times.
//
// Without a usable sound device (no driver, Mix_OpenAudio failing, or a second backend while one is
// open) it logs a warning and runs silent: loads still check their files and answer clips, and every
// play request is accepted and plays nothing. SDL_AUDIODRIVER=dummy gives a working mixer without a
// device (the tests use it). Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace Engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    // True when no mixer could be opened: nothing is ever heard.
    bool IsSilent() const;

    Task<AudioClip> LoadClipAsync(std::string path) override;
    AudioClip FindClip(std::string_view path) const override;
    std::string ClipPath(AudioClip clip) const override;

    void PlayMusic(AudioClip clip, float volume = 1) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;
    bool IsMusicMuted() const override;
    AudioClip CurrentMusic() const override;
    // Whether the mixer is playing the music channel now (false when silent).
    bool IsMusicPlaying() const;

    void PlaySound(AudioClip clip, float volume = 1) override;
    void SetSoundMuted(bool muted) override;
    bool IsSoundMuted() const override;
    // One-shot sounds the mixer is playing now.
    int PlayingSounds() const;
    // The bytes of decoded samples the clips hold in memory (only those played as sounds hold any).
    std::size_t DecodedBytes() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Engine
