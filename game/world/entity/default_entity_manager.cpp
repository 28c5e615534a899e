/*
 * Keeps the level's registered entities in lists and drives its fixed steps. AddEntity() and
 * RemoveEntity() queue commands that are applied in order only while entityLocker_ is zero, so
 * activities and begin or end callbacks do not see the lists change under them through these
 * calls. Each entity's IndexCache records its position in the lists, which lets a removal move the
 * last element into the gap without a search. ProcessUpdate() cuts the elapsed time into steps;
 * each step runs physics, then the activities, applying the waiting commands after each one.
 */
#include "game/world/entity/default_entity_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "game/world/entity/activity.h"
#include "game/world/entity/rollbacker.h"
#include "engine/util/scope_exit.h"
#include "game/world/entity/type_name_cache.h"
#include "game/world/entity/updater.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {
namespace {

// The entity's cache as GetComponent finds it (nullptr when none), kept on the entity: the one it kept,
// while that one is not destroyed.
DefaultEntityManager::IndexCache* FindIndexCache(Entity& entity) {
    // The kept pointer saves a component search. A null result is not final: the next call
    // searches again.
    auto* kept = static_cast<DefaultEntityManager::IndexCache*>(entity.RegistryRecord());
    if (kept && !kept->IsDestroyed()) return kept;
    auto* cache = entity.GetComponent<DefaultEntityManager::IndexCache>();
    entity.SetRegistryRecord(cache);
    return cache;
}

DefaultEntityManager::IndexCache& GetIndexCache(Entity& entity) {
    auto* cache = FindIndexCache(entity);
    if (cache) return *cache;
    cache = &entity.GetObject().AddComponent<DefaultEntityManager::IndexCache>();
    entity.SetRegistryRecord(cache);
    return *cache;
}

// The cache of an entity or component that is listed somewhere (it got its cache when registered).
DefaultEntityManager::IndexCache& ListedIndexCache(const Engine::Component& listed) {
    return *listed.GetComponent<DefaultEntityManager::IndexCache>();
}
// Dereferenced without a check, so the entity must already have its cache.
DefaultEntityManager::IndexCache& ListedIndexCache(Entity& listed) { return *FindIndexCache(listed); }

}  // namespace

DefaultEntityManager::IndexCache::IndexTree& DefaultEntityManager::IndexCache::ComponentTree(std::type_index type) {
    // Slots fill from the front, so the first empty one proves that the type has no tree yet and
    // can take it. Types beyond the fixed slots go to moreTrees_.
    for (std::optional<KeyedTree>& kept : firstTrees_) {
        if (!kept) return kept.emplace(KeyedTree{type, IndexTree{}}).tree;
        if (kept->type == type) return kept->tree;
    }
    for (KeyedTree& kept : moreTrees_)
        if (kept.type == type) return kept.tree;
    return moreTrees_.emplace_back(KeyedTree{type, IndexTree{}}).tree;
}

DefaultEntityManager::DefaultEntityManager(Engine::Transform& view) : view_(view) {
    // Both lists are created up front so that registration can append without a map lookup. The
    // kept addresses stay valid because the map holds each list through a pointer.
    rollbackers_ = &static_cast<ComponentList<Rollbacker>&>(
                        FindComponentList(std::type_index(typeid(Rollbacker)), &ComponentList<Rollbacker>::Make))
                        .items;
    updaters_ = &static_cast<ComponentList<Updater>&>(
                     FindComponentList(std::type_index(typeid(Updater)), &ComponentList<Updater>::Make))
                     .items;
}

DefaultEntityManager::~DefaultEntityManager() = default;

EntityListBase& DefaultEntityManager::FindEntityList(const EntityClassInfo& entityClass) {
    auto it = entityLists_.find(entityClass.Type());
    if (it == entityLists_.end()) it = entityLists_.emplace(entityClass.Type(), entityClass.MakeList()).first;
    return *it->second;
}

ComponentListBase& DefaultEntityManager::FindComponentList(std::type_index type,
                                                           std::unique_ptr<ComponentListBase> (*make)()) {
    auto it = componentLists_.find(type);
    if (it == componentLists_.end()) it = componentLists_.emplace(type, make()).first;
    return *it->second;
}

void DefaultEntityManager::AddEntity(Entity& entity) {
    // Known to its manager from the moment it is handed over, so that a Kill() before a deferred
    // addition is applied queues the removal behind it instead of leaving a dead entity registered.
    entity.SetEntityManager(this);
    entityCommands_.push_back({true, &entity});
    ApplyPendingCommands();
}

void DefaultEntityManager::RemoveEntity(Entity& entity) {
    entityCommands_.push_back({false, &entity});
    ApplyPendingCommands();
}

