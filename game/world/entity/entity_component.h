#pragma once
// EntityComponent: the base of behaviour pieces that several kinds of entity share (Updater, Scheduler,
// Rollbacker, Patroller, Sticker, CanRotate, HasTile). It finds the Entity on its own object on first
// use and remembers the answer, also when there is none.
#include "engine/core/component.h"

namespace Ruskel {

class Entity;
class IEntityManager;

class EntityComponent : public Engine::Component {
public:
    // The Entity component of the same object (nullptr when it has none).
    Entity* GetEntity() const;
    // That entity's manager (nullptr without an entity or while it is not handed to a manager).
    IEntityManager* EntityManager() const;

protected:
    EntityComponent() = default;
    // The copy looks its own entity up again.
    EntityComponent(const EntityComponent& other) : Engine::Component(other) {}

private:
    mutable bool isEntityCached_ = false;
    mutable Entity* cachedEntity_ = nullptr;
};

}  // namespace Ruskel
