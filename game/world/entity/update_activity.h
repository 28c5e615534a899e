#pragma once
// UpdateActivity: the level's last activity; runs every registered Updater's update callbacks with the
// step, from the last Updater in the manager's list to the first.
#include "game/world/entity/activity.h"

namespace Ruskel {

class IEntityManager;

class UpdateActivity final : public IActivity {
public:
    explicit UpdateActivity(IEntityManager& manager) : manager_(manager) {}
    void ProcessUpdate(float delta) override;

private:
    IEntityManager& manager_;
};

}  // namespace Ruskel
