/*
 * Adds up step time while the state is triggered and, at the rest duration, starts all rotators
 * together with a single sound. An untriggered state or a missing state manager clears the count,
 * so the next rest period begins in full.
 */
#include "game/world/rotators/rotate_activity.h"

#include <utility>

#include "framework/audio/audio_manager.h"
#include "game/world/world_services.h"
#include "game/common/audio_ids.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/rotators/rotator.h"

namespace Ruskel {

RotateActivity::RotateActivity(IEntityManager& manager)
    : RotateActivity(manager, WorldServices().SharedAudio()) {}

RotateActivity::RotateActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audioManager)
    : manager_(manager), audioManager_(std::move(audioManager)) {}

void RotateActivity::ProcessUpdate(float delta) {
    const IStateManager* state = manager_.StateManager();
    if (!state || !state->IsTriggered()) {
        elapsed_ = 0;
        return;
    }
    elapsed_ += delta;
    const IConfigManager* config = manager_.ConfigManager();
    // Without a config no rest duration is known, so time gathers but nothing is activated.
    if (config && elapsed_ >= config->RotatorRestDuration()) {
        elapsed_ = 0;
        Activate();
    }
}

void RotateActivity::Activate() {
    const std::vector<Rotator*>& rotators = manager_.FindEntities<Rotator>();
    if (rotators.empty()) return;
    // The index is tested before it is decremented, so the unsigned counter visits 0 and stops
    // without wrapping.
    for (std::size_t i = rotators.size(); i-- > 0;) rotators[i]->Activate();
    if (audioManager_) audioManager_->PlaySound(Audio::Rotate);
}

}  // namespace Ruskel
