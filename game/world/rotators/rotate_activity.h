#pragma once
// RotateActivity: the rotators' rhythm, the fourth activity of each fixed step. While the player has
// moved in this attempt (IStateManager::IsTriggered), it counts the steps' time and, once
// RotatorRestDuration has passed, activates every rotator of the level (from the last in the live list to
// the first) with one Rotate sound, and counts from 0 again (the excess is dropped). Before the first
// move and after a hit rollback the count stays at 0.
#include <memory>

#include "game/world/entity/activity.h"

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class IEntityManager;

class RotateActivity final : public IActivity {
public:
    // Resolves the audio service from the service registry.
    explicit RotateActivity(IEntityManager& manager);
    RotateActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audioManager);

    void ProcessUpdate(float delta) override;
    // One activation of every rotator (nothing, and no sound, when the level has none).
    void Activate();

    float Elapsed() const { return elapsed_; }

private:
    IEntityManager& manager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    float elapsed_ = 0;
};

}  // namespace Ruskel
