#pragma once
// Gun: a fixed tile that fires a Bullet along its local up axis at every volley of GunActivity, from its
// muzzle 0.6 units ahead of its centre, with a GunFireEffect there. It keeps the bullets it fired while
// they may be alive: at each fixed step it drops the dead ones, and a hit rollback (its Rollbacker) or
// its own removal from the level kills the rest.
//
// Template: a Rigidbody2D (static) with a solid collider, a Rollbacker and an Updater on the root.
#include <optional>
#include <vector>

#include "engine/physics/bounds_2d.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Bullet;

class Gun : public EntityClass<Gun> {
public:
    static constexpr float kMuzzleOffset = 0.6f;

    Gun() = default;
    Gun(const Gun& other) : EntityClass(other) {}

    // One shot: a bullet and the fire effect at the muzzle.
    void Activate();
    // A bullet from the pool, its SourceGun this gun, under the view, turned like the gun and placed
    // `offset` along the gun's up axis from the gun's position, added to the level. nullptr when the
    // level makes none.
    Bullet* SpawnProjectile(float offset);
    // A GunFireEffect placed and turned as a bullet spawned with the same offset.
    void CreateFireEffect(float offset);
    // Drops the bullets that are no longer alive (or that another gun has fired since).
    void UpdateBullets();
    // Kills every bullet this gun fired that is still alive.
    void Deactivate();

    const std::vector<Bullet*>& Bullets() const { return bullets_; }

    // The level's box the bullets leave by, measured at the gun's first shot in this level (bounds of
    // every entity but bullets, see LevelBounds). A volley hands every gun that has none yet the box it
    // measured once: the level does not change while the guns of one volley fire, so each gun would
    // measure the same box again.
    bool HasMeasuredBounds() const { return boundsMeasured_; }
    void SetMeasuredBounds(std::optional<Engine::Bounds2D> bounds);

protected:
    void Awake() override;

private:
    Engine::Vec3 MuzzlePosition(float offset) const;
    const std::optional<Engine::Bounds2D>& Bounds();

    std::vector<Bullet*> bullets_;
    std::optional<Engine::Bounds2D> levelBounds_;
    bool boundsMeasured_ = false;
};

}  // namespace Ruskel
