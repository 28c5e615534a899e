#include "game/world/guns/gun_activity.h"

#include "framework/audio/audio_manager.h"
#include "game/world/world_services.h"
#include "game/world/entity/config_manager.h"
#include "game/world/guns/gun.h"
#include "game/world/guns/level_bounds.h"

namespace Ruskel {

GunActivity::GunActivity(IEntityManager& manager)
    : GunActivity(manager, WorldServices().SharedAudio()) {}

GunActivity::GunActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio)
    : VolleyActivity(manager, std::move(audio), &IConfigManager::GunCooldown, Audio::Gun) {}

bool GunActivity::SetOff() {
    // Additions and removals wait while an activity runs, so the level measured here is the one every gun
    // would measure at its own first shot of this volley.
    const std::vector<Gun*>& guns = Manager().FindEntities<Gun>();
    std::optional<std::optional<Engine::Bounds2D>> measured;
    for (Gun* gun : guns) {
        if (gun->HasMeasuredBounds()) continue;
        if (!measured) measured = LevelBounds::Compute(Manager());
        gun->SetMeasuredBounds(*measured);
    }
    return ActivateAll<Gun>();
}

}  // namespace Ruskel
