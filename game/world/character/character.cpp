/*
 * Moves the character by setting its physics body's velocity and turns the contact that ends a
 * dash into a snapped resting pose. Dash checks the rule, drops any weld and launches the body;
 * OnCollisionEnter2D then snaps it to the world grid, or snaps it to a sticky entity and welds it
 * there. Connect and Disconnect are a pair that share the joint, the carrier and the motion
 * effects, and the begin, end, dash and release paths all go through Disconnect. Awake must have
 * run first, since it finds the parts and hooks OnBegin and OnEnd to the updater.
 */
#include "game/world/character/character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "framework/audio/audio_manager.h"
#include "game/world/character/character_carrier.h"
#include "game/world/character/character_template.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {

namespace {

std::vector<Character*>& Registry() {
    // Never destroyed, so that a character outliving the statics still finds it.
    static auto* instances = new std::vector<Character*>();
    return *instances;
}

}  // namespace

Character::Character()
    : landingEffect_(&EntityClassInfo::Of<CharacterLandingEffect>()),
      shieldBrokenEffect_(&EntityClassInfo::Of<CharacterShieldBrokenEffect>()) {
    Registry().push_back(this);
}

// Only template data is copied. The part pointers, weld and shield state keep their defaults, so a
// clone never refers to the original's body or joint; its own Awake finds its parts.
Character::Character(const Character& other)
    : EntityClass(other),
      Engine::ContactReceiver2D(other),
      iconSprites_(other.iconSprites_),
      landingEffect_(other.landingEffect_),
      shieldBrokenEffect_(other.shieldBrokenEffect_) {
    Registry().push_back(this);
}

// std::erase keeps the order of the remaining entries, which the oldest-first promise of Instances
// relies on.
Character::~Character() { std::erase(Registry(), this); }

const std::vector<Character*>& Character::Instances() { return Registry(); }

DashRefusal Character::CheckDash(bool isStopped, float rotation, bool isBlocked, MoveDirection direction) {
    if (!isStopped) return DashRefusal::Moving;
    const float gridAngle = Snapping::NearestRightAngle(rotation);
    // The tolerance absorbs rounding in the body's rotation: 90.0005 is 0.0005 off and passes,
    // while 90.01 is refused.
    if (std::fabs(gridAngle - rotation) > kAngleTolerance) return DashRefusal::OffGrid;
    // Only the faced direction is refused; turning aside or back is allowed. The grid angle is
    // used, so a tiny rotation error can't change the direction compared.
    if (isBlocked && MoveDirectionUtils::FromAngle(gridAngle) == direction) return DashRefusal::Blocked;
    return DashRefusal::None;
}

void Character::Awake() {
    Engine::Object& object = GetObject();
    body_ = object.GetComponent<Engine::Rigidbody2D>();
    collider_ = object.GetComponent<Engine::Collider2D>();
    updater_ = &object.GetOrAddComponent<Updater>();
    scheduler_ = &object.GetOrAddComponent<Scheduler>();
    if (Engine::Object* render = object.FindChild("Render")) {
        renderLayer_ = &render->GetTransform();
        bodyRenderer_ = render->GetComponent<Engine::SpriteRenderer>();
    }
    if (Engine::Object* trail = object.FindChild("Trail")) trail_ = trail->GetComponent<Engine::TrailRenderer>();
    if (Engine::Object* ghost = object.FindChild("Ghost")) ghost_ = ghost->GetComponent<Engine::ParticleSystem>();
    shieldObject_ = object.FindChild("Shield");
    if (ghost_ && !ghost_->IsEmitting()) ghost_->Play();
    // A clone already holds copied sprites, but its renderers were unknown until now.
    ShowIcon();
    updater_->OnBegin([this] { OnBegin(); }).OnEnd([this] { OnEnd(); });
}

void Character::OnBegin() {
    isShieldEnabled_ = false;
    SetShieldVisible(false);
    isBlocked_ = false;
    // Must come before ShowMotionEffects only in effect, not in need: Disconnect shows the effects
    // itself when a weld existed, and does nothing otherwise, hence the explicit call at the end.
    Disconnect();
    Stop();
    ShowMotionEffects();
}

void Character::OnEnd() {
    // A character that leaves the level while welded lets go of its carrier: the joint would otherwise
    // outlive it and weld the next character the pool hands out.
    Disconnect();
    // Has to follow Disconnect, which shows the effects again when it releases a weld.
    HideMotionEffects();
}

void Character::PlaySound(Audio id) { services_.PlaySound(id); }

bool Character::IsStopped() const {
    if (!body_) return true;
    const Engine::Vec2 v = body_->Velocity();
    // Comparing squares avoids a square root; the limit of 0.001 corresponds to a speed of about
    // 0.032 units per second.
    return v.x * v.x + v.y * v.y < kStoppedSpeedSquared;
}

