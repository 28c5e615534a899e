#pragma once
// The audio service: background music and one-shot sounds by id, and two persistent switches.
#include <map>
#include <memory>
#include <string_view>

#include "framework/audio/audio_id.h"
#include "framework/audio/audio_info.h"
#include "framework/service.h"

namespace Ovra {

// Every sound the game plays: id -> clip path and volume.
using AudioTable = std::map<AudioId, std::shared_ptr<const IAudioInfo>>;

struct IAudioManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraIAudioManager";

    virtual bool IsMusicEnabled() const = 0;
    // Only a change is stored and applied.
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    // Only a change is stored and applied.
    virtual void SetSoundEnabled(bool enabled) = 0;
    // A silence that is never stored (the ads service holds it while a full-screen ad shows): while
    // muted nothing is heard, and the two switches keep reading, storing and applying the player's own
    // choice, which is heard again when the mute ends. A service that plays nothing may keep these.
    virtual bool IsMuted() const { return false; }
    virtual void SetMuted(bool /*muted*/) {}
    // Loops the id's clip; the music already playing goes on without restarting.
    virtual void PlayMusic(AudioId id) = 0;
    // Plays the id's clip once, over whatever else plays.
    virtual void PlaySound(AudioId id) = 0;
};

}  // namespace Ovra
