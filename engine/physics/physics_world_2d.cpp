/*
 * Keeps the process-wide pointer to the current world and forwards stepping, gravity and counts to
 * impl_. A constructed world takes the pointer for itself, the default one included.
 */
#include "engine/physics/physics_world_2d.h"

#include "engine/physics/world_impl.h"

namespace Engine {
namespace {

PhysicsWorld2D* current = nullptr;

std::unique_ptr<PhysicsWorld2D>& DefaultWorld() {
    static std::unique_ptr<PhysicsWorld2D> world;
    return world;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Vec2 gravity) : impl_(std::make_unique<PhysicsDetail::WorldImpl>(*this, gravity)) {
    current = this;
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components forget their bodies while the Box2D world that owns those bodies still exists.
    impl_->DetachAll();
    if (current == this) current = nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
    if (!current) {
        auto& fallback = DefaultWorld();
        if (!fallback) fallback = std::make_unique<PhysicsWorld2D>();
        // The constructor sets the pointer only the first time; this line covers a default world
        // that already exists after SetCurrent(nullptr) or the destruction of another world.
        current = fallback.get();
    }
    return *current;
}

bool PhysicsWorld2D::HasCurrent() { return current != nullptr; }

void PhysicsWorld2D::SetCurrent(PhysicsWorld2D* world) { current = world; }

void PhysicsWorld2D::Step(float dt) { impl_->Step(dt); }

bool PhysicsWorld2D::IsStepping() const { return impl_->Stepping(); }

Vec2 PhysicsWorld2D::Gravity() const { return PhysicsDetail::FromB2(impl_->World().GetGravity()); }

void PhysicsWorld2D::SetGravity(Vec2 gravity) { impl_->World().SetGravity(PhysicsDetail::ToB2(gravity)); }

int PhysicsWorld2D::BodyCount() const { return impl_->BodyCount(); }

}  // namespace Engine
