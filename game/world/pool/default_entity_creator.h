#pragma once
// DefaultEntityCreator: the level's entity templates, in the order they were added. Create(class) takes
// the first template whose entity is of that class (or of a class derived from it), instantiates it, and
// appends " $<n>" to the clone's name, n counting every clone this creator made (from 0).
//
// A template is either an object of the scene (keep it inactive so that it takes no part in the level:
// its clones come out active, as instantiated templates do) or a template registered with
// Engine::Prefabs under a resource path, added with the entity class its root object carries.
// Clones are made as root objects; callers place them. Main thread only.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/world/pool/entity_creator.h"

namespace Ruskel {

class DefaultEntityCreator final : public IEntityCreator {
public:
    // A template object whose entity is `templateEntity` (not owned; it must stay alive).
    void AddTemplate(Entity& templateEntity);
    // The template registered under `path`, whose root object carries an entity of class T.
    template <class T>
    void AddTemplate(std::string path) {
        AddTemplate(std::move(path), EntityClassInfo::Of<T>());
    }
    void AddTemplate(std::string path, const EntityClassInfo& entityClass);

    Entity* Create(const EntityClassInfo& entityClass) override;
    using IEntityCreator::Create;

    // The number the next clone's name gets.
    int NextInstanceId() const { return instanceId_; }

private:
    struct Template {
        const EntityClassInfo* entityClass;
        Engine::Ref<Entity> entity;  // a template object, or
        std::string path;            // a registered template
    };

    std::vector<Template> templates_;
    int instanceId_ = 0;
};

}  // namespace Ruskel
