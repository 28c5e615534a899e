#pragma once
// DefaultEntityManager: the entity registry and fixed-step driver of one level view.
//
// Registration. AddEntity and RemoveEntity queue a command and apply the queue at once unless an activity
// (or another command) is running, in which case the command waits until that activity returns. Commands
// issued while one is applied (a gun removing its bullets) run after it, in order, before the outer call
// returns.
//   - Adding registers the entity, then activates its object (also when it was registered already).
//     Registering puts the entity's Rollbacker and Updater (when its object has them) into their
//     component lists, the entity into the live list of every class of its chain (base first), runs the
//     Updater's begin callbacks and then appends the entity to Entities().
//   - Removing hands the entity to the pool manager (which takes back objects its pools made), then
//     unregisters it (the Updater's end callbacks run while it is still listed and still knows its
//     manager), then deactivates its object.
// Every list removal swaps the last element into the freed place; the positions live on the entity's
// object (IndexCache), so no removal searches.
//
// Frame advance. ProcessUpdate(delta) adds delta to the unsimulated time, runs full steps of kFixedStep
// while at least that much is left, then one short step of the whole remainder when it is at least
// kMinStep (a smaller remainder waits for the next frame). All sums are single-precision. A step advances
// the physics world, then runs the activities in registration order, applying the commands each one
// issued before the next starts. An exception from an activity or a callback leaves the manager unlocked
// and its lists consistent; commands it left queued are applied by the next drain.
//
// Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "framework/observer_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/fixed_step.h"

namespace Engine {
class PhysicsWorld2D;
}

namespace Ruskel {

class Rollbacker;
class Updater;

class DefaultEntityManager : public Ovra::ObserverManager<EntityObserver>, public virtual IEntityManager {
public:
    static constexpr float kFixedStep = Ruskel::kFixedStep;
    static constexpr float kMinStep = 0.001f;

    class IndexCache;

    explicit DefaultEntityManager(Engine::Transform& view);
    ~DefaultEntityManager() override;
    DefaultEntityManager(const DefaultEntityManager&) = delete;
    DefaultEntityManager& operator=(const DefaultEntityManager&) = delete;

    // The level's managers, set by the level view right after construction (not owned).
    void SetConfigManager(IConfigManager* manager) { configManager_ = manager; }
    void SetCharacterManager(ICharacterManager* manager) { characterManager_ = manager; }
    void SetEntityCreator(IEntityCreator* creator) { entityCreator_ = creator; }
    void SetPoolManager(IPoolManager* manager) { poolManager_ = manager; }
    void SetStateManager(IStateManager* manager) { stateManager_ = manager; }
    // The physics world the steps advance (not owned); nullptr, the default, steps the current world.
    void SetPhysicsWorld(Engine::PhysicsWorld2D* world) { physicsWorld_ = world; }

    Engine::Transform& View() const override { return view_; }
    const std::vector<Entity*>& Entities() const override { return entities_; }
    IConfigManager* ConfigManager() const override { return configManager_; }
    ICharacterManager* CharacterManager() const override { return characterManager_; }
    IEntityCreator* EntityCreator() const override { return entityCreator_; }
    IPoolManager* PoolManager() const override { return poolManager_; }
    IStateManager* StateManager() const override { return stateManager_; }

    void AddEntity(Entity& entity) override;
    void RemoveEntity(Entity& entity) override;
    void AddActivity(std::shared_ptr<IActivity> activity) override;
    void ProcessUpdate(float delta) override;

    // Frame time not yet simulated (below kMinStep between frames).
    float AccumulatedTime() const { return accumulatedTime_; }

protected:
    EntityListBase& FindEntityList(const EntityClassInfo& entityClass) override;
    ComponentListBase& FindComponentList(std::type_index type,
                                         std::unique_ptr<ComponentListBase> (*make)()) override;

private:
    struct Command {
        bool add;
        Entity* entity;
    };

    void ApplyPendingCommands();
    void Apply(const Command& command);
    bool RegisterInstantly(Entity& entity);
    bool UnregisterInstantly(Entity& entity);
    void Step(float delta);

    template <class C>
    void AppendComponent(C& component, std::vector<C*>& list, IndexCache& cache);
    template <class C>
    void RemoveComponent(Engine::Object& object, std::vector<C*>& list, IndexCache& cache);
    // The object's Updater: the one listed for it while it is still there and live (it was the object's
    // first live Updater at registration, and components are only appended); none when none was listed
    // and the object's components are as they were then; else the first live one.
    Updater* FindUpdater(Engine::Object& object, IndexCache& cache);
    void RemoveFromClassLists(Entity& entity, IndexCache& cache);

    Engine::Transform& view_;
    std::vector<Entity*> entities_;
    IConfigManager* configManager_ = nullptr;
    ICharacterManager* characterManager_ = nullptr;
    IEntityCreator* entityCreator_ = nullptr;
    IPoolManager* poolManager_ = nullptr;
    IStateManager* stateManager_ = nullptr;
    Engine::PhysicsWorld2D* physicsWorld_ = nullptr;

    std::unordered_map<std::type_index, std::unique_ptr<EntityListBase>> entityLists_;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentListBase>> componentLists_;
    std::vector<Rollbacker*>* rollbackers_;
    std::vector<Updater*>* updaters_;

    std::vector<std::shared_ptr<IActivity>> activities_;
    int entityLocker_ = 0;
    std::deque<Command> entityCommands_;
    float accumulatedTime_ = 0.0f;
};

// The registry's positions of one entity, kept on its object for the object's whole life (also across
// pool reuse). EntityTree slot 0 is the entity's position in Entities(), slot k (1 or 2) its position in
// the live list of the k-th class of its chain; a component's tree uses slot 0 only. -1: not listed.
class DefaultEntityManager::IndexCache : public Engine::Component {
public:
    class IndexTree {
    public:
        int& operator[](int slot) { return indices_[static_cast<std::size_t>(slot)]; }
        int operator[](int slot) const { return indices_[static_cast<std::size_t>(slot)]; }

    private:
        std::array<int, 3> indices_{-1, -1, -1};
    };

    IndexTree EntityTree;
    // The object's ComponentsVersion() when the registration looked for its Updater.
    std::uint64_t RegisteredComponentsVersion = 0;

    // The tree of one component class, made on first use.
    IndexTree& ComponentTree(std::type_index type);

    // A clone of a registered object is not registered: it starts with fresh trees.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<IndexCache>(); }

private:
    struct KeyedTree {
        std::type_index type;
        IndexTree tree;
    };
    // The first two classes' trees are held inline (only updaters and rollbackers are indexed): an
    // entity's cache allocates nothing more.
    std::array<std::optional<KeyedTree>, 2> firstTrees_;
    std::vector<KeyedTree> moreTrees_;
};

}  // namespace Ruskel
