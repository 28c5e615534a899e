#include "game/world/traps/balloon_activity.h"

#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/service_locator.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/traps/balloon.h"

namespace Ruskel {

BalloonActivity::BalloonActivity(IEntityManager& manager)
    : BalloonActivity(manager, Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>()) {}

BalloonActivity::BalloonActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio)
    : manager_(manager), sound_(std::move(audio)) {}

void BalloonActivity::ProcessUpdate(float delta) {
    const IStateManager* state = manager_.StateManager();
    if (!state || !state->IsTriggered()) {
        elapsed_ = 0.0f;
        return;
    }
    const IConfigManager* config = manager_.ConfigManager();
    if (!config) return;
    elapsed_ += delta;
    if (elapsed_ >= config->BalloonCooldown()) {
        elapsed_ = 0.0f;
        Activate();
    }
}

void BalloonActivity::Activate() {
    const std::vector<Balloon*>& balloons = manager_.FindEntities<Balloon>();
    if (balloons.empty()) return;
    for (std::size_t i = balloons.size(); i-- > 0;) balloons[i]->Activate();
    sound_.Play(Audio::Balloon);
}

}  // namespace Ruskel
