#pragma once
// LevelTemplates: the entity templates of every class a level asks for, gathered into one entity
// creator: the character (made as an inactive object under a given parent) and the registered templates
// of the effects, guns, pickups, traps, enemies and mechanisms, with the tile sets the level layers name.
#include "game/world/character/character_template.h"

namespace Engine {
class Object;
}

namespace Ruskel {

class Character;
class DefaultEntityCreator;

namespace LevelTemplates {

// Registers the entity templates (Engine::Prefabs) and the level tile sets (Engine::TileSets).
// Idempotent.
void Register();

// Register(), then adds every template to the creator; the character template becomes an inactive child
// of `templateParent`, which must live as long as the creator is used. Answers the character template.
Character& AddTo(DefaultEntityCreator& creator, Engine::Object& templateParent,
                 const CharacterTemplateOptions& characterOptions = {});

}  // namespace LevelTemplates
}  // namespace Ruskel
