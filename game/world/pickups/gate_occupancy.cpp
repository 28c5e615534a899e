/*
 * Tests the character's body, taken as a circle, against a gate's box by measuring from the body's
 * centre to the closest point of the box.
 */
#include "game/world/pickups/gate_occupancy.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"

namespace Ruskel::GateOccupancy {

bool CharacterOverlaps(const Entity& gate, const Engine::Collider2D& gateCollider, float depth) {
    IEntityManager* manager = gate.EntityManager();
    ICharacterManager* characters = manager ? manager->CharacterManager() : nullptr;
    const Character* character = characters ? characters->GetCharacter() : nullptr;
    if (!character || !character->IsAlive() || !character->Body()) return false;
    const auto* shape = character->GetObject().GetComponent<Engine::Collider2D>();
    if (!shape) return false;
    const Engine::Bounds2D box = gateCollider.Bounds();
    const Engine::Vec2 centre = character->Body()->Position();
    // Clamping each axis gives the closest point of the box; a centre inside the box is its own
    // nearest point, at distance 0.
    const Engine::Vec2 nearest{std::clamp(centre.x, box.min.x, box.max.x), std::clamp(centre.y, box.min.y, box.max.y)};
    const float radius = shape->Bounds().Extents().x;
    // With radius 0.5 and a centre 0.48 away from the box, depth 0 gives true (0.48 < 0.5) and
    // depth 0.05 gives false (0.48 is not below 0.45).
    return Engine::Distance(centre, nearest) < radius - depth;
}

}  // namespace Ruskel::GateOccupancy
