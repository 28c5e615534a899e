/*
 * Adds components to a prefab's object and hands back a reference to each new piece, so that a
 * template builder can go on adjusting it, such as disabling a collider or moving a child. The
 * child helpers create an object under the parent first and put the component on that. The two row
 * functions read the same kind of table: one gives the prefab registry each path with its builder,
 * the other gives the creator each path with its entity class.
 */
#include "game/world/templates/template_parts.h"

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/pool/default_entity_creator.h"

namespace Ruskel::TemplateParts {

Engine::SpriteRenderer& AddPicture(Engine::Object& object, std::string_view path, Engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>(Engine::Sprite::Load(path));
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::Object& AddPictureChild(Engine::Object& parent, std::string name, std::string_view path, Engine::Vec2 size,
                                int order) {
    Engine::Object* child = Engine::Object::Create(std::move(name), &parent);
    AddPicture(*child, path, size, order);
    return *child;
}

Engine::Rigidbody2D& AddBody(Engine::Object& object, Engine::RigidbodyType2D type) {
    auto& body = object.AddComponent<Engine::Rigidbody2D>(type);
    // Keeps contacts from spinning the body, which matters when `type` is not Static.
    body.SetFixedRotation(true);
    return body;
}

Engine::BoxCollider2D& AddBox(Engine::Object& object, Engine::Vec2 size, int layer, bool trigger) {
    auto& box = object.AddComponent<Engine::BoxCollider2D>(size);
    box.SetLayer(layer);
    box.SetTrigger(trigger);
    // Without friction the box adds no drag of its own to a body sliding along its faces.
    box.SetFriction(0);
    return box;
}

Engine::CircleCollider2D& AddCircle(Engine::Object& object, float radius, int layer, bool trigger) {
    auto& circle = object.AddComponent<Engine::CircleCollider2D>(radius);
    circle.SetLayer(layer);
    circle.SetTrigger(trigger);
    circle.SetFriction(0);
    return circle;
}

Engine::ParticleSystem& AddBurst(Engine::Object& object, std::string_view path, const Engine::ParticleSettings& settings,
                                 int order) {
    auto& system = object.AddComponent<Engine::ParticleSystem>(settings);
    // The sprite is replaced only when the load yields a usable one; otherwise the system keeps
    // what its settings gave it.
    if (Engine::Sprite sprite = Engine::Sprite::Load(path)) system.SetSprite(std::move(sprite));
    system.SetSortingOrder(order);
    return system;
}

Engine::TileLayer& AddTileLayerChild(Engine::Object& parent, std::string name, std::string_view tileSet,
                                     int physicsLayer) {
    Engine::Object* child = Engine::Object::Create(std::move(name), &parent);
    auto& layer = child->AddComponent<Engine::TileLayer>(std::string(tileSet));
    layer.SetPhysicsLayer(physicsLayer);
    return layer;
}

void RegisterRows(std::span<const TemplateRow> rows) {
    for (const TemplateRow& row : rows) Engine::Prefabs::Register(std::string(row.path), row.build);
}

void AddRowsTo(std::span<const TemplateRow> rows, DefaultEntityCreator& creator) {
    // `kind` is called here and not while the table is built, which lets a table of rows be
    // constexpr.
    for (const TemplateRow& row : rows) creator.AddTemplate(std::string(row.path), row.kind());
}

}  // namespace Ruskel::TemplateParts
