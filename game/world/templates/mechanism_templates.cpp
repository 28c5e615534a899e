/*
 * Assembles the prefabs of the level's structures: walls, plain tile layers, rotators and
 * platforms. Each builder stacks body, visuals and components onto an empty root, and one table
 * links it to its path and class info for both Register and AddTo.
 */
#include "game/world/templates/mechanism_templates.h"

#include "engine/core/object.h"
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

void BuildWall(Engine::Object& root) {
    AddBody(root);
    // The tiles live on a child, while the body and the components stay on the root.
    AddTileLayerChild(root, "Tiles", kTileSet, PhysicsLayers::Solid);
    root.AddComponent<Updater>();
    root.AddComponent<CanRotate>();
    root.AddComponent<Sticker>(false);
    root.AddComponent<Wall>();
}

void BuildTileOnly(Engine::Object& root) {
    // No body and the Default layer: these tiles are not put on Solid as a wall's are.
    AddTileLayerChild(root, "Tiles", kTileSet, PhysicsLayers::Default);
    root.AddComponent<TileOnly>();
}

void BuildRotator(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    AddPictureChild(root, "Clockwise", "Images/Sprites/rotator_cw", kCell, kMechanismOrder);
    // Starts inactive so that only one of the two sense pictures shows on a new rotator.
    AddPictureChild(root, "CounterClockwise", "Images/Sprites/rotator_ccw", kCell, kMechanismOrder).SetActive(false);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rotator>(true);
}

void BuildPlatform(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Kinematic);
    // Solid rather than a trigger, so the character can be stopped and carried by it.
    AddBox(root, kCell, PhysicsLayers::Solid, false);
    // A separate child lets the picture be resized with the platform without scaling the root.
    AddPictureChild(root, "Render", "Images/Sprites/platform", kCell, kMechanismOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    // Sticky from the start, whereas a wall gets false and depends on a rotator to become so.
    root.AddComponent<Sticker>(true);
    root.AddComponent<Patroller>();
    root.AddComponent<Platform>();
}

// Both functions below read this table, so a structure left out of it is neither registered nor
// offered to the creator.
constexpr TemplateRow kRows[] = {
    {kWall, &BuildWall, &EntityClassInfo::Of<Wall>},
    {kTileOnly, &BuildTileOnly, &EntityClassInfo::Of<TileOnly>},
    {kRotator, &BuildRotator, &EntityClassInfo::Of<Rotator>},
    {kPlatform, &BuildPlatform, &EntityClassInfo::Of<Platform>},
};

}  // namespace

void Register() { RegisterRows(kRows); }

void AddTo(DefaultEntityCreator& creator) { AddRowsTo(kRows, creator); }

}  // namespace Ruskel::MechanismTemplates
