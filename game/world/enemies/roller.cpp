/*
 * Runs a roller one fixed step at a time: Step() scans until a character is in sight, then moves
 * the body with Chase() and, when a wall stops it, turns into the opening given by Find() or ends
 * in Shatter(). Sight and obstacle tests go through Cast(), which writes to the static hits_
 * shared by all rollers, so hits_[0] may be read only straight after a Cast() that returned more
 * than 0. OnBegin() resets the run's state, and a trigger contact with a character is the second
 * way to break.
 */
#include "game/world/enemies/roller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/updater.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

namespace {

// The order settles ties in Scan() and Find() alike: a roller moving left with both vertical sides
// open turns up.
constexpr MoveDirection kSearchOrder[] = {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up,
                                          MoveDirection::Down};
constexpr float kAngleTolerance = 0.001f;

// The collider's extent along x from its shape, for a collider whose shapes are not built yet.
float ShapeWidth(const Engine::Collider2D& collider) {
    // The larger axis scale governs a circle: radius 0.5 under a scale of (2, -3) gives 2 x 0.5 x
    // 3 = 3. A box uses its x size alone, and another shape yields 0.
    const Engine::Vec3 scale = collider.GetTransform().LossyScale();
    if (const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(&collider))
        return 2.0f * circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(&collider)) return box->Size().x * std::fabs(scale.x);
    return 0;
}

}  // namespace

std::array<Engine::RaycastHit2D, Roller::kHitBufferSize> Roller::hits_{};
std::vector<const Engine::Rigidbody2D*> Roller::characterBodies_;

Roller::~Roller() = default;

void Roller::Awake() {
    Engine::Object& object = GetObject();
    body_ = object.GetComponent<Engine::Rigidbody2D>();
    collider_ = object.GetComponent<Engine::Collider2D>();
    if (Engine::Object* render = object.FindChild("Render")) renderLayer_ = &render->GetTransform();
    if (collider_) {
        // The bounds can still be empty here, and a size of 0 would bring the roller's centre, not
        // its edge, up to a wall.
        size_ = collider_->Bounds().Size().x;
        if (size_ <= 0) size_ = ShapeWidth(*collider_);
    }
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { OnBegin(); }).OnUpdate([this](float delta) { Step(delta); });
}

// direction_ is not reset because Step() sets it on detection, before Chase() reads it. Without a
// configuration both speeds keep their previous values.
void Roller::OnBegin() {
    detected_ = false;
    blocked_ = false;
    spinPositive_ = true;
    IEntityManager* manager = EntityManager();
    if (const IConfigManager* config = manager ? manager->ConfigManager() : nullptr) {
        speed_ = config->RollerSpeed();
        spinSpeed_ = config->RollerRotatingSpeed();
    }
}

void Roller::PlaySound(Audio id) {
    services_.PlaySound(id);
}

int Roller::Cast(MoveDirection direction, float distance) {
    if (!collider_) return 0;
    return collider_->Raycast(ComputeVelocity(direction, 1.0f), hits_, distance,
                              PhysicsUtils::GetCollisionMask(collider_->Layer()));
}

bool Roller::IsCharacter(const Engine::RaycastHit2D& hit) const {
    return PhysicsUtils::GetEntity<Character>(hit.collider) != nullptr;
}

bool Roller::ScanDirection(MoveDirection direction) {
    return Cast(direction, std::numeric_limits<float>::infinity()) > 0 && IsCharacter(hits_[0]);
}

// The ray test against the gathered bodies only rules directions out; ScanDirection() still
// decides, since a wall may stand in front of the character. The list is refilled on each call
// because its raw pointers are not kept valid between scans.
std::optional<MoveDirection> Roller::Scan() {
    // A hit is the character when the body it is attached to sits on an object with a Character: those
    // bodies are all a scan can find, and a ray that misses them all needs no cast.
    characterBodies_.clear();
    for (const Character* character : Character::Instances()) {
        if (!character->IsAttached()) continue;
        const Engine::Object& object = character->GetObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (const auto* body = dynamic_cast<const Engine::Rigidbody2D*>(object.GetComponentAt(i)))
                characterBodies_.push_back(body);
    }
    for (MoveDirection d : kSearchOrder) {
        const Engine::Vec2 ray = ComputeVelocity(d, 1.0f);
        const bool mayMeet = collider_ && std::ranges::any_of(characterBodies_, [&](const Engine::Rigidbody2D* body) {
                                 return collider_->RaycastMayReach(ray, *body);
                             });
        if (mayMeet && ScanDirection(d)) return d;
    }
    return std::nullopt;
}

// The reach includes half the size because the hit distance is measured from the middle. With size
// 1 and a distance of 0.1 the cast reaches 0.6; a wall at 0.55 allows a move of 0.05 and returns
// true. A character as first hit does not shorten the move, so the roller can run into it.
bool Roller::Chase(float distance) {
    if (!body_) return false;
    const Engine::Vec2 v = ComputeVelocity(direction_, 1.0f);
    const Engine::Vec2 position = body_->Position();
    if (Cast(direction_, distance + size_ / 2) > 0 && !IsCharacter(hits_[0])) {
        body_->MovePosition(position + v * (hits_[0].distance - size_ / 2));
        return true;
    }
    body_->MovePosition(position + v * distance);
    return false;
}

bool Roller::FindDirection(MoveDirection direction) { return Cast(direction, 1.0f) == 0 || IsCharacter(hits_[0]); }

std::optional<MoveDirection> Roller::Find() {
    const MoveDirection opposite = GetOpposite(direction_);
    for (MoveDirection d : kSearchOrder) {
        // Only the two sides across the current course remain, so a roller never reverses.
        if (d == direction_ || d == opposite) continue;
        if (FindDirection(d)) return d;
    }
    return std::nullopt;
}

void Roller::Shatter() {
    PlaySound(Audio::RollerKilled);
    EffectUtils::CreateEffectAt<RollerBreakEffect>(*this);
    Kill();
}

void Roller::Step(float delta) {
    if (blocked_) return;
    if (!detected_) {
        const std::optional<MoveDirection> seen = Scan();
        if (!seen) return;
        PlaySound(Audio::RollerActivated);
        detected_ = true;
        direction_ = *seen;
    }
    // The step that detects a character also starts the chase. After a turn, movement along the
    // new direction begins with the next step.
    if (Chase(speed_ * delta)) {
        const std::optional<MoveDirection> turn = Find();
        if (!turn) {
            blocked_ = true;
            Shatter();
            return;
        }
        // Must be computed before direction_ is overwritten. Going from an angle of 270 to one of
        // 0 gives -270, the same quarter turn as +90, so both count as positive.
        const float change = ComputeAngle(*turn) - ComputeAngle(direction_);
        spinPositive_ = std::fabs(change - 90.0f) < kAngleTolerance || std::fabs(change + 270.0f) < kAngleTolerance;
        direction_ = *turn;
    }
    if (renderLayer_) {
        const float spin = spinSpeed_ * delta;
        renderLayer_->SetLocalRotationZ(renderLayer_->LocalRotationZ() + (spinPositive_ ? spin : -spin));
    }
}

void Roller::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Once the roller is killed, further contacts must not break it or apply a rollback again.
    if (!IsAlive()) return;
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character) return;
    HitRollback hit(*character);
    Shatter();
    hit.Apply();
}

}  // namespace Ruskel
