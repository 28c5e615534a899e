#pragma once
// The clip and volume of every game sound, the table the audio service is built with.
#include "framework/audio/audio_manager.h"

namespace Ruskel {

// One entry per Audio id. Revive shares its clip with Appear.
Ovra::AudioTable MakeSoundTable();

}  // namespace Ruskel
