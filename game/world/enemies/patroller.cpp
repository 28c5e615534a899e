#include "game/world/enemies/patroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/bounds_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

std::array<Engine::RaycastHit2D, Patroller::kHitBufferSize> Patroller::hits_{};

Patroller::Patroller() : observer_(std::make_unique<Ovra::ObserverManager<PatrollerObserver>>()) {}

Patroller::Patroller(const Patroller& other)
    : Cloneable(other),
      direction_(other.direction_),
      templateDirection_(other.direction_),
      speed_(other.speed_),
      turningDuration_(other.turningDuration_),
      ignoredLayers_(other.ignoredLayers_),
      observer_(std::make_unique<Ovra::ObserverManager<PatrollerObserver>>()) {}

Patroller::~Patroller() = default;

void Patroller::Awake() {
    Engine::Object& object = GetObject();
    body_ = object.GetComponent<Engine::Rigidbody2D>();
    collider_ = object.GetComponent<Engine::Collider2D>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    scheduler_ = &object.GetOrAddComponent<Scheduler>();
    templateDirection_ = direction_;
    updater->OnBegin([this] {
        direction_ = templateDirection_;
        moving_ = true;
    }).OnUpdate([this](float delta) { Step(delta); });
}

int Patroller::CollisionMask() const {
    if (!collider_) return 0;
    return PhysicsUtils::GetCollisionMask(collider_->Layer()) & ~ignoredLayers_;
}

void Patroller::ChangeDirection(float delay) {
    moving_ = false;
    scheduler_->ScheduleOnce(kChangeDirectionKey, delay, [this] {
        moving_ = true;
        ChangeDirectionInstantly();
    });
}

void Patroller::ChangeDirectionInstantly() {
    direction_ = GetOpposite(direction_);
    observer_->DispatchEvent([](const PatrollerObserver& o) {
        if (o.OnDirectionChanged) o.OnDirectionChanged();
    });
}

void Patroller::Step(float delta) {
    if (!collider_ || !body_) return;
    collider_->SetEnabled(true);
    if (!moving_) return;
    const Engine::Vec2 v = ComputeVelocity(direction_, 1.0f);
    const Engine::Bounds2D bounds = collider_->Bounds();
    const Engine::Vec2 size = bounds.Size();
    const float half = (IsVertical(direction_) ? size.y : size.x) * 0.5f;
    const float step = speed_ * delta;
    const Engine::Vec2 position = body_->Position();
    Engine::Vec2 target;
    const auto cast = [&](const Engine::Bounds2D& from) {
        const std::optional<float> distance = CastAhead(from, v, step + half);
        target = distance ? position + v * (*distance - half) : position + v * step;
        return distance.has_value();
    };
    bool blocked = cast(bounds);
    // A rider let go in front of the entity is in its way now.
    if (ReleaseBlockedRiders(target - position)) blocked = cast(collider_->Bounds());
    body_->MovePosition(target);
    if (blocked) ChangeDirection(turningDuration_);
}

std::optional<float> Patroller::CastAhead(const Engine::Bounds2D& bounds, Engine::Vec2 direction,
                                          float distance) const {
    // One ray through the middle of each cell row (or column) of the collider's extent across the way it
    // goes: a single ray from the centre of a block two or more cells wide passes walls beside its middle.
    const Engine::Vec2 across = IsVertical(direction_) ? Engine::Vec2{1, 0} : Engine::Vec2{0, 1};
    const float extent = IsVertical(direction_) ? bounds.Size().x : bounds.Size().y;
    const int rays = std::max(1, static_cast<int>(std::lround(extent)));
    const int mask = CollisionMask();
    std::optional<float> nearest;
    for (int i = 0; i < rays; ++i) {
        const float offset = static_cast<float>(i) - static_cast<float>(rays - 1) / 2;
        const int count = Engine::Physics2D::Raycast(bounds.Center() + across * offset, direction, hits_, distance, mask);
        for (int h = 0; h < count; ++h) {
            const Engine::Collider2D* hit = hits_[static_cast<std::size_t>(h)].collider;
            if (hit == collider_ || IsRider(hit)) continue;
            const float d = hits_[static_cast<std::size_t>(h)].distance;
            if (!nearest || d < *nearest) nearest = d;
            break;  // nearest first
        }
    }
    return nearest;
}

bool Patroller::IsRider(const Engine::Collider2D* collider) const {
    const Engine::Rigidbody2D* body = collider ? collider->AttachedRigidbody() : nullptr;
    if (!body) return false;
    for (const Engine::FixedJoint2D* joint : Joints())
        if (!joint->IsDestroyed() && joint->IsConnected() && joint->ConnectedBody() == body) return true;
    return false;
}

const std::vector<Engine::FixedJoint2D*>& Patroller::Joints() const {
    // A component destroyed since keeps its place until it is freed, without a new version: the callers
    // pass over destroyed joints, as GetComponents does.
    const Engine::Object& object = GetObject();
    if (jointsVersion_ != object.ComponentsVersion()) {
        joints_ = object.GetComponents<Engine::FixedJoint2D>();
        jointsVersion_ = object.ComponentsVersion();
    }
    return joints_;
}

bool Patroller::ReleaseBlockedRiders(Engine::Vec2 delta) {
    // The cast covers the patroller's own extent only: a character welded to it is checked on its own.
    if (Joints().empty()) return false;
    bool released = false;
    // A copy: letting a rider go may change the object's components.
    const std::vector<Engine::FixedJoint2D*> joints = Joints();
    for (const Engine::FixedJoint2D* joint : joints) {
        if (joint->IsDestroyed()) continue;
        Engine::Rigidbody2D* rider = joint->IsConnected() ? joint->ConnectedBody() : nullptr;
        if (Character* character = rider ? rider->GetObject().GetComponent<Character>() : nullptr)
            released = character->ReleaseIfBlockedAt(rider->Position() + delta) || released;
    }
    return released;
}

}  // namespace Ruskel
