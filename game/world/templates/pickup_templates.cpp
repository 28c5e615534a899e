/*
 * Assembles the prefabs of trigger tiles and pickups, one builder per class. Most are a static
 * body, a trigger collider, a picture and the entity component; the door and the blink share a
 * common gate builder. A single table ties path, builder and class info together, and Register and
 * AddTo both work from it, so the two cannot drift apart.
 */
#include "game/world/templates/pickup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/updater.h"
#include "game/world/physics_layers.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/door.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/spring.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/sticker.h"
#include "game/world/templates/template_parts.h"

namespace Ruskel::PickupTemplates {

namespace {

using namespace TemplateParts;

void BuildSpring(Engine::Object& root) {
    AddBody(root);
    // A radius of 0.1 makes the trigger 0.2 wide in a 1 x 1 cell, so brushing the cell's edge does
    // not set it off.
    AddCircle(root, kCenterTriggerRadius, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/spring", kCell, kMechanismOrder);
    root.AddComponent<CanRotate>();
    root.AddComponent<Spring>();
}

void BuildTeleporter(Engine::Object& root) {
    AddBody(root);
    AddCircle(root, kCenterTriggerRadius, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/teleporter", kCell, kFloorOrder);
    root.AddComponent<Updater>();
    // Enrols the teleporter in the rollback after a hit; the other builders here add no
    // Rollbacker.
    root.AddComponent<Rollbacker>();
    root.AddComponent<Teleporter>();
}

// A gate with its two pictures; open (a trigger) until its entity says otherwise.
void BuildGate(Engine::Object& root, std::string_view opened, std::string_view closed) {
    // The caller adds its own entity component afterwards, so that component joins an object which
    // already has both pictures, the Updater and the Sticker.
    AddBody(root);
    // On Solid although it begins as a trigger, so closing needs no change of layer.
    AddBox(root, kCell, PhysicsLayers::Solid, true);
    AddPictureChild(root, "Opened", opened, kCell, kMechanismOrder);
    // Hidden to match the open state in which the collider starts.
    AddPictureChild(root, "Closed", closed, kCell, kMechanismOrder).SetActive(false);
    root.AddComponent<Updater>();
    root.AddComponent<CanRotate>();
    root.AddComponent<Sticker>(false);
}

void BuildDoor(Engine::Object& root) {
    BuildGate(root, "Images/Sprites/door_open", "Images/Sprites/door_closed");
    root.AddComponent<Door>();
}

void BuildBlink(Engine::Object& root) {
    BuildGate(root, "Images/Sprites/blink_open", "Images/Sprites/blink_closed");
    root.AddComponent<Blink>();
}

void BuildExit(Engine::Object& root) {
    AddBody(root);
    // The box is 0.6 wide under a picture of one full cell, which leaves 0.2 on each side when
    // centred: the character must be well inside to touch it.
    AddBox(root, {kExitSize, kExitSize}, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/exit", kCell, kFloorOrder);
    root.AddComponent<CanRotate>();
    root.AddComponent<Exit>();
}

// With no body and no collider added, the start tile takes no part in contacts.
void BuildStart(Engine::Object& root) {
    AddPicture(root, "Images/Sprites/start", kCell, kFloorOrder);
    root.AddComponent<Start>();
}

void BuildCoin(Engine::Object& root) {
    AddBody(root);
    // The circle is 0.6 across and the picture 0.7, so the trigger lies slightly inside what the
    // player sees.
    AddCircle(root, kCoinRadius, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/coin", {0.7f, 0.7f}, kPickupOrder);
    root.AddComponent<CanRotate>();
    root.AddComponent<Coin>();
}

void BuildDot(Engine::Object& root) {
    AddBody(root);
    // Half the coin's radius: 0.3 across under a 0.4 picture. No CanRotate follows, so a rotator's
    // group does not take dots.
    AddCircle(root, kDotRadius, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/dot", {0.4f, 0.4f}, kPickupOrder);
    root.AddComponent<Dot>();
}

void BuildStar(Engine::Object& root) {
    AddBody(root);
    AddCircle(root, kStarRadius, PhysicsLayers::Trigger, true);
    AddPicture(root, "Images/Sprites/star", {0.85f, 0.85f}, kPickupOrder);
    root.AddComponent<Star>();
}

// The third column holds the address of each Of function, not its result, so no class info is
// fetched while the table is set up.
constexpr TemplateRow kRows[] = {
    {kSpring, &BuildSpring, &EntityClassInfo::Of<Spring>},
    {kTeleporter, &BuildTeleporter, &EntityClassInfo::Of<Teleporter>},
    {kDoor, &BuildDoor, &EntityClassInfo::Of<Door>},
    {kBlink, &BuildBlink, &EntityClassInfo::Of<Blink>},
    {kExit, &BuildExit, &EntityClassInfo::Of<Exit>},
    {kStart, &BuildStart, &EntityClassInfo::Of<Start>},
    {kCoin, &BuildCoin, &EntityClassInfo::Of<Coin>},
    {kDot, &BuildDot, &EntityClassInfo::Of<Dot>},
    {kStar, &BuildStar, &EntityClassInfo::Of<Star>},
};

}  // namespace

void Register() { RegisterRows(kRows); }

// Expects Register to have run, since the creator is given paths that name those prefabs.
void AddTo(DefaultEntityCreator& creator) { AddRowsTo(kRows, creator); }

}  // namespace Ruskel::PickupTemplates
