#pragma once
// DistanceHandler<T>: one T per direction, each `distance` cells from the tile's cell in that direction
// turned by the tile's angle, and turned to (tile's angle + the direction's angle + the default angle).
// SetDefaultDirection(d) makes the default angle minus d's angle, so that a piece made for the default
// direction of an unturned tile stands at angle 0.
#include <utility>
#include <vector>

#include "game/world/grid/parse_utils.h"
#include "game/world/handlers/tile_handler.h"
#include "game/common/move_direction.h"

namespace Ruskel {

template <class T>
class DistanceHandler final : public ITileHandler {
public:
    DistanceHandler(int distance, std::vector<MoveDirection> directions)
        : distance_(distance), directions_(std::move(directions)) {}

    DistanceHandler& SetDefaultDirection(MoveDirection direction) {
        defaultAngle_ = -ComputeAngle(direction);
        return *this;
    }

    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override {
        const float angle = ParseUtils::ConvertTileDataToDeltaAngle(data);
        std::vector<Entity*> made;
        made.reserve(directions_.size());
        for (MoveDirection direction : directions_) {
            const MoveDirection turned = MoveDirectionUtils::FromAngle(ComputeAngle(direction) + angle);
            const Vec2Int step = ComputeVelocityInt(turned, distance_);
            T* entity = ParseUtils::CreateEntity<T>(manager);
            Engine::Transform& transform = entity->GetTransform();
            ParseUtils::SetEntityPosition(transform, info.X + step.x, info.Y + step.y, info.Size);
            ParseUtils::SetEntityRotation(transform, angle + ComputeAngle(direction) + defaultAngle_);
            made.push_back(entity);
        }
        return HandleResult::Handled(std::move(made));
    }

private:
    int distance_;
    std::vector<MoveDirection> directions_;
    float defaultAngle_ = 0;
};

}  // namespace Ruskel
