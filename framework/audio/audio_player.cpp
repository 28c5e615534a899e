/*
 * Holds the switches and gains of music and sounds and drives the backend with them. The
 * constructor mutes the backend to match the switches' initial state, because the setters skip a
 * value equal to the one held. Gains are only stored here: music takes its gain when a clip
 * starts, a sound when it is played.
 */
#include "framework/audio/audio_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Ovra {
namespace {

constexpr float kVolumeTolerance = 1e-6f;

// NaN and infinities become silence; NaN would pass through std::clamp, as its comparisons are all
// false.
float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioPlayer::AudioPlayer(std::shared_ptr<Engine::AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("AudioPlayer: the audio backend is null");
    backend_->SetMusicMuted(!musicEnabled_);
    backend_->SetSoundMuted(!soundEnabled_);
}

void AudioPlayer::SetMusicEnabled(bool enabled) {
    if (enabled == musicEnabled_) return;
    musicEnabled_ = enabled;
    backend_->SetMusicMuted(!enabled);
}

void AudioPlayer::SetSoundEnabled(bool enabled) {
    if (enabled == soundEnabled_) return;
    soundEnabled_ = enabled;
    backend_->SetSoundMuted(!enabled);
}

void AudioPlayer::SetMusicVolume(float volume) {
    volume = ClampVolume(volume);
    if (std::abs(volume - musicVolume_) > kVolumeTolerance) musicVolume_ = volume;
}

void AudioPlayer::SetSoundVolume(float volume) {
    volume = ClampVolume(volume);
    if (std::abs(volume - soundVolume_) > kVolumeTolerance) soundVolume_ = volume;
}

void AudioPlayer::PlayMusic(Engine::AudioClip clip) {
    if (backend_->CurrentMusic() == clip) return;
    backend_->PlayMusic(clip, musicVolume_);
}

void AudioPlayer::PlaySound(Engine::AudioClip clip, float volume) {
    if (!soundEnabled_ || !clip) return;
    // A clip volume of 0.5 with a sound gain of 0.8 plays at 0.4.
    backend_->PlaySound(clip, ClampVolume(volume * soundVolume_));
}

}  // namespace Ovra
