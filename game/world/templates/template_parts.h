#pragma once
// The building blocks the world's entity templates share: pictures, static bodies, colliders on the
// world's physics layers (game/world/physics_layers.h) and particle bursts. Used by the template
// builders only.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"

namespace Engine {
class BoxCollider2D;
class CircleCollider2D;
class Object;
class SpriteRenderer;
}  // namespace Engine

namespace Ruskel::TemplateParts {

// Drawing order of the world's pictures (the character draws at 0, above the floor pieces).
inline constexpr int kFloorOrder = -30;
inline constexpr int kPickupOrder = -20;
inline constexpr int kMechanismOrder = -10;
inline constexpr int kHazardOrder = -5;
inline constexpr int kBulletOrder = 5;
inline constexpr int kEffectOrder = 10;

// The picture at resource path `path` drawn `size` world units across on `object` (a missing picture
// draws nothing).
Engine::SpriteRenderer& AddPicture(Engine::Object& object, std::string_view path, Engine::Vec2 size, int order);
// A child object named `name` carrying such a picture.
Engine::Object& AddPictureChild(Engine::Object& parent, std::string name, std::string_view path, Engine::Vec2 size,
                                int order);

Engine::Rigidbody2D& AddBody(Engine::Object& object,
                             Engine::RigidbodyType2D type = Engine::RigidbodyType2D::Static);
Engine::BoxCollider2D& AddBox(Engine::Object& object, Engine::Vec2 size, int layer, bool trigger);
Engine::CircleCollider2D& AddCircle(Engine::Object& object, float radius, int layer, bool trigger);

// A one-shot burst of the particle picture at `path`.
Engine::ParticleSystem& AddBurst(Engine::Object& object, std::string_view path, const Engine::ParticleSettings& settings,
                                 int order = kEffectOrder);

}  // namespace Ruskel::TemplateParts
