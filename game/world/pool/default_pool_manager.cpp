/*
 * Routes each request to the pool of its class, and each returned entity to the pool of its
 * runtime type.
 */
#include "game/world/pool/default_pool_manager.h"

#include "engine/log/log.h"

namespace Ruskel {

Entity* DefaultPoolManager::Create(const EntityClassInfo& entityClass) {
    auto it = pools_.find(entityClass.Type());
    if (it == pools_.end()) {
        // The pool's creator keeps a reference to entityClass, which must therefore live as long
        // as the pool. The pool stays even when no instance can be made, and a later request tries
        // again.
        it = pools_.emplace(entityClass.Type(), std::make_unique<ComponentPool<Entity>>(
                                                    std::make_unique<Creator>(creator_, entityClass)))
                 .first;
    }
    Entity* instance = it->second->Create();
    if (!instance) {
        Engine::Log::Error("DefaultPoolManager: no entity template for " + entityClass.Name());
        return nullptr;
    }
    // A resting instance may have been killed before it was returned.
    if (!instance->IsAlive()) instance->Resurrect();
    return instance;
}

bool DefaultPoolManager::Destroy(Entity& instance) {
    auto it = pools_.find(std::type_index(typeid(instance)));
    return it != pools_.end() && it->second->Destroy(&instance);
}

}  // namespace Ruskel
