/*
 * Gathers the templates a level can ask for and hands them to one entity creator. AddTo runs
 * Register first, so each group is registered before its own AddTo is called. The character goes
 * another way: Register does not cover it, and every AddTo call creates one under the caller's
 * parent.
 */
#include "game/world/level/level_templates.h"

#include "engine/core/object.h"
#include "game/world/character/character.h"
#include "game/world/level/level_file.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/templates/effect_templates.h"
#include "game/world/templates/enemy_templates.h"
#include "game/world/templates/gun_templates.h"
#include "game/world/templates/mechanism_templates.h"
#include "game/world/templates/pickup_templates.h"
#include "game/world/templates/trap_templates.h"

namespace Ruskel::LevelTemplates {

void Register() {
    LevelFile::RegisterTileSets();
    EffectTemplates::Register();
    GunTemplates::Register();
    PickupTemplates::Register();
    TrapTemplates::Register();
    EnemyTemplates::Register();
    MechanismTemplates::Register();
}

Character& AddTo(DefaultEntityCreator& creator, Engine::Object& templateParent,
                 const CharacterTemplateOptions& characterOptions) {
    Register();
    Character& character = CharacterTemplate::Create(&templateParent, characterOptions);
    // Switched off before the creator gets it, because this object is a pattern and not a
    // character in play.
    character.GetObject().SetActive(false);
    creator.AddTemplate(character);
    EffectTemplates::AddTo(creator);
    GunTemplates::AddTo(creator);
    PickupTemplates::AddTo(creator);
    TrapTemplates::AddTo(creator);
    EnemyTemplates::AddTo(creator);
    MechanismTemplates::AddTo(creator);
    return character;
}

}  // namespace Ruskel::LevelTemplates
