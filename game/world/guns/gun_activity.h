#pragma once
// GunActivity: the rhythm of the level's guns, the third activity of each fixed step.
//
// While the player has not moved in this attempt (IsTriggered false) its clock stays at 0. Otherwise
// every GunCooldown every gun of the level fires, the last in the live list first, and one Gun sound
// plays; a level without guns stays silent (see VolleyActivity).
#include <memory>

#include "game/world/entity/volley_activity.h"

namespace Ruskel {

class GunActivity final : public VolleyActivity {
public:
    // The audio service resolved from the registry now.
    explicit GunActivity(IEntityManager& manager);
    GunActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio);

private:
    bool SetOff() override;
};

}  // namespace Ruskel
