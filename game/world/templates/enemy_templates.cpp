#include "game/world/templates/enemy_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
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
constexpr Engine::Vec2 kCell{1, 1};

void BuildMonster(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddBox(root, {kMonsterSize, kMonsterSize}, PhysicsLayers::Enemy, true);
    AddPicture(root, "Images/Sprites/monster", kCell, kHazardOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rollbacker>();
    root.AddComponent<Patroller>();
    root.AddComponent<Monster>();
}

void BuildRoller(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddCircle(root, kRollerRadius, PhysicsLayers::Enemy, true);
    AddPictureChild(root, "Render", "Images/Sprites/roller", kCell, kHazardOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Roller>();
}

struct Row {
    std::string_view path;
    void (*build)(Engine::Object&);
    const EntityClassInfo& (*kind)();
};

template <class T>
const EntityClassInfo& KindOf() {
    return EntityClassInfo::Of<T>();
}

constexpr Row kRows[] = {
    {kMonster, &BuildMonster, &KindOf<Monster>},
    {kRoller, &BuildRoller, &KindOf<Roller>},
};

}  // namespace

void Register() {
    for (const Row& row : kRows) Engine::Prefabs::Register(std::string(row.path), row.build);
}

void AddTo(DefaultEntityCreator& creator) {
    for (const Row& row : kRows) creator.AddTemplate(std::string(row.path), row.kind());
}

}  // namespace Ruskel::EnemyTemplates
