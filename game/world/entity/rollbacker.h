#pragma once
// Rollbacker: an entity component holding one rollback callback. Every hit rollback of the level runs the
// callbacks of all registered Rollbackers (IEntityManager::FindComponents<Rollbacker>()); spike traps,
// balloons and guns reset themselves from it. A copy (a template's clone) starts without a callback.
#include <functional>

#include "game/world/entity/entity_component.h"

namespace Ruskel {

class Rollbacker : public Engine::Cloneable<Rollbacker, EntityComponent> {
public:
    using Callback = std::function<void()>;

    Rollbacker() = default;
    Rollbacker(const Rollbacker& other) : Cloneable(other) {}

    // Stores the callback (replacing an earlier one) and answers this Rollbacker.
    Rollbacker& OnRollback(Callback callback);
    // Runs the callback when one is set.
    void Rollback();

private:
    Callback rollback_;
};

}  // namespace Ruskel