bool Character::Dash(MoveDirection direction, float speed) {
    if (!body_) return false;
    if (CheckDash(IsStopped(), body_->Rotation(), isBlocked_, direction) != DashRefusal::None) return false;
    // Runs only after the check, so a refused dash keeps its weld, and before the rotation is set,
    // so the joint no longer holds the body. isBlocked_ is left as it is: after the first contact,
    // a dash in the direction still faced is refused until OnBegin clears the flag.
    Disconnect();
    ClearMotionEffects();
    if (collider_) collider_->SetEnabled(false);
    body_->SetRotation(ComputeAngle(direction));
    if (collider_) collider_->SetEnabled(true);
    body_->SetVelocity(ComputeVelocity(direction, speed));
    SetRenderAngle(kDashRenderAngle);
    PlaySound(Audio::Dash);
    return true;
}

void Character::Stop() {
    if (body_) body_->SetVelocity({0, 0});
    SetRenderAngle(kRestRenderAngle);
}

MoveDirection Character::GetDirection() const {
    return MoveDirectionUtils::FromAngle(body_ ? body_->Rotation() : GetTransform().RotationZ());
}

void Character::SetIconIndex(int index) {
    if (index == iconIndex_) return;
    iconIndex_ = index;
    ShowIcon();
}

void Character::SetIconSprites(std::vector<Engine::Sprite> sprites) {
    iconSprites_ = std::move(sprites);
    ShowIcon();
}

void Character::ShowIcon() {
    Engine::Sprite sprite;
    // An index outside the list leaves the sprite empty, and all three renderers get it. With
    // seven icons, 0 to 6 show a picture; -1 and 7 show none.
    if (iconIndex_ >= 0 && static_cast<std::size_t>(iconIndex_) < iconSprites_.size()) sprite = iconSprites_[iconIndex_];
    if (bodyRenderer_) bodyRenderer_->SetSprite(sprite);
    if (trail_) trail_->SetTexture(sprite);
    if (ghost_) ghost_->SetSprite(sprite);
}

float Character::RenderAngle() const { return renderLayer_ ? renderLayer_->LocalRotationZ() : 0.0f; }

void Character::SetRenderAngle(float degrees) {
    if (renderLayer_) renderLayer_->SetLocalRotationZ(degrees);
}

void Character::ShowMotionEffects() {
    if (trail_) trail_->GetObject().SetActive(true);
    if (ghost_) ghost_->GetObject().SetActive(true);
}

void Character::HideMotionEffects() {
    ClearMotionEffects();
    if (trail_) trail_->GetObject().SetActive(false);
    if (ghost_) ghost_->GetObject().SetActive(false);
}

void Character::ClearMotionEffects() {
    if (trail_) trail_->Clear();
    if (ghost_) ghost_->Clear();
}

void Character::SetShieldVisible(bool visible) {
    if (shieldObject_) shieldObject_->SetActive(visible);
}

void Character::EnableShield() {
    if (isShieldEnabled_) return;
    // The duration is read once, here; a later change of the boosted value doesn't alter a running
    // shield.
    const float duration = static_cast<float>(services_.BoostedValue(Booster::ShieldTime));
    isShieldEnabled_ = true;
    SetShieldVisible(true);
    scheduler_->ScheduleOnce(kShieldKey, duration, [this] { EndShield(Audio::ProtectEnd); });
}

void Character::DisableShield() {
    if (!isShieldEnabled_) return;
    // The timer is cancelled first, or it could fire later and end a shield that was enabled in
    // the meantime.
    scheduler_->Unschedule(kShieldKey);
    EndShield(Audio::ProtectBreak);
}

void Character::EndShield(Audio sound) {
    isShieldEnabled_ = false;
    SetShieldVisible(false);
    if (shieldBrokenEffect_) CreateEffect(*shieldBrokenEffect_, -0.1f);
    PlaySound(sound);
}

bool Character::IsConnected() const { return isConnected_; }

void Character::Connect(Entity& entity) {
    // Releasing first keeps the character to one joint and one carrier at a time. It also shows
    // the motion effects, so hiding them comes afterwards.
    Disconnect();
    if (!body_) return;
    HideMotionEffects();
    // The joint lives on the entity's object, not on the character, and can disappear with it;
    // joint_ is therefore a Ref that is checked before use.
    joint_ = &entity.GetObject().AddComponent<Engine::FixedJoint2D>(body_);
    isConnected_ = true;
    if (auto* link = entity.GetObject().GetComponent<ICharacterCarrierLink>()) {
        if (ICharacterCarrier* carrier = link->Carrier()) {
            carrier_ = carrier;
            // The carrier interface has no lifetime of its own to watch, so the cast looks for the
            // component behind it. A carrier that isn't a component is assumed alive and must
            // outlast the weld.
            auto* component = dynamic_cast<Engine::Component*>(carrier);
            carrierIsComponent_ = component != nullptr;
            carrierLiveness_ = component;
            // Called last, when the weld is fully recorded, so a carrier that reacts by calling
            // Disconnect finds complete state.
            carrier->AttachCharacter();
        }
    }
}

