#pragma once
// Entity: the base of every object of a level (the character, walls, hazards, pickups, effects, bullets),
// an engine component on the entity's scene object.
//
// Entity classes and their class chain. The entity manager keeps one live list per entity class and an
// entity sits in the list of every class of its chain below Entity (at most two levels: Balloon, derived
// from Enemy, sits in the Enemy and the Balloon lists). C++ cannot walk base classes at run time, so each
// entity class names its base by deriving through EntityClass<Derived, Base>:
//
//   class Enemy : public EntityClass<Enemy> {};                // chain: Enemy
//   class Balloon : public EntityClass<Balloon, Enemy> {};     // chain: Enemy, Balloon
//
// EntityClass also supplies the clone the engine needs to instantiate templates (copy constructor).
// A class that derives from another entity class without EntityClass is refused when registered.
//
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/world/entity/live_list.h"
#include "game/world/entity/type_name_cache.h"

namespace Ruskel {

class Entity;
class EntityListBase;
class IEntityManager;

// What the registry knows about one entity class: its identity, short name and class chain.
// One instance per class, made on first use (EntityClassInfo::Of<T>()).
class EntityClassInfo {
public:
    // Deepest chain below Entity the registry can index.
    static constexpr int kMaxDepth = 2;

    template <class T>
    static const EntityClassInfo& Of();

    std::type_index Type() const { return type_; }
    // The class name without namespaces ("Balloon").
    const std::string& Name() const { return name_; }
    // 0 for Entity itself, 1 for a class right below it, 2 for a class below that.
    int Depth() const { return depth_; }
    // The class of chain position k (1 = right below Entity, Depth() = this class); k from 1 to Depth().
    const EntityClassInfo& ChainAt(int k) const;
    // True when this class is `other` or derives from it.
    bool IsA(const EntityClassInfo& other) const;
    // The T component of the object (T being this class), or nullptr.
    Entity* FindOn(const Engine::Object& object) const { return find_(object); }
    // An empty live list whose element type is this class.
    std::unique_ptr<EntityListBase> MakeList() const { return makeList_(); }

    EntityClassInfo(const EntityClassInfo&) = delete;
    EntityClassInfo& operator=(const EntityClassInfo&) = delete;

private:
    EntityClassInfo(std::type_index type, std::string name, const EntityClassInfo* base,
                    Entity* (*find)(const Engine::Object&), std::unique_ptr<EntityListBase> (*makeList)());

    template <class T>
    static EntityClassInfo Make();

    std::type_index type_;
    std::string name_;
    const EntityClassInfo* base_;  // nullptr for Entity itself
    int depth_;
    Entity* (*find_)(const Engine::Object&);
    std::unique_ptr<EntityListBase> (*makeList_)();
};

class Entity : public Engine::Component {
public:
    Entity() = default;
    // A copy is a new, unregistered and alive entity.
    Entity(const Entity& other);
    ~Entity() override;

    // The manager this entity was handed to (AddEntity); nullptr before that and after its removal.
    IEntityManager* EntityManager() const { return entityManager_; }
    // Set by the entity manager only.
    void SetEntityManager(IEntityManager* manager) { entityManager_ = manager; }
    // The entity manager's bookkeeping component on this entity's object, kept here by the manager once
    // found (looking it up among the components at every registration costs more than the rest of it).
    Engine::Component* RegistryRecord() const { return registryRecord_; }
    void SetRegistryRecord(Engine::Component* record) { registryRecord_ = record; }

    bool IsAlive() const { return isAlive_; }

    // False when already dead. Otherwise marks the entity dead and asks its manager to remove it (applied
    // at once, or after the running activity). An entity that no manager holds is only marked dead.
    bool Kill();
    // False when alive. Otherwise marks it alive again; it does not register it again.
    bool Resurrect();

    // The entity's class; EntityClass<Derived, Base> overrides it for every entity class.
    virtual const EntityClassInfo& GetEntityClass() const;

    // Clones a plain Entity; derived classes clone through EntityClass<Derived, Base>.
    std::unique_ptr<Engine::Component> Clone() const override;

private:
    IEntityManager* entityManager_ = nullptr;
    Engine::Component* registryRecord_ = nullptr;  // a copy finds its own
    bool isAlive_ = true;
};

// The base of every entity class: names the class's base entity class and clones it with its copy
// constructor (a class that cannot be copied cannot be instantiated from a template).
template <class Derived, class BaseEntity = Entity>
class EntityClass : public BaseEntity {
    static_assert(std::is_base_of_v<Entity, BaseEntity>, "an entity class derives from Entity");

public:
    using Base = BaseEntity;
    using BaseEntity::BaseEntity;

    const EntityClassInfo& GetEntityClass() const override { return EntityClassInfo::Of<Derived>(); }

    std::unique_ptr<Engine::Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

// ---- implementation ----

template <class T>
const EntityClassInfo& EntityClassInfo::Of() {
    static_assert(std::is_base_of_v<Entity, T>, "EntityClassInfo::Of<T>: T is not an entity class");
    static const EntityClassInfo info = Make<T>();
    return info;
}

namespace Internal {

template <class T>
constexpr int EntityDepth() {
    if constexpr (std::is_same_v<T, Entity>) {
        return 0;
    } else {
        return 1 + EntityDepth<typename T::Base>();
    }
}

}  // namespace Internal

template <class T>
EntityClassInfo EntityClassInfo::Make() {
    Entity* (*find)(const Engine::Object&) = [](const Engine::Object& object) -> Entity* {
        return object.GetComponent<T>();
    };
    std::unique_ptr<EntityListBase> (*makeList)() = []() -> std::unique_ptr<EntityListBase> {
        return std::make_unique<EntityList<T>>();
    };
    if constexpr (std::is_same_v<T, Entity>) {
        return EntityClassInfo(std::type_index(typeid(T)), "Entity", nullptr, find, makeList);
    } else {
        using B = typename T::Base;
        static_assert(std::is_base_of_v<EntityClass<T, B>, T>,
                      "an entity class derives through EntityClass<Itself, Base>");
        static_assert(Internal::EntityDepth<T>() <= kMaxDepth,
                      "an entity class may lie at most two levels below Entity");
        return EntityClassInfo(std::type_index(typeid(T)), TypeNameCache::ShortName(typeid(T)), &Of<B>(), find,
                               makeList);
    }
}

}  // namespace Ruskel
