#pragma once
// GunActivity: the rhythm of the level's guns, the third activity of each fixed step.
//
// While the player has not moved in this attempt (IsTriggered false) its clock stays at 0. Otherwise
// every GunCooldown (the excess of the step that reaches it is dropped) every gun of the level fires,
// the last in the live list first, and one Gun sound plays; a level without guns stays silent.
#include <memory>

#include "game/world/effects/sound_source.h"
#include "game/world/entity/activity.h"

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class IEntityManager;

class GunActivity final : public IActivity {
public:
    // The audio service resolved from the registry now.
    explicit GunActivity(IEntityManager& manager);
    GunActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio);

    void ProcessUpdate(float delta) override;
    // Fires every gun of the level (and plays the sound) now.
    void Activate();

    float Elapsed() const { return elapsed_; }

private:
    IEntityManager& manager_;
    SoundSource sound_;
    float elapsed_ = 0.0f;
};

}  // namespace Ruskel
