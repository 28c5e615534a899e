#pragma once
// BalloonActivity: the rhythm of the level's balloons, the second activity of each fixed step.
//
// While the player has not moved in this attempt (IsTriggered false) its clock stays at 0. Otherwise
// every BalloonCooldown every balloon of the level is activated, the last in the live list first, and one Balloon sound
// plays; a level without balloons stays silent (see VolleyActivity).
#include <memory>

#include "game/world/entity/volley_activity.h"

namespace Ruskel {

class BalloonActivity final : public VolleyActivity {
public:
    // The audio service resolved from the registry now.
    explicit BalloonActivity(IEntityManager& manager);
    BalloonActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio);

private:
    bool SetOff() override;
};

}  // namespace Ruskel
