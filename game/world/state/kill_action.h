#pragma once
// KillAction: kills an entity. nullptr when it was already dead (or gone), else an EmptyAction.
#include "engine/core/ref.h"
#include "game/world/state/action.h"

namespace Ruskel {

class Entity;

class KillAction : public IAction {
public:
    explicit KillAction(Entity& entity);

    ActionPtr Process(IEntityManager& manager) override;

private:
    // Weak: an action kept on a stack must not reach into a destroyed object.
    Engine::Ref<Entity> entity_;
};

}  // namespace Ruskel
