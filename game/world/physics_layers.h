#pragma once
// The world's physics layers and their collision matrix, in one place.
//
// Every collider of a level sits on one of these layers (Engine::Collider2D::SetLayer, TileLayer::
// SetPhysicsLayer). Configure() sets the engine's layer collision matrix for them; the level view runs it
// when the level scene starts, and tests that build levels run it in their set-up. The layers that a
// layer collides with are also the filter of that layer's casts (PhysicsUtils::GetCollisionMask), so the
// matrix decides both what touches what and what a bullet, a patroller or a roller "sees".
//
//                Default Character Solid Spike Trigger Hazard Enemy Bullet
//   Default         x        x       x     x      x       x      x     x
//   Character       x        .       x     x      x       x      x     x
//   Solid           x        x       x     x      .       .      x     x
//   Spike           x        x       x     x      .       .      x     x
//   Trigger         x        x       .     .      .       .      .     .
//   Hazard          x        x       .     .      .       .      .     .
//   Enemy           x        x       x     x      .       .      x     x
//   Bullet          x        x       x     x      .       .      x     .
//
// - Character: the player's body.
// - Solid: walls, guns, doors and blink gates (solid or open), moving platforms and rotator pieces.
//   A bullet bursts on them (except its own gun and an open blink, which it passes by rule).
// - Spike: the level's spike tile layer (solid and lethal).
// - Trigger: the non-lethal trigger tiles only the character senses: springs, teleporters, the exit, the
//   start marker, coins, dots and stars. Bullets, enemies and casts pass them.
// - Hazard: lethal triggers that only the character senses: spike-trap spikes, balloon flames.
// - Enemy: monsters and rollers (a monster's patrol cast leaves the Character layer out: it walks on
//   into the character instead of turning in front of it).
// - Default: the level's TileOnly layer (tiles that only show).
// - Bullet: bullets (dynamic sensor bodies, so that they sense static walls).
// Effects have no colliders.
namespace Ruskel::PhysicsLayers {

inline constexpr int Default = 0;
inline constexpr int Character = 8;
inline constexpr int Solid = 9;
inline constexpr int Spike = 10;
inline constexpr int Trigger = 11;
inline constexpr int Hazard = 12;
inline constexpr int Enemy = 13;
inline constexpr int Bullet = 14;

// Sets the collision matrix above (every other pair of layers is left as it is) and names the layers.
// Idempotent.
void Configure();

}  // namespace Ruskel::PhysicsLayers
