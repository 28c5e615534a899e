#pragma once
// The building blocks the world's entity templates share: pictures, static bodies, colliders on the
// world's physics layers (game/world/physics_layers.h), tile layers, particle bursts, and the table of
// a template group (its prefab paths, builders and entity classes). Used by the template builders only.
#include <span>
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
class TileLayer;
}  // namespace Engine

namespace Ruskel {
class DefaultEntityCreator;
class EntityClassInfo;
}  // namespace Ruskel

namespace Ruskel::TemplateParts {

// One cell of the level grid, the size of most pictures and boxes.
inline constexpr Engine::Vec2 kCell{1, 1};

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

// A child object named `name` carrying a TileLayer of tile set `tileSet` whose tiles collide on
// `physicsLayer`.
Engine::TileLayer& AddTileLayerChild(Engine::Object& parent, std::string name, std::string_view tileSet,
                                     int physicsLayer);

// One template of a group: the prefab path it is registered under, the builder of that prefab and the
// entity class the creator makes from it (e.g. &EntityClassInfo::Of<Coin>).
struct TemplateRow {
    std::string_view path;
    void (*build)(Engine::Object&);
    const EntityClassInfo& (*kind)();
};

// Registers (or replaces) the prefab of every row with Engine::Prefabs.
void RegisterRows(std::span<const TemplateRow> rows);
// Adds the template of every row to the creator, in row order (RegisterRows first).
void AddRowsTo(std::span<const TemplateRow> rows, DefaultEntityCreator& creator);

}  // namespace Ruskel::TemplateParts
