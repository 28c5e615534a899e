#pragma once
// IEntityCreator: makes entities from their templates.
#include "game/world/entity/entity.h"

namespace Ruskel {

class IEntityCreator {
public:
    virtual ~IEntityCreator() = default;

    // A new entity of the class (or of a class derived from it), or nullptr when no template has one.
    virtual Entity* Create(const EntityClassInfo& entityClass) = 0;

    template <class T>
    T* Create() {
        return dynamic_cast<T*>(Create(EntityClassInfo::Of<T>()));
    }
};

}  // namespace Ruskel
