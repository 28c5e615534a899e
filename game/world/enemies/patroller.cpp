#include "game/world/enemies/patroller.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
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
    const Engine::Vec2 size = collider_->Bounds().Size();
    const float half = (IsVertical(direction_) ? size.y : size.x) * 0.5f;
    const float step = speed_ * delta;
    const int count = collider_->Raycast(v, hits_, step + half, CollisionMask());
    const Engine::Vec2 position = body_->Position();
    if (count == 0) {
        body_->MovePosition(position + v * step);
        return;
    }
    body_->MovePosition(position + v * (hits_[0].distance - half));
    ChangeDirection(turningDuration_);
}

}  // namespace Ruskel
