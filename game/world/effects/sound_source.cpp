#include "game/world/effects/sound_source.h"

#include "framework/audio/audio_manager.h"
#include "framework/service_locator.h"

namespace Ruskel {

Ovra::IAudioManager& SoundSource::Get() {
    if (!audio_) audio_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    return *audio_;
}

void SoundSource::Play(Audio id) { Get().PlaySound(id); }

}  // namespace Ruskel
