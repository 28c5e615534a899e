#pragma once
// PatrollerHandler: runs its inner handler, then turns every entity it made back to angle 0 and starts
// its Patroller in the default direction (Up unless set) turned by the tile's angle.
#include "game/world/handlers/tile_handler.h"
#include "game/common/move_direction.h"

namespace Ruskel {

class PatrollerHandler final : public ITileHandler {
public:
    explicit PatrollerHandler(TileHandlerPtr handler) : handler_(std::move(handler)) {}
    PatrollerHandler& SetDefaultDirection(MoveDirection direction) {
        defaultDirection_ = direction;
        return *this;
    }
    MoveDirection DefaultDirection() const { return defaultDirection_; }

    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

private:
    TileHandlerPtr handler_;
    MoveDirection defaultDirection_ = MoveDirection::Up;
};

}  // namespace Ruskel
