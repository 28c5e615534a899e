/*
 * Assembles the prefabs of the gun and its bullet, one builder each. Register and AddTo name the
 * two entries directly, so a new template has to be added to both.
 */
#include "game/world/templates/gun_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/updater.h"
#include "game/world/guns/bullet.h"
#include "game/world/guns/gun.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/sticker.h"
#include "game/world/templates/template_parts.h"

namespace Ruskel::GunTemplates {

namespace {

using namespace TemplateParts;

void BuildGun(Engine::Object& root) {
    // With no type given the body is static, unlike the bullet's below.
    AddBody(root);
    AddBox(root, {1, 1}, PhysicsLayers::Solid, false);
    AddPicture(root, "Images/Sprites/gun", {1, 1}, kMechanismOrder);
    root.AddComponent<Updater>();
    // Lets the gun take part in the rollback after a hit, where it clears its bullets.
    root.AddComponent<Rollbacker>();
    root.AddComponent<CanRotate>();
    // False means not sticky by itself; a rotator's group may still take the gun.
    root.AddComponent<Sticker>(false);
    root.AddComponent<Gun>();
}

void BuildBullet(Engine::Object& root) {
    AddBody(root, Engine::RigidbodyType2D::Dynamic);
    // A trigger circle, so a bullet reports what it meets instead of bouncing off it.
    AddCircle(root, kBulletRadius, PhysicsLayers::Bullet, true);
    AddPicture(root, "Images/Sprites/bullet", {0.35f, 0.35f}, kBulletOrder);
    root.AddComponent<Updater>();
    root.AddComponent<Bullet>();
}

}  // namespace

void Register() {
    Engine::Prefabs::Register(std::string(kGun), &BuildGun);
    Engine::Prefabs::Register(std::string(kBullet), &BuildBullet);
}

void AddTo(DefaultEntityCreator& creator) {
    creator.AddTemplate<Gun>(std::string(kGun));
    creator.AddTemplate<Bullet>(std::string(kBullet));
}

}  // namespace Ruskel::GunTemplates
