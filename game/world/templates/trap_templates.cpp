/*
 * Assembles the prefabs of the traps and ties each to its path and entity class in one table,
 * which Register and AddTo both read. A builder adds the body, colliders and children first, then
 * the helper components, and the entity class last, because the entity's Awake looks for those
 * pieces. The child names "Spikes" and "Flames" are a contract with the trap classes: renaming one
 * here would cut the trap off from its collider.
 */
#include "game/world/templates/trap_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/grid/has_tile.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/sticker.h"
#include "game/world/templates/template_parts.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"

namespace Ruskel::TrapTemplates {

namespace {

using namespace TemplateParts;

void BuildSpike(Engine::Object& root) {
    AddBody(root);
    // Spike finds this layer by its type, not by the child's name.
    AddTileLayerChild(root, "Tiles", kTileSet, PhysicsLayers::Spike);
    root.AddComponent<Updater>();
    root.AddComponent<CanRotate>();
    root.AddComponent<Spike>();
}

void BuildSpikeTrapBase(Engine::Object& root) {
    AddBody(root);
    Engine::TileLayer& layer = AddTileLayerChild(root, "Tile", kTileSet, PhysicsLayers::Solid);
    root.AddComponent<Updater>();
    // HasTile is given its layer explicitly; SpikeTrapBase later asks HasTile for it to run the
    // tint pulse.
    root.AddComponent<HasTile>().SetTileMap(&layer);
    root.AddComponent<CanRotate>();
    root.AddComponent<Sticker>(false);
    root.AddComponent<SpikeTrapBase>();
}

void BuildSpikeTrap(Engine::Object& root) {
    AddBody(root);
    // At 0.8 in a cell of 1 the sensor leaves 0.1 free on each side, so a body that merely brushes
    // the cell's edge does not arm the trap.
    AddBox(root, {kArmingSize, kArmingSize}, PhysicsLayers::Hazard, true);
    Engine::Object& spikes = AddPictureChild(root, "Spikes", "Images/Sprites/spike_trap_up", kCell, kHazardOrder);
    // Starts at the height where the pop-up also begins and ends.
    spikes.GetTransform().SetLocalPosition({0, SpikeTrap::kHiddenY, 0});
    // The trigger sits on the child that moves, so it travels with the picture. Both it and the
    // renderer start disabled to match SpikeTrap's initial isActivated_ of false.
    AddBox(spikes, {kArmingSize, 1.0f}, PhysicsLayers::Hazard, true).SetEnabled(false);
    spikes.GetComponent<Engine::SpriteRenderer>()->SetEnabled(false);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rollbacker>();
    root.AddComponent<CanRotate>();
    root.AddComponent<SpikeTrap>();
}

// Places one flame 0.75 from the block's centre in the direction of `angle`, in degrees, and turns
// it to match. For example, 90 turns (0, 0.75) into (-0.75, 0), the left side, and 180 gives (0,
// -0.75), below.
void AddFlame(Engine::Object& flames, const Engine::SpriteSheet& sheet, std::string name, float angle) {
    Engine::Object* flame = Engine::Object::Create(std::move(name), &flames);
    const Engine::Vec2 at = Engine::Rotate({0, 0.75f}, angle);
    flame->GetTransform().SetLocalPosition({at.x, at.y, 0});
    flame->GetTransform().SetLocalRotationZ(angle);
    auto& renderer = flame->AddComponent<Engine::SpriteRenderer>();
    renderer.SetSize({0.6f, 0.6f});
    renderer.SetSortingOrder(kHazardOrder);
    auto& animator = flame->AddComponent<Engine::Animator>();
    // Idle has one empty sprite as its frame, so nothing is drawn while the balloon is harmless.
    Engine::AnimatorState idle{"Idle", {Engine::Sprite()}, 1, true};
    Engine::AnimatorState fire{"Fire", {}, 12, true};
    // The names flame_0 to flame_2 depend on the "flame" prefix given to AddGrid, so the grid must
    // be cut before this runs. Without a sheet, Fire has no frames.
    if (sheet.IsValid())
        for (int i = 0; i < 3; ++i) fire.frames.push_back(sheet.Get("flame_" + std::to_string(i)));
    animator.AddState(std::move(idle));
    animator.AddState(std::move(fire));
    // The pair of transitions makes the state follow the bool both ways, so Balloon only sets the
    // parameter and need not know the state names.
    animator.AddTransition({"Idle", "Fire", {{Balloon::kFireParameter, Engine::AnimatorCondition::Kind::IsTrue}}});
    animator.AddTransition({"Fire", "Idle", {{Balloon::kFireParameter, Engine::AnimatorCondition::Kind::IsFalse}}});
}

void BuildBalloon(Engine::Object& root) {
    AddBody(root);
    AddBox(root, kCell, PhysicsLayers::Solid, false);
    AddPicture(root, "Images/Sprites/balloon", kCell, kMechanismOrder);
    Engine::Object* flames = Engine::Object::Create("Flames", &root);
    // Disabled to match Balloon's initial isLethal_ of false. The block's side is 0.5 from the
    // centre, so the circle reaches 0.4 beyond it.
    AddCircle(*flames, kFlameRadius, PhysicsLayers::Hazard, true).SetEnabled(false);
    Engine::SpriteSheet sheet = Engine::SpriteSheet::Load("Images/Sprites/flames");
    if (sheet.IsValid()) sheet.AddGrid("flame", 64, 64);
    AddFlame(*flames, sheet, "Flame Up", 0);
    AddFlame(*flames, sheet, "Flame Left", 90);
    AddFlame(*flames, sheet, "Flame Down", 180);
    AddFlame(*flames, sheet, "Flame Right", 270);
    root.AddComponent<Updater>();
    root.AddComponent<Scheduler>();
    root.AddComponent<Rollbacker>();
    root.AddComponent<CanRotate>();
    root.AddComponent<Sticker>(false);
    root.AddComponent<Balloon>();
}

// A new trap needs a row here to reach both the prefab registry and the creator.
constexpr TemplateRow kRows[] = {
    {kSpike, &BuildSpike, &EntityClassInfo::Of<Spike>},
    {kSpikeTrapBase, &BuildSpikeTrapBase, &EntityClassInfo::Of<SpikeTrapBase>},
    {kSpikeTrap, &BuildSpikeTrap, &EntityClassInfo::Of<SpikeTrap>},
    {kBalloon, &BuildBalloon, &EntityClassInfo::Of<Balloon>},
};

}  // namespace

void Register() { RegisterRows(kRows); }

void AddTo(DefaultEntityCreator& creator) { AddRowsTo(kRows, creator); }

}  // namespace Ruskel::TrapTemplates
