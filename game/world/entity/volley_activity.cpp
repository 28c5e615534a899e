/*
 * Accumulates step time while the attempt is triggered and sets off a volley whenever the cooldown
 * is reached, playing the sound if the subclass reports entities.
 */
#include "game/world/entity/volley_activity.h"

#include "game/world/entity/config_manager.h"
#include "game/world/entity/state_manager.h"

namespace Ruskel {

VolleyActivity::VolleyActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio,
                               Cooldown cooldown, Audio sound)
    : manager_(manager), sound_(std::move(audio)), cooldown_(cooldown), soundId_(sound) {}

void VolleyActivity::ProcessUpdate(float delta) {
    const IStateManager* state = manager_.StateManager();
    if (!state || !state->IsTriggered()) {
        // Resetting, not pausing: after a rollback a full cooldown must pass again.
        elapsed_ = 0.0f;
        return;
    }
    const IConfigManager* config = manager_.ConfigManager();
    // Without a config the clock holds its value.
    if (!config) return;
    elapsed_ += delta;
    if (elapsed_ >= (config->*cooldown_)()) {
        elapsed_ = 0.0f;
        Activate();
    }
}

void VolleyActivity::Activate() {
    if (SetOff()) sound_.Play(soundId_);
}

}  // namespace Ruskel
