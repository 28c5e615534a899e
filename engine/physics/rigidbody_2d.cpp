#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/world_impl.h"

namespace Engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable<Rigidbody2D>(other), type_(other.type_), fixedRotation_(other.fixedRotation_), velocity_(other.Velocity()) {}

Rigidbody2D::~Rigidbody2D() { DestroyBody(false); }

PhysicsDetail::BodyLink* Rigidbody2D::EnsureBody() {
    if (link_ && link_->body) return link_.get();
    if (destroying_) return nullptr;
    link_ = std::make_unique<PhysicsDetail::BodyLink>();
    link_->transform = &GetTransform();
    link_->rigidbody = this;
    PhysicsWorld2D::Current().Impl().CreateBody(*link_, ToB2(type_), simulated_, fixedRotation_, velocity_);
    // Colliders below this body that sit on a body of their own (or on a body further up) move here.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) {
        if (c->link_ && c->link_ != link_.get() && c->FindRigidbody() == this) {
            c->Detach();
            c->Attach();
        }
    }
    return link_.get();
}

void Rigidbody2D::DestroyBody(bool reattachColliders) {
    if (!link_) return;
    std::vector<Collider2D*> colliders = link_->colliders;
    for (Collider2D* c : colliders) {
        c->DestroyFixtures();
        c->link_ = nullptr;
    }
    link_->colliders.clear();
    if (link_->world && link_->body) link_->world->Impl().DestroyBody(*link_);
    link_.reset();
    if (!reattachColliders) return;
    // Colliders that live on go to the next body up, or to bodies of their own.
    for (Collider2D* c : colliders)
        if (!c->IsDestroyed() && c->simulated_) c->Attach();
}

void Rigidbody2D::OnEnable() {
    simulated_ = true;
    PhysicsDetail::BodyLink* link = EnsureBody();
    if (!link) return;
    PhysicsDetail::WorldImpl& impl = link->world->Impl();
    if (link->parked) impl.Unpark(*link);
    impl.SyncFromTransform(*link);
    if (!link->body->IsEnabled()) {
        link->body->SetEnabled(true);
        link->body->SetLinearVelocity(PhysicsDetail::ToB2(velocity_));
    }
    // A static body is looked at before the next step only when queued: its colliders may have moved
    // while it was out of the simulation.
    if (type_ == RigidbodyType2D::Static) impl.Queue(*link);
    impl.RequestNewContacts();
}

void Rigidbody2D::OnDisable() {
    simulated_ = false;
    if (!link_ || !link_->body) return;
    velocity_ = PhysicsDetail::FromB2(link_->body->GetLinearVelocity());
    link_->moving = false;
    if (type_ == RigidbodyType2D::Static && link_->body->IsEnabled()) {
        // Its shapes stay in the broad phase, out of every contact (exit events after the next step): a
        // static body enabled again where it was needs no new proxies and no new pairs for each shape.
        link_->world->Impl().Park(*link_);
        return;
    }
    link_->body->SetEnabled(false);  // its touching contacts end now (exit events after the next step)
}

void Rigidbody2D::OnDestroy() {
    destroying_ = true;
    DestroyBody(true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!link_ || !link_->body) return;
    PhysicsDetail::WorldImpl& impl = link_->world->Impl();
    if (link_->parked) {
        // Only a static body stays in the broad phase while disabled.
        impl.Unpark(*link_);
        link_->body->SetEnabled(false);
    }
    // Box2D drops the body's contacts; looking for contacts at the start of the next step lets those that
    // survive the switch begin again in that step, where they cancel against their end.
    link_->body->SetType(ToB2(type));
    impl.TypeChanged(*link_);
    impl.RequestNewContacts();
}

Vec2 Rigidbody2D::Position() const { return GetTransform().Position().XY(); }

void Rigidbody2D::SetPosition(Vec2 position) {
    if (link_ && link_->body) {
        link_->moving = false;
        link_->world->Impl().Teleport(*link_, position, std::nullopt);
        return;
    }
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
}

float Rigidbody2D::Rotation() const { return GetTransform().RotationZ(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (link_ && link_->body) {
        link_->world->Impl().Teleport(*link_, std::nullopt, degrees);
        return;
    }
    GetTransform().SetRotationZ(degrees);
}

Vec2 Rigidbody2D::Velocity() const {
    if (link_ && PhysicsDetail::WorldImpl::Enabled(*link_)) return PhysicsDetail::FromB2(link_->body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = velocity;
    if (link_ && link_->body) link_->body->SetLinearVelocity(PhysicsDetail::ToB2(velocity));
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (link_ && PhysicsDetail::WorldImpl::Enabled(*link_)) {
        link_->moving = true;
        link_->moveTarget = target;
        if (type_ == RigidbodyType2D::Static) link_->world->Impl().Queue(*link_);
        return;
    }
    SetPosition(target);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (link_ && link_->body) link_->body->SetFixedRotation(fixed);
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    if (!link_) return {};
    return link_->colliders;
}

int Rigidbody2D::GetAttachedColliders(std::span<Collider2D*> results) const {
    if (!link_) return 0;
    std::size_t n = std::min(results.size(), link_->colliders.size());
    std::copy_n(link_->colliders.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool Rigidbody2D::IsSimulated() const { return simulated_ && link_ && PhysicsDetail::WorldImpl::Enabled(*link_); }

PhysicsWorld2D* Rigidbody2D::World() const { return link_ ? link_->world : nullptr; }

}  // namespace Engine
