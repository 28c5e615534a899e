#pragma once
// SetPositionAction: moves the character in play to (x, y, 0). Nothing without a character (nullptr);
// otherwise the answer is an EmptyAction.
#include "engine/core/math.h"
#include "game/world/state/action.h"

namespace Ruskel {

class SetPositionAction : public IAction {
public:
    explicit SetPositionAction(Engine::Vec2 position) : position_(position) {}

    ActionPtr Process(IEntityManager& manager) override;

    Engine::Vec2 Position() const { return position_; }

private:
    Engine::Vec2 position_;
};

}  // namespace Ruskel
