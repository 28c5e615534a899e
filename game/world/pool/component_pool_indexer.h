#pragma once
// ComponentPoolIndexer: the mark a ComponentPool puts on every object it makes: the pooled component and
// its position among the pool's active instances (-1 while it rests, and when made).
#include <memory>

#include "engine/core/component.h"

namespace Ruskel {

class ComponentPoolIndexer : public Engine::Component {
public:
    ComponentPoolIndexer() = default;

    Engine::Component* Instance = nullptr;
    int Index = -1;

    // A clone of a pooled object belongs to no pool.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ComponentPoolIndexer>(); }
};

}  // namespace Ruskel
