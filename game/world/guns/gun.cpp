/*
 * Fires bullets and keeps track of those still in flight. Activate takes a bullet from the pool,
 * sets it up and stores it in bullets_; each update prunes that list, and a rollback or the gun's
 * end kills what remains. The level's box is measured on demand or handed in beforehand, with
 * boundsMeasured_ telling "not measured yet" from "measured, nothing found".
 */
#include "game/world/guns/gun.h"

#include "engine/core/object.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/updater.h"
#include "game/world/guns/bullet.h"
#include "game/world/guns/level_bounds.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {

void Gun::Awake() {
    Engine::Object& object = GetObject();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    Rollbacker* rollbacker = &object.GetOrAddComponent<Rollbacker>();
    rollbacker->OnRollback([this] { Deactivate(); });
    updater
        ->OnBegin([this] {
            // The level around the gun is measured again at its first shot in this level.
            boundsMeasured_ = false;
            levelBounds_.reset();
        })
        .OnEnd([this] { Deactivate(); })
        .OnUpdate([this](float) { UpdateBullets(); });
}

const std::optional<Engine::Bounds2D>& Gun::Bounds() {
    if (!boundsMeasured_) {
        // Measured at the first shot, when the level has been built.
        if (IEntityManager* manager = EntityManager()) levelBounds_ = LevelBounds::Compute(*manager);
        // Set even when no box was found, so that the whole level is not searched again at each
        // shot.
        boundsMeasured_ = true;
    }
    return levelBounds_;
}

void Gun::SetMeasuredBounds(std::optional<Engine::Bounds2D> bounds) {
    levelBounds_ = bounds;
    boundsMeasured_ = true;
}

Engine::Vec3 Gun::MuzzlePosition(float offset) const {
    const Engine::Transform& transform = GetTransform();
    // A gun at (3, 2) with rotation 0 and offset 0.6 has its muzzle at (3, 2.6).
    const Engine::Vec2 along = Engine::Rotate({0, offset}, transform.LocalRotationZ());
    const Engine::Vec3 position = transform.LocalPosition();
    return {position.x + along.x, position.y + along.y, position.z};
}

void Gun::Activate() {
    // No null enters the list, but the fire effect is shown even when no bullet was made.
    if (Bullet* bullet = SpawnProjectile(kMuzzleOffset)) bullets_.push_back(bullet);
    CreateFireEffect(kMuzzleOffset);
}

Bullet* Gun::SpawnProjectile(float offset) {
    IEntityManager* manager = EntityManager();
    IPoolManager* pools = manager ? manager->PoolManager() : nullptr;
    if (!pools) return nullptr;
    Bullet* bullet = pools->Create<Bullet>();
    if (!bullet) return nullptr;
    bullet->SetSourceGun(this);
    bullet->SetLevelBounds(Bounds());
    // The parent comes first because the pose below is local to it. AddEntity comes last, so the
    // bullet joins the level with its gun, bounds and pose already set.
    bullet->GetObject().SetParent(&manager->View().GetObject(), false);
    Engine::Transform& transform = bullet->GetTransform();
    transform.SetLocalEulerAngles(GetTransform().LocalEulerAngles());
    transform.SetLocalPosition(MuzzlePosition(offset));
    manager->AddEntity(*bullet);
    return bullet;
}

void Gun::CreateFireEffect(float offset) {
    IEntityManager* manager = EntityManager();
    if (!manager) return;
    EffectUtils::CreateEffect(*manager, EntityClassInfo::Of<GunFireEffect>(), MuzzlePosition(offset),
                              GetTransform().LocalRotationZ());
}

void Gun::UpdateBullets() {
    for (std::size_t i = 0; i < bullets_.size();) {
        Bullet* bullet = bullets_[i];
        // A pooled bullet that died may already fly again for another gun: it is not ours any more.
        if (bullet->IsAlive() && bullet->SourceGun() == this) {
            ++i;
            continue;
        }
        // The last entry fills the gap and i stays, so that entry is tested next: with A dead, [A,
        // B, C] becomes [C, B]. Order is not kept.
        bullets_[i] = bullets_.back();
        bullets_.pop_back();
    }
}

void Gun::Deactivate() {
    // Pruning first matters: a bullet that now flies for another gun must not be killed here.
    UpdateBullets();
    // The list is emptied before the kills, so the loop does not depend on bullets_ while Kill
    // runs.
    const std::vector<Bullet*> bullets = std::move(bullets_);
    bullets_.clear();
    for (Bullet* bullet : bullets) bullet->Kill();
}

}  // namespace Ruskel
