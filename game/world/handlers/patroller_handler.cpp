/*
 * Lets the wrapped handler make the entities, then expresses the tile's angle as a patrol
 * direction.
 */
#include "game/world/handlers/patroller_handler.h"

#include "engine/core/object.h"
#include "game/world/enemies/patroller.h"
#include "game/world/grid/parse_utils.h"

namespace Ruskel {

HandleResult PatrollerHandler::Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) {
    HandleResult result = handler_->Handle(manager, info, data);
    const MoveDirection direction =
        MoveDirectionUtils::FromAngle(ComputeAngle(defaultDirection_) + ParseUtils::ConvertTileDataToDeltaAngle(data));
    for (Entity* entity : result.Entities) {
        // Clears any turn the wrapped handler gave; an entity without a Patroller is still reset
        // to 0.
        ParseUtils::SetEntityRotation(entity->GetTransform(), 0);
        if (auto* patroller = entity->GetObject().GetComponent<Patroller>()) patroller->SetDirection(direction);
    }
    return result;
}

}  // namespace Ruskel
