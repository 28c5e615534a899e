#pragma once
// DefaultPoolManager: a ComponentPool<Entity> per entity class, made on the first request for that class,
// whose new instances come from the entity creator. An instance handed out is alive (a pool revives the
// entities that were killed before they came back). Instances are put back into the pool of their exact
// class. Main thread only.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/world/pool/component_pool.h"
#include "game/world/pool/entity_creator.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {

class DefaultPoolManager final : public IPoolManager {
public:
    // Makes the instances of one class with the entity creator.
    class Creator final : public IObjectCreator<Entity> {
    public:
        Creator(IEntityCreator& creator, const EntityClassInfo& entityClass)
            : creator_(creator), entityClass_(entityClass) {}
        Entity* Create() override { return creator_.Create(entityClass_); }

    private:
        IEntityCreator& creator_;
        const EntityClassInfo& entityClass_;
    };

    // The creator is not owned and must outlive the pool manager.
    explicit DefaultPoolManager(IEntityCreator& creator) : creator_(creator) {}

    Entity* Create(const EntityClassInfo& entityClass) override;
    bool Destroy(Entity& instance) override;
    using IPoolManager::Create;

private:
    IEntityCreator& creator_;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentPool<Entity>>> pools_;
};

}  // namespace Ruskel
