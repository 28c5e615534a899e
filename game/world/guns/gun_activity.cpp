#include "game/world/guns/gun_activity.h"

#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/service_locator.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/guns/gun.h"

namespace Ruskel {

GunActivity::GunActivity(IEntityManager& manager)
    : GunActivity(manager, Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>()) {}

GunActivity::GunActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio)
    : manager_(manager), sound_(std::move(audio)) {}

void GunActivity::ProcessUpdate(float delta) {
    const IStateManager* state = manager_.StateManager();
    if (!state || !state->IsTriggered()) {
        elapsed_ = 0.0f;
        return;
    }
    const IConfigManager* config = manager_.ConfigManager();
    if (!config) return;
    elapsed_ += delta;
    if (elapsed_ >= config->GunCooldown()) {
        elapsed_ = 0.0f;
        Activate();
    }
}

void GunActivity::Activate() {
    const std::vector<Gun*>& guns = manager_.FindEntities<Gun>();
    if (guns.empty()) return;
    for (std::size_t i = guns.size(); i-- > 0;) guns[i]->Activate();
    sound_.Play(Audio::Gun);
}

}  // namespace Ruskel
