#pragma once
// BalloonActivity: the rhythm of the level's balloons, the second activity of each fixed step.
//
// While the player has not moved in this attempt (IsTriggered false) its clock stays at 0. Otherwise
// every BalloonCooldown (the excess of the step that reaches it is dropped) every balloon of the level is
// activated, the last in the live list first, and one Balloon sound plays; a level without balloons
// stays silent.
#include <memory>

#include "game/world/effects/sound_source.h"
#include "game/world/entity/activity.h"

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class IEntityManager;

class BalloonActivity final : public IActivity {
public:
    // The audio service resolved from the registry now.
    explicit BalloonActivity(IEntityManager& manager);
    BalloonActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio);

    void ProcessUpdate(float delta) override;
    // Activates every balloon of the level (and plays the sound) now.
    void Activate();

    float Elapsed() const { return elapsed_; }

private:
    IEntityManager& manager_;
    SoundSource sound_;
    float elapsed_ = 0.0f;
};

}  // namespace Ruskel
