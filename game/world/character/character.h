#pragma once
// Character: the entity the player moves.
//
// A dynamic body (a circle slightly under half a cell, fixed rotation, no friction, no restitution) that
// dashes in one of four directions at a given speed until a solid body stops it, then snaps to the level's
// one-unit grid or, on a sticky entity, to that entity's own grid, and rides that entity on a fixed joint.
// The body's rotation is the direction it faces (the way it last dashed). It carries a timed shield, shows
// the current skin's icon, leaves a trail and a ghost while it moves, and plays the dash, shield and
// teleport sounds.
//
// Its object carries a Rigidbody2D, a Collider2D, an Updater, a Scheduler and this component; the
// pictures sit on child objects found by name when the object is created: "Render" (the render layer,
// whose local z rotation is the rendering angle: 0 while dashing, 90 at rest, and whose SpriteRenderer
// shows the icon), "Trail" (a TrailRenderer), "Ghost" (a ParticleSystem) and "Shield" (shown while the
// shield is on). CharacterTemplate builds such an object.
//
// The audio, booster and skin services are resolved from the service registry on first need.
// Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/render/sprite.h"
#include "game/common/audio_ids.h"
#include "game/world/character/snapping.h"
#include "game/world/entity/entity.h"
#include "game/world/world_services.h"
#include "game/common/move_direction.h"

namespace Engine {
class Collider2D;
class FixedJoint2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace Engine

namespace Ruskel {

class ICharacterCarrier;
class Scheduler;
class Updater;

// Why a dash is refused, or that it may go (the order in which Dash tests them).
enum class DashRefusal { None, Moving, OffGrid, Blocked };

class Character : public EntityClass<Character>, public Engine::ContactReceiver2D {
public:
    // Squared speed below which the character counts as stopped.
    static constexpr float kStoppedSpeedSquared = 0.001f;
    // How far (degrees) the body may be off a right angle and still dash.
    static constexpr float kAngleTolerance = 0.001f;
    // The timer key of the shield.
    static constexpr const char* kShieldKey = "shield";
    // Rendering angles at rest and while dashing.
    static constexpr float kRestRenderAngle = 90.0f;
    static constexpr float kDashRenderAngle = 0.0f;

    Character();
    // A template's clone: the icons and the effect kinds are copied, the state starts afresh.
    Character(const Character& other);
    ~Character() override;

    // Every Character that exists (templates, pooled and in play), oldest first: a cast looking for the
    // character tests these bodies before it walks the world.
    static const std::vector<Character*>& Instances();

    // The dash rule on plain values: a moving character, one whose rotation is more than 0.001 degrees off
    // a right angle, and one asked to go the way it faces after a solid contact are refused.
    static DashRefusal CheckDash(bool isStopped, float rotation, bool isBlocked, MoveDirection direction);

    bool IsStopped() const;
    // Starts a dash; false (and nothing changed) when refused.
    bool Dash(MoveDirection direction, float speed);
    // Velocity zero, rendering angle 90.
    void Stop();
    // The direction of the body's rotation.
    MoveDirection GetDirection() const;
    // Set by every solid contact, cleared when the character is added to a level.
    bool IsBlocked() const { return isBlocked_; }

    int IconIndex() const { return iconIndex_; }
    // Shows icon sprite [index] (a different value only); an index without a sprite shows none.
    void SetIconIndex(int index);
    void SetIconSprites(std::vector<Engine::Sprite> sprites);
    const std::vector<Engine::Sprite>& IconSprites() const { return iconSprites_; }

    bool IsShieldEnabled() const { return isShieldEnabled_; }
    // Turns the shield on for the ShieldTime booster's value plus the current skin's bonus to it (seconds
    // of fixed steps); nothing when it is already on (the running timer is kept).
    void EnableShield();
    // Breaks the shield (ProtectBreak sound, shield-broken effect); nothing when it is off.
    void DisableShield();

    // Welds the character to a sticky entity (a fixed joint on the entity's object carrying the
    // character's body) and tells the entity's carrier, if any. Disconnect() undoes it.
    void Connect(Entity& entity);
    void Disconnect();
    bool IsConnected() const;
    // Told by the carrier it is welded to before the carrier moves it to `next`: when its body would
    // overlap a solid body there (a wall, a closed door; not the carrier itself), the character lets go,
    // stops and snaps to the cell where it is, the last free one. Answers whether it let go.
    bool ReleaseIfBlockedAt(Engine::Vec2 next);

    // The teleporter's hooks: Teleport sound and motion effects hidden; motion effects shown again.
    void BeginTeleporting();
    void EndTeleporting();

    // The two snaps, applied to the body.
    void SnapToWorld();
    void SnapToEntity(const Snapping::Pose& target, Engine::Vec2 contactPoint, Engine::Vec2 contactNormal);

    // An effect entity of `effectClass` from the pool manager, turned and placed like the character (local
    // values) with deltaZ added to z, under the character's parent, added to the level. nullptr when the
    // character is in no level or the pool makes none.
    Entity* CreateEffect(const EntityClassInfo& effectClass, float deltaZ);
    template <class T>
    T* CreateEffect(float deltaZ) {
        return dynamic_cast<T*>(CreateEffect(EntityClassInfo::Of<T>(), deltaZ));
    }

    // The effect kinds the character leaves: on landing (+0.1 z; CharacterLandingEffect unless set) and
    // when the shield ends (-0.1 z; CharacterShieldBrokenEffect unless set). nullptr: no effect. Template
    // data, copied to clones.
    void SetLandingEffect(const EntityClassInfo* effectClass) { landingEffect_ = effectClass; }
    void SetShieldBrokenEffect(const EntityClassInfo* effectClass) { shieldBrokenEffect_ = effectClass; }

    // The render layer's local z rotation.
    float RenderAngle() const;

    Engine::Rigidbody2D* Body() const { return body_; }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Awake() override;

private:
    void PlaySound(Audio id);
    void SetRenderAngle(float degrees);
    void ShowIcon();
    void ShowMotionEffects();
    void HideMotionEffects();
    void ClearMotionEffects();
    void SetShieldVisible(bool visible);
    void EndShield(Audio sound);
    void OnBegin();
    void OnEnd();

    // Template data.
    std::vector<Engine::Sprite> iconSprites_;
    const EntityClassInfo* landingEffect_;
    const EntityClassInfo* shieldBrokenEffect_;

    // Parts found when the object is created.
    Engine::Rigidbody2D* body_ = nullptr;
    Engine::Collider2D* collider_ = nullptr;
    Updater* updater_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    Engine::Transform* renderLayer_ = nullptr;
    Engine::SpriteRenderer* bodyRenderer_ = nullptr;
    Engine::TrailRenderer* trail_ = nullptr;
    Engine::ParticleSystem* ghost_ = nullptr;
    Engine::Object* shieldObject_ = nullptr;

    WorldServices services_;

    int iconIndex_ = 0;
    bool isBlocked_ = false;
    bool isShieldEnabled_ = false;
    bool isConnected_ = false;
    Engine::Ref<Engine::FixedJoint2D> joint_;
    ICharacterCarrier* carrier_ = nullptr;
    bool carrierIsComponent_ = false;
    Engine::Ref<Engine::Component> carrierLiveness_;
};

}  // namespace Ruskel
