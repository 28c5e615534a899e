#pragma once
// GateOccupancy: whether the character in play lies inside a gate's cell (a door or a blink gate).
//
// A gate must never be solid around the character: closed there, it would hold the character's body
// inside a solid box, which the physics engine shoves out sideways and the grid snap puts back, so
// nothing could let it out. So a gate does not close while the character's body overlaps its box, and
// a closed gate that finds the body deep inside its box (a hit rollback or a revive has put it back
// where its dash began, in the gate that closed behind it) opens again.
//
// Overlap is measured from the body's centre to the gate collider's box (without Box2D's skin) against
// the body's radius: a body resting against the gate, snapped beside it, lies a twentieth outside.
namespace Engine {
class Collider2D;
}

namespace Ruskel {

class Entity;

namespace GateOccupancy {

// How deep (world units) the body must lie in a closed gate's box for the gate to open.
inline constexpr float kInsideDepth = 0.05f;

// Whether the body of the level's current character reaches more than `depth` into the gate's box
// (depth 0: overlaps it at all). False when the gate is in no level or there is no character in play.
bool CharacterOverlaps(const Entity& gate, const Engine::Collider2D& gateCollider, float depth = 0.0f);

}  // namespace GateOccupancy

}  // namespace Ruskel
