#include "game/world/guns/gun_activity.h"

#include "framework/audio/audio_manager.h"
#include "game/world/world_services.h"
#include "game/world/entity/config_manager.h"
#include "game/world/guns/gun.h"

namespace Ruskel {

GunActivity::GunActivity(IEntityManager& manager)
    : GunActivity(manager, WorldServices().SharedAudio()) {}

GunActivity::GunActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio)
    : VolleyActivity(manager, std::move(audio), &IConfigManager::GunCooldown, Audio::Gun) {}

bool GunActivity::SetOff() { return ActivateAll<Gun>(); }

}  // namespace Ruskel
