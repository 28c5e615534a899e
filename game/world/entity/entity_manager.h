#pragma once
// IEntityManager: the registry of one level's live entities and the driver of its fixed step.
//
// It holds every registered entity in a flat list and in one live list per entity class, indexes the
// Updater and Rollbacker components of registered entities, hands the level's managers on to the
// entities, and runs the activities in every fixed step. Pickups report what was collected through it
// (an observer manager of EntityObserver).
//
// FindEntities<T>() and FindComponents<T>() answer the manager's own list (no copy): the same object on
// every call, made empty on the first request for that class and filled as entities come and go. Callers
// only read it, and must not keep iterating it across a call that may add or remove entities outside an
// activity. Only Updater and Rollbacker lists are filled; FindComponents of any other class stays empty.
//
// Main thread only.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/transform.h"
#include "framework/observer_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/entity_observer.h"
#include "game/world/entity/live_list.h"

namespace Ruskel {

class IActivity;
class ICharacterManager;
class IConfigManager;
class IEntityCreator;
class IPoolManager;
class IStateManager;

class IEntityManager : public virtual Ovra::IObserverManager<EntityObserver> {
public:
    // The scene node under which the level's entities live.
    virtual Engine::Transform& View() const = 0;
    // Every registered entity; removal moves the last entry into the freed place.
    virtual const std::vector<Entity*>& Entities() const = 0;
    // The level's managers (not owned; nullptr until the level view sets them).
    virtual IConfigManager* ConfigManager() const = 0;
    virtual ICharacterManager* CharacterManager() const = 0;
    virtual IEntityCreator* EntityCreator() const = 0;
    virtual IPoolManager* PoolManager() const = 0;
    virtual IStateManager* StateManager() const = 0;

    // Registers the entity and activates its object; deferred while an activity runs.
    virtual void AddEntity(Entity& entity) = 0;
    // Hands the entity back to its pool, unregisters it and deactivates its object; deferred likewise.
    virtual void RemoveEntity(Entity& entity) = 0;

    // The live list of entity class T (T's registered instances, and those of classes derived from T).
    template <class T>
    const std::vector<T*>& FindEntities() {
        static_assert(!std::is_same_v<T, Entity>, "every registered entity is in Entities()");
        return static_cast<EntityList<T>&>(FindEntityList(EntityClassInfo::Of<T>())).items;
    }
    // The live list of component class T (filled for Updater and Rollbacker only).
    template <class T>
    const std::vector<T*>& FindComponents() {
        return static_cast<ComponentList<T>&>(FindComponentList(std::type_index(typeid(T)), &ComponentList<T>::Make))
            .items;
    }

    // Appends an activity; activities run in registration order and are never removed.
    virtual void AddActivity(std::shared_ptr<IActivity> activity) = 0;
    // Advances the world by a frame's time in fixed steps.
    virtual void ProcessUpdate(float delta) = 0;

protected:
    // The live list of a class, made empty on first request.
    virtual EntityListBase& FindEntityList(const EntityClassInfo& entityClass) = 0;
    virtual ComponentListBase& FindComponentList(std::type_index type,
                                                 std::unique_ptr<ComponentListBase> (*make)()) = 0;
};

}  // namespace Ruskel
