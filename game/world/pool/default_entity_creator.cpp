/*
 * Makes entities by cloning the first usable template that fits the requested class. Both kinds of
 * template share one list, where an empty path marks a scene object, and a template that yields no
 * entity is passed over in favour of the next.
 */
#include "game/world/pool/default_entity_creator.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/log/log.h"

namespace Ruskel {

void DefaultEntityCreator::AddTemplate(Entity& templateEntity) {
    templates_.push_back({&templateEntity.GetEntityClass(), Engine::Ref<Entity>(&templateEntity), {}});
}

void DefaultEntityCreator::AddTemplate(std::string path, const EntityClassInfo& entityClass) {
    templates_.push_back({&entityClass, {}, std::move(path)});
}

Entity* DefaultEntityCreator::Create(const EntityClassInfo& entityClass) {
    for (const Template& t : templates_) {
        // The template's class may be derived from the requested one, so a request for a base
        // class gets whichever matching template was added first.
        if (!t.entityClass->IsA(entityClass)) continue;
        Engine::Object* clone = nullptr;
        if (t.path.empty()) {
            Entity* source = t.entity.Get();
            if (!source) continue;  // the template object is gone
            clone = Engine::Object::Instantiate(source->GetObject());
            // The source object is normally kept inactive, so its clone has to be switched on.
            clone->SetActive(true);
        } else {
            clone = Engine::Prefabs::Instantiate(t.path);
            if (!clone) continue;
        }
        Entity* entity = entityClass.FindOn(*clone);
        if (!entity) {
            Engine::Log::Error("DefaultEntityCreator: the template '" + clone->Name() + "' holds no " +
                               entityClass.Name());
            Engine::Object::Destroy(clone);
            continue;
        }
        // The number grows only for clones that are handed out: a template named Star gives "Star
        // $0", and a rejected clone uses up no number.
        clone->SetName(clone->Name() + " $" + std::to_string(instanceId_));
        ++instanceId_;
        return entity;
    }
    return nullptr;
}

}  // namespace Ruskel
