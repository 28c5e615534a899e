#pragma once
// IPoolManager: one pool of entities per entity class. Entities leave the level into their pool and
// the next request for their class takes them out again.
#include "game/world/entity/entity.h"

namespace Ruskel {

class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    // An entity of the class from its pool (alive, object active), or nullptr when none can be made.
    virtual Entity* Create(const EntityClassInfo& entityClass) = 0;
    // Puts the entity back into the pool of its own class; false when no pool of that class made it
    // or it already rests.
    virtual bool Destroy(Entity& instance) = 0;

    template <class T>
    T* Create() {
        return dynamic_cast<T*>(Create(EntityClassInfo::Of<T>()));
    }
};

}  // namespace Ruskel
