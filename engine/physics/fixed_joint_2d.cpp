/*
 * Welds the rigidbody on this object to a connected one and remembers the rider's pose relative to
 * the carrier. OnEnable and SetConnectedBody create the joint, and disabling, destroying or
 * reconnecting removes it through DestroyJoint. For a carrier that is not dynamic, PlaceRider puts
 * the rider back at the remembered pose.
 */
#include "engine/physics/fixed_joint_2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_impl.h"

namespace Engine {

FixedJoint2D::FixedJoint2D(Rigidbody2D* connectedBody) : connected_(connectedBody) {}

FixedJoint2D::~FixedJoint2D() { DestroyJoint(); }

void FixedJoint2D::SetConnectedBody(Rigidbody2D* body) {
    // Comes before the new body is stored, because DestroyJoint still passes the old connected_ to
    // SuppressPair.
    DestroyJoint();
    connected_ = body;
    if (active_) CreateJoint();
}

void FixedJoint2D::OnEnable() {
    active_ = true;
    CreateJoint();
}

void FixedJoint2D::OnDisable() {
    active_ = false;
    DestroyJoint();
}

void FixedJoint2D::OnDestroy() { DestroyJoint(); }

void FixedJoint2D::CreateJoint() {
    if (joint_) return;
    Rigidbody2D* carrier = GetComponent<Rigidbody2D>();
    Rigidbody2D* rider = connected_.Get();
    if (!carrier) {
        Log::Warning("FixedJoint2D on '" + GetObject().Name() + "': no Rigidbody2D on its object");
        return;
    }
    if (!rider || rider == carrier) return;
    PhysicsDetail::BodyLink* a = carrier->EnsureBody();
    PhysicsDetail::BodyLink* b = rider->EnsureBody();
    if (!a || !b) return;
    if (a->world != b->world) {
        Log::Error("FixedJoint2D on '" + GetObject().Name() + "': the bodies live in different worlds");
        return;
    }
    PhysicsDetail::WorldImpl& impl = a->world->Impl();
    // Both bodies must take over their transforms first: the weld and the offsets below freeze
    // whatever relative pose they have now.
    impl.SyncFromTransform(*a);
    impl.SyncFromTransform(*b);

    float carrierRotation = carrier->Rotation();
    // Turned back into the carrier's frame: with the carrier at (2, 0) turned 90 degrees and the
    // rider at (2, 1), the offset (0, 1) becomes (1, 0). PlaceRider turns it forward again.
    riderOffset_ = Rotate(rider->Position() - carrier->Position(), -carrierRotation);
    riderRotation_ = rider->Rotation() - carrierRotation;

    b2WeldJointDef def;
    def.Initialize(a->body, b->body, a->body->GetPosition());
    def.collideConnected = false;
    // Zero stiffness makes Box2D solve the weld's angle as rigid, not as a spring.
    def.stiffness = 0;
    def.damping = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = impl.World().CreateJoint(&def);
    world_ = a->world;
    carrier_ = carrier;
    impl.AddJoint(*this);
}

// Reached from OnDisable, OnDestroy and the destructor, so it must bear repeated calls; the
// cleared pointers make later ones return early.
void FixedJoint2D::DestroyJoint() {
    if (!joint_ || !world_) {
        joint_ = nullptr;
        world_ = nullptr;
        return;
    }
    PhysicsDetail::WorldImpl& impl = world_->Impl();
    // Read now, since the joint is freed before SuppressPair needs its bodies.
    b2Body* a = joint_->GetBodyA();
    b2Body* b = joint_->GetBodyB();
    impl.RemoveJoint(*this);
    impl.World().DestroyJoint(joint_);
    joint_ = nullptr;
    world_ = nullptr;
    impl.SuppressPair(a, b, connected_);
}

void FixedJoint2D::PlaceRider() {
    if (!joint_) return;
    Rigidbody2D* carrier = carrier_.Get();
    Rigidbody2D* rider = connected_.Get();
    // A dynamic carrier is left to the solver, which moves both bodies through the weld.
    if (!carrier || !rider || carrier->BodyType() == RigidbodyType2D::Dynamic) return;
    PhysicsDetail::BodyLink* a = carrier->link_.get();
    PhysicsDetail::BodyLink* b = rider->link_.get();
    if (!a || !b || !a->body || !PhysicsDetail::WorldImpl::Enabled(*b)) return;
    PhysicsDetail::WorldImpl& impl = world_->Impl();
    Vec2 carrierPosition;
    float carrierRotation;
    impl.PoseOf(*a, carrierPosition, carrierRotation);
    Vec2 position = carrierPosition + Rotate(riderOffset_, carrierRotation);
    float rotation = carrierRotation + riderRotation_;
    Vec2 riderPosition;
    float riderRotation;
    impl.PoseOf(*b, riderPosition, riderRotation);
    // An exact comparison: a rider already in place is not teleported, while the smallest drift is
    // corrected.
    if (riderPosition == position && riderRotation == rotation) return;
    impl.Teleport(*b, position, rotation);
}

}  // namespace Engine
