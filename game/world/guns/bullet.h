#pragma once
// Bullet: a shot of a gun. It flies straight along its local up axis (scaled by its local scale) at
// ProjectileSpeed, one kinematic move per fixed step, until it touches something:
//   - the character: the hit effect, the bullet leaves the level, then the hit rollback;
//   - its own gun, or an open blink gate: nothing, it flies on;
//   - anything else its layer meets: the hit effect and the bullet leaves the level.
// A bullet that leaves the level's bounds by more than kBoundsMargin leaves the level too (it would fly
// for ever otherwise).
//
// The hit effect is a BulletHitEffect where the bullet's front met the obstacle during the last step
// (a line cast along that path, with the layers the bullet's layer collides with), or at the bullet
// itself when the cast finds nothing; it faces back along the path.
//
// Template: a dynamic Rigidbody2D (Box2D senses no static body from a kinematic one) with a trigger
// CircleCollider2D, and an Updater. Keep ProjectileSpeed x step below the thinnest thing it must hit.
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/bounds_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"

namespace Engine {
class Rigidbody2D;
}

namespace Ruskel {

class Gun;

class Bullet : public EntityClass<Bullet>, public Engine::ContactReceiver2D {
public:
    // How far past the level's bounds a bullet may fly.
    static constexpr float kBoundsMargin = 4.0f;
    // The size of the line-cast buffer shared by all bullets.
    static constexpr int kHitBufferSize = 10;

    Bullet() = default;
    Bullet(const Bullet& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    Gun* SourceGun() const { return sourceGun_.Get(); }
    void SetSourceGun(Gun* gun);

    // The box (margin not included) outside which the bullet is removed; none: it is never removed so.
    void SetLevelBounds(std::optional<Engine::Bounds2D> bounds) { levelBounds_ = bounds; }
    const std::optional<Engine::Bounds2D>& GetLevelBounds() const { return levelBounds_; }

    float ColliderRadius() const { return colliderRadius_; }
    int CollisionMask() const { return collisionMask_; }
    Engine::Vec2 LastMovement() const { return lastMovement_; }
    Engine::Rigidbody2D* Body() const { return body_; }

    // The character case of a contact: the hit; false when the other body is not the character.
    bool HandleCharacter(Engine::Collider2D& other);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void OnBegin();
    void OnUpdate(float delta);
    void CreateHitEffect();

    Engine::Rigidbody2D* body_ = nullptr;
    Engine::Ref<Gun> sourceGun_;
    std::optional<Engine::Bounds2D> levelBounds_;
    float colliderRadius_ = 0.0f;
    int collisionMask_ = -1;
    Engine::Vec2 lastMovement_{};
};

}  // namespace Ruskel
