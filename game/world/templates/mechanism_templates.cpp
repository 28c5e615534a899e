#include "game/world/templates/mechanism_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/enemies/patroller.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/grid/tile_only.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/platform.h"
#include "game/world/rotators/rotator.h"
#include "game/world/rotators/sticker.h"
#include "game/world/rotators/wall.h"
#include "game/world/templates/template_parts.h"

namespace Ruskel::MechanismTemplates {

namespace {

using namespace TemplateParts;
constexpr Engine::Vec2 kCell{1, 1};

Engine::TileLayer& AddTileLayer(Engine::Object& parent, int physicsLayer) {
    Engine::Object* child = Engine::Object::Create("Tiles", &parent);
    auto& layer = child->AddComponent<Engine::TileLayer>(std::string(kTileSet));
    layer.SetPhysicsLayer(physicsLayer);
    return layer;
}

void BuildWall(Engine::Object& root) {
    AddBody(root);
    AddTileLayer(root, PhysicsLayers::Solid);
    root.AddComponent<Updater>();
    root.AddComponent<CanRotate>();
    root.AddComponent<Sticker>(false);
    root.AddComponent<Wall>();
}

void BuildTileOnly(Engine::Object& root) {
    AddTileLayer(root, PhysicsLayers::Default);
    root.AddComponent<TileOnly>();
}

void BuildRotator(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddPictureChild(root, "Clockwise", "Images/Sprites/rotator_cw", kCell, kMechanismOrder);
    AddPictureChild(root, "CounterClockwise", "Images/Sprites/rotator_ccw", kCell, kMechanismOrder).SetActive(false);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rotator>(true);
}

void BuildPlatform(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddBox(root, kCell, PhysicsLayers::Solid, false);
    AddPictureChild(root, "Render", "Images/Sprites/platform", kCell, kMechanismOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Sticker>(true);
    root.AddComponent<Patroller>();
    root.AddComponent<Platform>();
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
    {kWall, &BuildWall, &KindOf<Wall>},
    {kTileOnly, &BuildTileOnly, &KindOf<TileOnly>},
    {kRotator, &BuildRotator, &KindOf<Rotator>},
    {kPlatform, &BuildPlatform, &KindOf<Platform>},
};

}  // namespace

void Register() {
    for (const Row& row : kRows) Engine::Prefabs::Register(std::string(row.path), row.build);
}

void AddTo(DefaultEntityCreator& creator) {
    for (const Row& row : kRows) creator.AddTemplate(std::string(row.path), row.kind());
}

}  // namespace Ruskel::MechanismTemplates