void DefaultEntityManager::AddActivity(std::shared_ptr<IActivity> activity) {
    // Refused here because Step() calls each activity without a check.
    if (!activity) throw std::invalid_argument("DefaultEntityManager::AddActivity: no activity");
    activities_.push_back(std::move(activity));
}

void DefaultEntityManager::ApplyPendingCommands() {
    // A call made while a command is being applied returns at once, and the outer loop picks up
    // what it queued. Each command is popped before it is applied, so one that throws is not
    // retried, while those behind it stay queued.
    while (!entityCommands_.empty() && entityLocker_ <= 0) {
        const Command command = entityCommands_.front();
        entityCommands_.pop_front();
        ++entityLocker_;
        Engine::ScopeExit unlock([this] { --entityLocker_; });
        Apply(command);
    }
}

void DefaultEntityManager::Apply(const Command& command) {
    Entity& entity = *command.entity;
    if (command.add) {
        // The entity is listed and its begin callbacks have run before its object becomes active.
        // The result is ignored: adding an entity twice leaves the lists alone but still activates
        // it.
        RegisterInstantly(entity);
        entity.GetObject().SetActive(true);
    } else {
        if (poolManager_) poolManager_->Destroy(entity);
        UnregisterInstantly(entity);
        entity.GetObject().SetActive(false);
    }
}

template <class C>
void DefaultEntityManager::AppendComponent(C& component, std::vector<C*>& list, IndexCache& cache) {
    // Recorded before the push, when the size equals the new element's position: in a list of
    // three it gets index 3.
    cache.ComponentTree(std::type_index(typeid(C)))[0] = static_cast<int>(list.size());
    list.push_back(&component);
}

template <class C>
void DefaultEntityManager::RemoveComponent(Engine::Object& object, std::vector<C*>& list, IndexCache& cache) {
    // Found by the recorded position, so that a component removed from the object meanwhile still leaves.
    auto& slot = cache.ComponentTree(std::type_index(typeid(C)))[0];
    const int index = slot;
    // A component that was never listed, or has already left, fails one of these tests and nothing
    // is removed.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || &list[index]->GetObject() != &object) return;
    slot = -1;
    const std::size_t last = list.size() - 1;
    // Removing B from [A, B, C, D] moves D to index 1, records 1 for D and leaves [A, D, C], so
    // list order is not kept. The last element must skip this branch, or its slot, just set to -1,
    // would get its old index back.
    if (static_cast<std::size_t>(index) != last) {
        C* moved = list[last];
        list[index] = moved;
        ListedIndexCache(*moved).ComponentTree(std::type_index(typeid(C)))[0] = index;
    }
    list.pop_back();
}

Updater* DefaultEntityManager::FindUpdater(Engine::Object& object, IndexCache& cache) {
    const int index = cache.ComponentTree(std::type_index(typeid(Updater)))[0];
    if (index >= 0 && static_cast<std::size_t>(index) < updaters_->size()) {
        Updater* listed = (*updaters_)[static_cast<std::size_t>(index)];
        if (&listed->GetObject() == &object && !listed->IsDestroyed()) return listed;
    } else if (index < 0 && object.ComponentsVersion() == cache.RegisteredComponentsVersion) {
        return nullptr;
    }
    return object.GetComponent<Updater>();
}

void DefaultEntityManager::RemoveFromClassLists(Entity& entity, IndexCache& cache) {
    const EntityClassInfo& entityClass = entity.GetEntityClass();
    // Level 0 of EntityTree is the position in entities_, handled by UnregisterInstantly(); levels
    // from 1 up follow the class chain, one list for each.
    for (int k = 1; k <= entityClass.Depth(); ++k) {
        EntityListBase& list = FindEntityList(entityClass.ChainAt(k));
        const int index = cache.EntityTree[k];
        if (index < 0 || static_cast<std::size_t>(index) >= list.Size() || list.At(index) != &entity) continue;
        cache.EntityTree[k] = -1;
        const std::size_t last = list.Size() - 1;
        if (static_cast<std::size_t>(index) != last) {
            // The last entity must be read and its index rewritten before SwapRemove() changes the
            // list.
            Entity* moved = list.At(last);
            ListedIndexCache(*moved).EntityTree[k] = index;
        }
        list.SwapRemove(static_cast<std::size_t>(index));
    }
}

