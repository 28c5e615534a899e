/*
 * Turns one tile into one entity, with the tile's flags reaching it only as an angle.
 */
#pragma once
// EntityHandler<T>: makes one T at the cell, turned to the tile's angle.
#include "game/world/grid/parse_utils.h"
#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

template <class T>
class EntityHandler final : public ITileHandler {
public:
    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override {
        T* entity = ParseUtils::CreateEntity<T>(manager);
        Engine::Transform& transform = entity->GetTransform();
        ParseUtils::SetEntityPosition(transform, info.X, info.Y, info.Size);
        ParseUtils::SetEntityRotation(transform, ParseUtils::ConvertTileDataToDeltaAngle(data) + defaultAngle_);
        // The entity is handed back in the result, so a wrapping handler such as PatrollerHandler
        // can still adjust it after it has been placed and turned.
        return HandleResult::Handled({entity});
    }

private:
    float defaultAngle_ = 0;
};

}  // namespace Ruskel
