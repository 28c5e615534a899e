/*
 * Carries a bullet through one flight. The updater's begin callback resets the per-flight state
 * and puts the body where the spawn placed the transform; each update then either kills the bullet
 * or moves it one step, and a trigger contact ends the flight. OnUpdate stores the step in
 * lastMovement_, from which CreateHitEffect retraces the path to the obstacle. The effect is made
 * before Kill, while the bullet is still in the level.
 */
#include "game/world/guns/bullet.h"

#include <array>
#include <span>

#include "engine/core/object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/updater.h"
#include "game/world/guns/gun.h"
#include "game/world/guns/level_bounds.h"
#include "game/world/pickups/blink.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

namespace {

// Shared by all bullets: made once, so a contact allocates no result arrays.
std::array<Engine::RaycastHit2D, Bullet::kHitBufferSize>& HitBuffer() {
    // Each line cast writes over the same entries, so a result must be read before the next cast.
    static std::array<Engine::RaycastHit2D, Bullet::kHitBufferSize> buffer;
    return buffer;
}

std::array<Engine::Collider2D*, 1>& ColliderBuffer() {
    static std::array<Engine::Collider2D*, 1> buffer{};
    return buffer;
}

}  // namespace

void Bullet::SetSourceGun(Gun* gun) { sourceGun_ = gun; }

void Bullet::Awake() {
    Engine::Object& object = GetObject();
    body_ = object.GetComponent<Engine::Rigidbody2D>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { OnBegin(); }).OnUpdate([this](float delta) { OnUpdate(delta); });
}

void Bullet::OnBegin() {
    // A zero movement means that no step has been made yet: CreateHitEffect then skips the cast
    // and uses the body's position.
    lastMovement_ = {0, 0};
    colliderRadius_ = 0.0f;
    // Radius 0 and a mask of all layers stay in force when the body or its collider is absent; a
    // collider that is not a circle keeps radius 0 too.
    collisionMask_ = Engine::Physics2D::AllLayers;
    if (!body_) return;
    // The spawn placed the transform; the body follows it at once (no stale pose from the last flight).
    const Engine::Transform& transform = GetTransform();
    body_->SetPosition(transform.Position().XY());
    body_->SetRotation(transform.RotationZ());
    body_->SetVelocity({0, 0});
    std::array<Engine::Collider2D*, 1>& colliders = ColliderBuffer();
    // The shared entry may still hold the previous bullet's collider.
    colliders[0] = nullptr;
    if (body_->GetAttachedColliders(std::span<Engine::Collider2D*>(colliders)) > 0 && colliders[0]) {
        if (const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(colliders[0]))
            colliderRadius_ = circle->Radius();
        collisionMask_ = PhysicsUtils::GetCollisionMask(colliders[0]->Layer());
    }
}

void Bullet::OnUpdate(float delta) {
    if (!IsAlive() || !body_) return;
    const Engine::Vec2 position = body_->Position();
    // For bounds (0, 0) to (20, 10) the limits are (-4, -4) and (24, 14), so a bullet at x = 25 is
    // killed. Without bounds the test is skipped.
    if (levelBounds_ && !LevelBounds::Grow(*levelBounds_, kBoundsMargin).Contains(position)) {
        Kill();
        return;
    }
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    if (!config) return;
    const Engine::Transform& transform = GetTransform();
    const Engine::Vec3 scale = transform.LocalScale();
    const Engine::Vec2 up = Engine::Rotate({0, 1}, transform.LocalRotationZ());
    // At angle 0 with scale (1, 2), speed 10 and delta 0.02, the step is (0, 0.4).
    lastMovement_ = Engine::Scale(up, scale.XY()) * (config->ProjectileSpeed() * delta);
    body_->MovePosition(position + lastMovement_);
}

// Does not test IsAlive itself; OnTriggerEnter2D does so before calling.
bool Bullet::HandleCharacter(Engine::Collider2D& other) {
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character) return false;
    HitRollback hit(*character);
    CreateHitEffect();
    Kill();
    // Applied after Kill, so a gun that deactivates during the rollback finds this bullet dead and
    // drops it instead of killing it again.
    hit.Apply();
    return true;
}

void Bullet::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Several contacts can arrive for one flight; after the first that kills the bullet, the rest
    // are ignored.
    if (!IsAlive()) return;
    if (HandleCharacter(other)) return;
    // Another gun fails the comparison and stops the bullet like a wall.
    if (Gun* gun = PhysicsUtils::GetEntity<Gun>(other); gun && gun == SourceGun()) return;
    if (Blink* blink = PhysicsUtils::GetEntity<Blink>(other); blink && !blink->IsClosed()) return;
    CreateHitEffect();
    Kill();
}

void Bullet::CreateHitEffect() {
    IEntityManager* manager = EntityManager();
    if (!manager || !body_) return;
    const Engine::Vec2 position = body_->Position();
    Engine::Vec2 offset{0, 0};
    if (lastMovement_.x != 0 || lastMovement_.y != 0) {
        const Engine::Vec2 front = Engine::Normalized(lastMovement_) * colliderRadius_;
        std::array<Engine::RaycastHit2D, kHitBufferSize>& hits = HitBuffer();
        // The cast follows the bullet's front. At position (5, 3), with movement (0, 0.2) and
        // radius 0.1, it runs from (5, 2.9) to (5, 3.1); a first hit at (5, 3.05) gives the offset
        // (0, 0.05).
        const int count = Engine::Physics2D::Linecast(position - lastMovement_ + front, position + front, collisionMask_,
                                                      std::span<Engine::RaycastHit2D>(hits));
        if (count > 0) offset = hits[0].point - position;
    }
    const Engine::Transform& transform = GetTransform();
    const Engine::Vec3 local = transform.LocalPosition();
    EffectUtils::CreateEffect(*manager, EntityClassInfo::Of<BulletHitEffect>(),
                              {local.x + offset.x, local.y + offset.y, local.z}, transform.LocalRotationZ() + 180.0f);
}

}  // namespace Ruskel
