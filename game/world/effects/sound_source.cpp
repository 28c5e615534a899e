/*
 * Forwards sound ids to one audio service, which Get() looks up only while audio_ is empty.
 */
#include "game/world/effects/sound_source.h"

#include "framework/audio/audio_manager.h"
#include "game/world/world_services.h"

namespace Ruskel {

Ovra::IAudioManager& SoundSource::Get() {
    if (!audio_) audio_ = WorldServices().SharedAudio();
    return *audio_;
}

void SoundSource::Play(Audio id) { Get().PlaySound(id); }

}  // namespace Ruskel
