/*
 * Fits the shared volley logic to balloons by giving the base class their cooldown and sound and
 * supplying the step that activates them.
 */
#include "game/world/traps/balloon_activity.h"

#include "framework/audio/audio_manager.h"
#include "game/world/world_services.h"
#include "game/world/entity/config_manager.h"
#include "game/world/traps/balloon.h"

namespace Ruskel {

BalloonActivity::BalloonActivity(IEntityManager& manager)
    : BalloonActivity(manager, WorldServices().SharedAudio()) {}

// The cooldown goes in as a pointer to the config's getter, not as a value read here.
BalloonActivity::BalloonActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio)
    : VolleyActivity(manager, std::move(audio), &IConfigManager::BalloonCooldown, Audio::Balloon) {}

bool BalloonActivity::SetOff() { return ActivateAll<Balloon>(); }

}  // namespace Ruskel
