/*
 * Assembles the enemy prefabs, one builder function per enemy. A table of rows ties each builder
 * to its path and class info, and both Register and AddTo walk that same table.
 */
#include "game/world/templates/enemy_templates.h"

#include "engine/core/object.h"
#include "game/world/enemies/monster.h"
#include "game/world/enemies/patroller.h"
#include "game/world/enemies/roller.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/templates/template_parts.h"

namespace Ruskel::EnemyTemplates {

namespace {

using namespace TemplateParts;

void BuildMonster(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    // The final true makes the box a trigger, so it reports touches without blocking movement.
    AddBox(root, {kMonsterSize, kMonsterSize}, PhysicsLayers::Enemy, true);
    AddPicture(root, "Images/Sprites/monster", kCell, kHazardOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rollbacker>();
    // Patroller, like the components above it, is in place before Monster is added.
    root.AddComponent<Patroller>();
    root.AddComponent<Monster>();
}

void BuildRoller(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddCircle(root, kRollerRadius, PhysicsLayers::Enemy, true);
    // The picture sits on a child so that it can spin without turning the root.
    AddPictureChild(root, "Render", "Images/Sprites/roller", kCell, kHazardOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Roller>();
}

// A new enemy needs a row here to be both registered and offered to the creator.
constexpr TemplateRow kRows[] = {
    {kMonster, &BuildMonster, &EntityClassInfo::Of<Monster>},
    {kRoller, &BuildRoller, &EntityClassInfo::Of<Roller>},
};

}  // namespace

void Register() { RegisterRows(kRows); }

void AddTo(DefaultEntityCreator& creator) { AddRowsTo(kRows, creator); }

}  // namespace Ruskel::EnemyTemplates
