#pragma once
// CharacterActivity: the first activity of each fixed step. With a character in play it runs the
// controller and then the camera for it; without one, nothing.
#include <memory>

#include "game/world/entity/activity.h"

namespace Ruskel {

class ICamera;
class IController;
class IEntityManager;

class CharacterActivity : public IActivity {
public:
    // The entity manager is not owned; controller and camera may be null (skipped).
    CharacterActivity(IEntityManager& manager, std::shared_ptr<IController> controller, std::shared_ptr<ICamera> camera);

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& manager_;
    std::shared_ptr<IController> controller_;
    std::shared_ptr<ICamera> camera_;
};

}  // namespace Ruskel