bool DefaultEntityManager::RegisterInstantly(Entity& entity) {
    IndexCache& cache = GetIndexCache(entity);
    // Already registered: a second pass would list the entity twice and lose its first positions.
    if (cache.EntityTree[0] != -1) return false;

    const EntityClassInfo& entityClass = entity.GetEntityClass();
    // An entity whose own type lacks an EntityClass would be filed under its base class only. The
    // check comes before any list is touched, so a throw leaves them unchanged.
    if (std::type_index(typeid(entity)) != entityClass.Type()) {
        throw std::logic_error("DefaultEntityManager: " + TypeNameCache::ShortName(typeid(entity)) +
                               " derives from " + entityClass.Name() +
                               " without EntityClass<" + TypeNameCache::ShortName(typeid(entity)) + ", " +
                               entityClass.Name() + ">");
    }

    // Needed although AddEntity() has set it: a removal queued ahead of this addition clears the
    // manager when it is applied.
    entity.SetEntityManager(this);
    Rollbacker* rollbacker = entity.GetComponent<Rollbacker>();
    if (rollbacker) AppendComponent(*rollbacker, *rollbackers_, cache);
    Updater* updater = entity.GetComponent<Updater>();
    if (updater) AppendComponent(*updater, *updaters_, cache);
    // Read after the cache component has been added and the Updater looked up, so an equal version
    // later means that lookup still holds.
    cache.RegisteredComponentsVersion = entity.GetObject().ComponentsVersion();
    for (int k = 1; k <= entityClass.Depth(); ++k) {
        EntityListBase& list = FindEntityList(entityClass.ChainAt(k));
        cache.EntityTree[k] = static_cast<int>(list.Size());
        list.Append(entity);
    }
    {
        // The entity joins Entities() also when a begin callback fails, so that its lists stay consistent.
        Engine::ScopeExit enlist([&] {
            cache.EntityTree[0] = static_cast<int>(entities_.size());
            entities_.push_back(&entity);
        });
        // During the begin callbacks the entity is in its class and component lists but not yet in
        // entities_.
        if (updater) updater->Begin();
    }
    return true;
}

bool DefaultEntityManager::UnregisterInstantly(Entity& entity) {
    auto* found = FindIndexCache(entity);
    if (!found) return false;
    IndexCache& cache = *found;
    const int index = cache.EntityTree[0];
    if (index < 0 || static_cast<std::size_t>(index) >= entities_.size() || entities_[index] != &entity) {
        return false;
    }

    // Leaving entities_ comes first, so a repeated call fails the check above and the end
    // callbacks cannot run twice.
    cache.EntityTree[0] = -1;
    const std::size_t last = entities_.size() - 1;
    if (static_cast<std::size_t>(index) != last) {
        Entity* moved = entities_[last];
        entities_[index] = moved;
        ListedIndexCache(*moved).EntityTree[0] = index;
    }
    entities_.pop_back();

    // Looked up before the delisting, which clears the index FindUpdater() reads.
    Updater* updater = FindUpdater(entity.GetObject(), cache);
    {
        // The end callbacks run while the entity is still in its lists; it leaves them also when one fails.
        Engine::ScopeExit delist([&] {
            RemoveComponent(entity.GetObject(), *rollbackers_, cache);
            RemoveComponent(entity.GetObject(), *updaters_, cache);
            RemoveFromClassLists(entity, cache);
            entity.SetEntityManager(nullptr);
        });
        if (updater) updater->End();
    }
    return true;
}

void DefaultEntityManager::ProcessUpdate(float delta) {
    // Commands an earlier failure left behind.
    ApplyPendingCommands();
    accumulatedTime_ += delta;
    // With a fixed step of 0.02, a delta of 0.05 gives two full steps and leaves 0.01. That rest
    // runs as one shorter step if it reaches kMinStep, otherwise it is carried into the next call.
    // Time is deducted before each step, so a step that throws is not repeated.
    while (accumulatedTime_ >= kFixedStep) {
        accumulatedTime_ -= kFixedStep;
        Step(kFixedStep);
    }
    if (accumulatedTime_ >= kMinStep) {
        const float remainder = accumulatedTime_;
        accumulatedTime_ = 0.0f;
        Step(remainder);
    }
}

void DefaultEntityManager::Step(float delta) {
    if (physicsWorld_) {
        physicsWorld_->Step(delta);
    } else {
        Engine::Physics2D::Simulate(delta);
    }
    // The count is taken once, so an activity added during the step first runs in the next one.
    // Indexing stays valid if the vector grows meanwhile.
    const std::size_t count = activities_.size();
    for (std::size_t i = 0; i < count; ++i) {
        {
            ++entityLocker_;
            Engine::ScopeExit unlock([this] { --entityLocker_; });
            activities_[i]->ProcessUpdate(delta);
        }
        // Called after the inner block has released the lock, otherwise nothing would be applied.
        // An entity removed by one activity has thus left the lists before the next activity runs.
        ApplyPendingCommands();
    }
}

}  // namespace Ruskel