void Character::Disconnect() {
    if (!isConnected_) return;
    // Cleared first, so a nested call from DetachCharacter returns at once. The flag, not the
    // joint, decides whether there is work: if the joint went with its entity, the carrier and
    // effects are still dealt with.
    isConnected_ = false;
    ShowMotionEffects();
    // Disabling removes the weld at once; the component itself goes at the end of the frame.
    if (Engine::FixedJoint2D* joint = joint_.Get()) {
        joint->SetEnabled(false);
        Engine::Object::Destroy(joint);
    }
    joint_.Reset();
    if (carrier_) {
        // A carrier that is a component of a destroyed object is not told.
        if (!carrierIsComponent_ || carrierLiveness_.Get()) carrier_->DetachCharacter();
        carrier_ = nullptr;
        carrierLiveness_.Reset();
    }
}

bool Character::ReleaseIfBlockedAt(Engine::Vec2 next) {
    Engine::FixedJoint2D* joint = joint_.Get();
    if (!isConnected_ || !body_ || !joint) return false;
    const Engine::Rigidbody2D* carrier = joint->GetComponent<Engine::Rigidbody2D>();
    const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(collider_);
    const float radius = circle ? circle->Radius() : CharacterTemplate::kBodyRadius;
    std::array<Engine::Collider2D*, 8> found{};
    const int count = Engine::Physics2D::OverlapCircle(next, radius, found, 1 << PhysicsLayers::Solid);
    const bool blocked = std::any_of(found.begin(), found.begin() + count, [&](const Engine::Collider2D* c) {
        // Triggers don't block, and neither do colliders of the carrier's body or the character's
        // own, which can overlap the target position as a matter of course.
        return !c->IsTrigger() && c->AttachedRigidbody() != carrier && c->AttachedRigidbody() != body_;
    });
    if (!blocked) return false;
    // The weld goes before the snap, so that the body is free when its position and rotation are
    // set.
    Disconnect();
    Stop();
    SnapToWorld();
    return true;
}

void Character::BeginTeleporting() {
    PlaySound(Audio::Teleport);
    HideMotionEffects();
}

void Character::EndTeleporting() { ShowMotionEffects(); }

void Character::SnapToWorld() {
    if (!body_) return;
    const Snapping::Pose snapped = Snapping::SnapToWorld({body_->Position(), body_->Rotation()});
    body_->SetPosition(snapped.position);
    body_->SetRotation(snapped.rotation);
}

void Character::SnapToEntity(const Snapping::Pose& target, Engine::Vec2 contactPoint, Engine::Vec2 contactNormal) {
    if (!body_) return;
    const Snapping::EntitySnap snap = Snapping::SnapToEntity(target, contactPoint, contactNormal);
    Engine::Log::Debug(Snapping::DescribeContact(contactPoint, contactNormal, snap));
    Engine::Log::Debug(snap.edge ? "Collide with edge." : "Collide with corner.");
    body_->SetPosition(snap.pose.position);
    body_->SetRotation(snap.pose.rotation);
}

Entity* Character::CreateEffect(const EntityClassInfo& effectClass, float deltaZ) {
    IEntityManager* manager = EntityManager();
    IPoolManager* pools = manager ? manager->PoolManager() : nullptr;
    if (!pools) return nullptr;
    Entity* effect = pools->Create(effectClass);
    if (!effect) return nullptr;
    Engine::Transform& own = GetTransform();
    Engine::Transform& transform = effect->GetTransform();
    // The effect joins the character's parent before the local values are copied; the same numbers
    // under the same parent give the same place. It enters the level only once it is in position.
    effect->GetObject().SetParent(GetObject().Parent(), false);
    transform.SetLocalEulerAngles(own.LocalEulerAngles());
    const Engine::Vec3 position = own.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, position.z + deltaZ});
    manager->AddEntity(*effect);
    return effect;
}

void Character::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!IsAlive()) return;
    isBlocked_ = true;
    // Created before any snap below, so the effect takes the pose the character had on contact.
    if (landingEffect_) CreateEffect(*landingEffect_, 0.1f);
    if (Entity* other = PhysicsUtils::GetEntity<Entity>(collision.collider)) {
        const auto* sticky = other->GetObject().GetComponent<IStickySurface>();
        if (sticky && sticky->IsSticky()) {
            Snapping::Pose target{other->GetTransform().Position().XY(), other->GetTransform().RotationZ()};
            // The pose of the struck rigidbody takes precedence; the entity's transform serves for
            // a collider without one.
            if (collision.rigidbody) target = {collision.rigidbody->Position(), collision.rigidbody->Rotation()};
            // Snapping comes before Connect, so the weld is made at the snapped pose rather than
            // at the raw contact pose.
            SnapToEntity(target, collision.point, collision.normal);
            Connect(*other);
        } else {
            SnapToWorld();
        }
    }
    SetRenderAngle(kRestRenderAngle);
}

}  // namespace Ruskel
