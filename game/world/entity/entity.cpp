/*
 * Walks entity class chains through their base pointers and switches an entity between alive and
 * dead. Killing also asks the holding manager for removal, while reviving leaves registration to
 * the caller.
 */
#include "game/world/entity/entity.h"

#include "game/world/entity/entity_manager.h"

namespace Ruskel {

EntityClassInfo::EntityClassInfo(std::type_index type, std::string name, const EntityClassInfo* base,
                                 Entity* (*find)(const Engine::Object&),
                                 std::unique_ptr<EntityListBase> (*makeList)())
    : type_(type),
      name_(std::move(name)),
      base_(base),
      depth_(base ? base->depth_ + 1 : 0),
      find_(find),
      makeList_(makeList) {}

const EntityClassInfo& EntityClassInfo::ChainAt(int k) const {
    const EntityClassInfo* info = this;
    // For a class of depth 2, k = 1 takes one step to its base and k = 2 takes none.
    for (int steps = depth_ - k; steps > 0 && info->base_; --steps) info = info->base_;
    return *info;
}

bool EntityClassInfo::IsA(const EntityClassInfo& other) const {
    for (const EntityClassInfo* info = this; info; info = info->base_)
        if (info == &other) return true;
    return false;
}

// Only the component base is copied; the other members take their defaults, so a copy of a dead
// entity is alive.
Entity::Entity(const Entity& other) : Engine::Component(other) {}

Entity::~Entity() = default;

bool Entity::Kill() {
    if (!isAlive_) return false;
    // Cleared before the removal request, so a nested Kill from a removal callback returns false
    // and queues nothing.
    isAlive_ = false;
    if (entityManager_) entityManager_->RemoveEntity(*this);
    return true;
}

bool Entity::Resurrect() {
    if (isAlive_) return false;
    isAlive_ = true;
    return true;
}

const EntityClassInfo& Entity::GetEntityClass() const { return EntityClassInfo::Of<Entity>(); }

std::unique_ptr<Engine::Component> Entity::Clone() const {
    // A derived class that did not come through EntityClass<> would be cut down to a plain Entity.
    if (typeid(*this) != typeid(Entity)) return nullptr;
    return std::make_unique<Entity>(*this);
}

}  // namespace Ruskel
