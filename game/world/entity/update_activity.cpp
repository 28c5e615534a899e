#include "game/world/entity/update_activity.h"

#include "game/world/entity/entity_manager.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

void UpdateActivity::ProcessUpdate(float delta) {
    // The manager defers removals while an activity runs, so the list keeps its length; the bound check
    // only guards against an Updater removed by other means.
    const auto& updaters = manager_.FindComponents<Updater>();
    // An Updater whose callbacks all sleep would run nothing.
    for (std::size_t i = updaters.size(); i-- > 0;)
        if (i < updaters.size() && updaters[i]->IsAwake()) updaters[i]->ProcessUpdate(delta);
}

}  // namespace Ruskel
