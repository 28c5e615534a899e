#pragma once
// Live lists: the entity manager's per-class lists of registered entities and of indexed components.
// The element type of each list is its class, so FindEntities<T>() and FindComponents<T>() hand out the
// list itself (std::vector<T*>) without copying; the manager fills them through the type-erased bases.
#include <cstddef>
#include <memory>
#include <vector>

namespace Ruskel {

class Entity;

class EntityListBase {
public:
    virtual ~EntityListBase() = default;
    virtual std::size_t Size() const = 0;
    virtual Entity* At(std::size_t index) const = 0;
    // Appends an entity of the list's class (or of a class derived from it).
    virtual void Append(Entity& entity) = 0;
    // Moves the last element into `index` and drops the last position.
    virtual void SwapRemove(std::size_t index) = 0;
};

template <class T>
class EntityList final : public EntityListBase {
public:
    std::vector<T*> items;

    std::size_t Size() const override { return items.size(); }
    Entity* At(std::size_t index) const override { return items[index]; }
    void Append(Entity& entity) override { items.push_back(static_cast<T*>(&entity)); }
    void SwapRemove(std::size_t index) override {
        items[index] = items.back();
        items.pop_back();
    }
};

class ComponentListBase {
public:
    virtual ~ComponentListBase() = default;
};

template <class T>
class ComponentList final : public ComponentListBase {
public:
    std::vector<T*> items;

    static std::unique_ptr<ComponentListBase> Make() { return std::make_unique<ComponentList<T>>(); }
};

}  // namespace Ruskel
