/*
 * Turns a collider's settings and placement into Box2D fixtures and keeps the two in step. Attach
 * picks the body to sit on, a rigidbody's or a static one of its own, then CreateFixtures records
 * the placement and lets BuildShapes fill a sink through ShapeBuilder, one fixture per accepted
 * shape. RebuildIfMoved later compares that record with the transforms and rebuilds or attaches
 * afresh. Enabling and disabling leave existing fixtures in place and only refilter; Detach
 * removes them. Bounds reads the fixtures, or builds throwaway shapes when there are none.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_impl.h"

namespace Engine {
namespace {

std::uint64_t nextColliderId = 1;

using PhysicsDetail::FromB2;
using PhysicsDetail::ToB2;

// Box2D drops polygon points closer than half its linear slop and needs a real area.
bool UsablePolygon(const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = points[i];
        const b2Vec2& q = points[(i + 1) % count];
        area += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the signed area, so either winding passes: a unit square sums to 2 or -2
    // and gives 1. With Box2D's usual slop of 0.005 the threshold is 0.0001, about a square 0.01
    // on a side.
    return std::abs(area) * 0.5f > 4 * b2_linearSlop * b2_linearSlop;
}

void WarnShape(PhysicsDetail::ShapeSink& sink, const char* what) {
    // The flag lives in the sink, so one build logs at most one warning however many shapes it
    // drops; a rebuild starts with a new sink.
    if (sink.warned) return;
    sink.warned = true;
    Log::Warning(std::string("Collider2D: ") + what + " skipped");
}

// Built from the engine's transform and not from the b2Body, so a move the body has not taken over
// yet already counts. Scale is left out because the shapes have it baked in.
b2Transform PoseTransform(const Transform& t) {
    Vec3 p = t.Position();
    float s, c;
    SinCosDeg(t.RotationZ(), s, c);
    b2Transform xf;
    xf.p = ToB2(p.XY());
    xf.q.s = s;
    xf.q.c = c;
    return xf;
}

}  // namespace

// ---- shape builder -----------------------------------------------------------------------------------

void Collider2D::ShapeBuilder::AddBox(Vec2 center, Vec2 size, float angleDegrees) {
    PhysicsDetail::ShapeSink& sink = sink_;
    Vec2 h = size * 0.5f;
    PhysicsDetail::ShapeSink::Shape shape;
    // Without rotation between box and body the scale only stretches the sides, so half extents
    // are enough. A size of 1 x 1 under scale (-2, 1) gives 1 and 0.5; abs keeps a mirrored object
    // valid.
    if (sink.sameObject && angleDegrees == 0) {
        float hx = std::abs(h.x * sink.scale.x);
        float hy = std::abs(h.y * sink.scale.y);
        // Written as a negated test so that NaN extents are refused too.
        if (!(hx > b2_linearSlop && hy > b2_linearSlop)) return WarnShape(sink, "a box too small to simulate");
        shape.polygonShape.SetAsBox(hx, hy, ToB2(sink.Map(center)), 0.0f);
    } else {
        // A turned box under uneven scale is no longer a rectangle, so each corner is mapped on
        // its own and the result is stored as a general polygon.
        const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        b2Vec2 points[4];
        for (int i = 0; i < 4; ++i) points[i] = ToB2(sink.Map(center + Rotate(corners[i], angleDegrees)));
        if (!UsablePolygon(points, 4)) return WarnShape(sink, "a box too small to simulate");
        shape.polygonShape.Set(points, 4);
    }
    sink.shapes.push_back(shape);
}

void Collider2D::ShapeBuilder::AddCircle(Vec2 center, float radius) {
    PhysicsDetail::ShapeSink& sink = sink_;
    // A Box2D circle cannot become an ellipse, so the larger axis wins: radius 0.5 under scale (2,
    // -3) becomes 1.5.
    float r = radius * std::max(std::abs(sink.scale.x), std::abs(sink.scale.y));
    if (!(r > 0) || !std::isfinite(r)) return WarnShape(sink, "a circle without radius");
    PhysicsDetail::ShapeSink::Shape shape;
    shape.circle = true;
    shape.circleShape.m_p = ToB2(sink.Map(center));
    shape.circleShape.m_radius = r;
    sink.shapes.push_back(shape);
}

void Collider2D::ShapeBuilder::AddPolygon(std::span<const Vec2> points) {
    PhysicsDetail::ShapeSink& sink = sink_;
    // Must come before the mapping loop, which writes into an array of exactly
    // b2_maxPolygonVertices points.
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return WarnShape(sink, "a polygon without 3 to 8 points");
    b2Vec2 mapped[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < points.size(); ++i) mapped[i] = ToB2(sink.Map(points[i]));
    int count = static_cast<int>(points.size());
    // Tested after mapping, since a scale near zero can flatten a polygon that had area in local
    // space.
    if (!UsablePolygon(mapped, count)) return WarnShape(sink, "a polygon without area");
    PhysicsDetail::ShapeSink::Shape shape;
    shape.polygonShape.Set(mapped, count);
    sink.shapes.push_back(shape);
}

// ---- collider ----------------------------------------------------------------------------------------

Collider2D::Collider2D() : id_(nextColliderId++) {}

// Only settings are copied. Link, own body, fixtures and listener flag start at their defaults,
// because those of the source belong to the source and would otherwise be released twice.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      id_(nextColliderId++),
      layer_(other.layer_),
      trigger_(other.trigger_),
      offset_(other.offset_),
      density_(other.density_),
      friction_(other.friction_),
      restitution_(other.restitution_) {}

Collider2D::~Collider2D() {
    Detach();
    // Detach does not end the registration, so it has to end here or the transform would keep a
    // listener that no longer exists.
    if (listening_) GetTransform().RemoveListener(*this);
}

void Collider2D::TransformChanged() {
    // A static body is looked at before a step only when queued: this collider may sit on a child object.
    if (link_ && link_->world && link_->body && link_->body->GetType() == b2_staticBody)
        link_->world->Impl().Queue(*link_);
}

void Collider2D::ListenToTransform(bool listen) {
    // A collider on its body's own object leaves it to the body: the same transform tells the body's link
    // the same changes, and a level of static pickups is spared a second listener on every one of them.
    listen = listen && link_ && link_->transform != &GetTransform();
    // Keeps registration and flag paired: repeated calls with the same answer neither add a second
    // listener nor remove one that was never added.
    if (listen == listening_) return;
    if (listen) {
        GetTransform().AddListener(*this);
    } else {
        GetTransform().RemoveListener(*this);
    }
    listening_ = listen;
}

// Searches from the collider's own object upwards, so the nearest body wins. Bodies being
// destroyed are passed over, which lets a collider find the next one up while its old body goes
// away.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Object* o = &GetObject(); o; o = o->Parent())
        for (Rigidbody2D* body : o->GetComponents<Rigidbody2D>())
            if (!body->destroying_) return body;
    return nullptr;
}

void Collider2D::Attach() {
    if (link_) return;
    ownBody_.reset();
    if (Rigidbody2D* body = FindRigidbody()) {
        link_ = body->EnsureBody();
    } else {
        ownBody_ = std::make_unique<PhysicsDetail::BodyLink>();
        ownBody_->transform = &GetTransform();
        PhysicsWorld2D::Current().Impl().CreateBody(*ownBody_, b2_staticBody, true, false, {});
        link_ = ownBody_.get();
    }
    // EnsureBody may give no link; the collider then stays unattached, and a later OnEnable tries
    // again.
    if (!link_) return;
    link_->colliders.push_back(this);
    ListenToTransform(link_->body && link_->body->GetType() == b2_staticBody);
    CreateFixtures();
}

// The order matters: fixtures go while their body still exists, and the own body is destroyed
// before its link is freed. link_ may point into ownBody_, so it is not used after the reset.
// Calling this twice does no harm.
void Collider2D::Detach() {
    if (link_) {
        DestroyFixtures();
        std::erase(link_->colliders, this);
    }
    if (ownBody_ && ownBody_->world) ownBody_->world->Impl().DestroyBody(*ownBody_);
    ownBody_.reset();
    link_ = nullptr;
    fixtures_.clear();
}

void Collider2D::CreateFixtures() {
    if (!link_ || !link_->body) return;
    // Records the values the shapes are about to be built from; RebuildIfMoved relies on this
    // record matching the fixtures.
    ReadPlacement(builtScale_, builtChain_);
    checkedChangeCount_ = GetTransform().ChangeCount();
    checkedLink_ = link_;
    PhysicsDetail::ShapeSink sink;
    sink.sameObject = link_->transform == &GetTransform();
    sink.scale = builtScale_;
    // Fixture shapes are stored in the body's frame. A collider on another object therefore gives
    // the sink its own transform and the body's position and rotation to map between.
    if (!sink.sameObject) {
        sink.transform = &GetTransform();
        sink.framePosition = link_->transform->Position().XY();
        sink.frameRotation = link_->transform->RotationZ();
    }
    ShapeBuilder builder(sink);
    BuildShapes(builder);
    for (const auto& shape : sink.shapes) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so the sink may go out of scope afterwards.
        def.shape = &shape.Get();
        def.density = density_;
        def.friction = friction_;
        def.restitution = restitution_;
        def.isSensor = trigger_;
        // The fixture holds a plain pointer back to this collider, so fixtures must be destroyed
        // before the collider is.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(link_->body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    // Newest first: Box2D keeps a body's fixtures in a list with the newest at its head and searches it
    // for the one to destroy, so this order finds each at once (the creation order made a collider of
    // n shapes, a tile layer, take n * n / 2 steps).
    if (link_ && link_->body)
        for (auto f = fixtures_.rbegin(); f != fixtures_.rend(); ++f) link_->body->DestroyFixture(*f);  // touching contacts end (recorded)
    fixtures_.clear();
}

void Collider2D::Rebuild() {
    if (!link_ || !link_->body) return;
    DestroyFixtures();
    CreateFixtures();
}

void Collider2D::Refilter() {
    if (link_ && link_->world) link_->world->Impl().RefilterCollider(*this);
    // Only an enabled collider can gain contacts, so a disabled one asks for no search.
    if (simulated_ && link_ && link_->world) link_->world->Impl().RequestNewContacts();
}

// The chain runs from this object up to, but not including, the body's object: empty on the same
// object, two entries for a grandchild.
void Collider2D::ReadPlacement(Vec2& scale, std::vector<ChainPose>& chain) const {
    scale = GetTransform().LossyScale().XY();
    chain.clear();
    if (!link_) return;
    for (const Transform* t = &GetTransform(); t && t != link_->transform; t = t->Parent())
        chain.push_back({t->LocalPosition().XY(), t->LocalRotationZ(), t->LocalScale().XY()});
}

void Collider2D::RebuildIfMoved() {
    if (!link_ || !link_->body) return;
    const std::uint64_t changeCount = GetTransform().ChangeCount();
    if (changeCount == checkedChangeCount_ && link_ == checkedLink_) return;
    // The chain leaves out the body's own object, so a change of that object's scale shows up only
    // in this comparison.
    if (GetTransform().LossyScale().XY() != builtScale_) return Rebuild();
    std::size_t i = 0;
    const Transform* t = &GetTransform();
    for (; t && t != link_->transform; t = t->Parent(), ++i) {
        ChainPose pose{t->LocalPosition().XY(), t->LocalRotationZ(), t->LocalScale().XY()};
        if (i >= builtChain_.size() || !(builtChain_[i] == pose)) break;
    }
    // Both conditions are needed: if the chain had two entries and an object between was removed,
    // the one left could still match the first entry, but i would be 1 and not 2.
    if (t == link_->transform && i == builtChain_.size()) {
        checkedChangeCount_ = changeCount;  // changed to the same values
        checkedLink_ = link_;
        return;
    }
    // A null t means the walk passed the root without meeting the body's object.
    if (FindRigidbody() != link_->rigidbody || (!t && link_->rigidbody)) {
        // Moved to another body (reparented): attach afresh.
        Detach();
        // Works only after Detach has cleared link_, as Attach returns at once while a link is
        // set.
        Attach();
        return;
    }
    Rebuild();
}

void Collider2D::OnEnable() {
    simulated_ = true;
    if (!link_ || !link_->body) {
        // The link has lost its body; it is cleared first or Attach would do nothing.
        link_ = nullptr;
        Attach();
        return;
    }
    // Own static bodies follow a transform moved while disabled before anything touches them.
    if (ownBody_ && link_ == ownBody_.get()) link_->world->Impl().SyncFromTransform(*link_);
    Refilter();
}

// The fixtures stay on the body. The contact filter reads simulated_, so clearing it before
// Refilter is what takes the collider out of play.
void Collider2D::OnDisable() {
    simulated_ = false;
    Refilter();
}

void Collider2D::OnDestroy() { Detach(); }

void Collider2D::ShapeChanged() { Rebuild(); }

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    Rebuild();
}

void Collider2D::SetLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::LayerCount)
        throw std::out_of_range("Collider2D: layer " + std::to_string(layer) + " is outside 0..31");
    if (layer == layer_) return;
    layer_ = layer;
    Refilter();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    // Changing a fixture's density leaves the body's mass as it was until the mass data is
    // computed again.
    if (link_ && link_->body) link_->body->ResetMassData();
}

// Box2D reads the fixtures' friction when it creates a contact, so no rebuild is needed for
// contacts made later.
void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetRestitution(float restitution) {
    restitution_ = restitution;
    for (b2Fixture* f : fixtures_) f->SetRestitution(restitution);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // While attached the link decides, even if a reparenting has not been picked up yet; the
    // hierarchy is searched only without a link.
    if (link_) return link_->rigidbody;
    return FindRigidbody();
}

Vec2 Collider2D::WorldCenter() const { return GetTransform().TransformPoint(Vec3(offset_)).XY(); }

Bounds2D Collider2D::Bounds() const {
    b2AABB box;
    bool any = false;
    auto add = [&](const b2Shape& shape, const b2Transform& xf) {
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, xf, child);
            if (shape.GetType() != b2Shape::e_circle) {
                // Box2D widens polygons and edges by its skin (m_radius); the bounds are the shape as
                // built, so that a patroller stops flush against what it meets.
                const b2Vec2 skin(shape.m_radius, shape.m_radius);
                // A 1 x 1 box at the origin comes back as -0.51 to 0.51 and is brought in to -0.5
                // to 0.5. A circle's m_radius is its real size and stays.
                part.lowerBound += skin;
                part.upperBound -= skin;
            }
            if (any) {
                box.Combine(part);
            } else {
                box = part;
                any = true;
            }
        }
    };
    if (link_ && link_->body && !fixtures_.empty()) {
        // The shapes as built, at the body's transform as it stands now (not Box2D's swept box).
        b2Transform xf = PoseTransform(*link_->transform);
        for (const b2Fixture* f : fixtures_) add(*f->GetShape(), xf);
    } else {
        PhysicsDetail::ShapeSink sink;
        // With no body frame to map into, the shapes come out in world space, which is why the
        // identity transform is used below.
        sink.sameObject = false;
        sink.scale = GetTransform().LossyScale().XY();
        sink.transform = &GetTransform();
        // Marked as already warned, so that asking for bounds logs nothing about skipped shapes.
        sink.warned = true;
        ShapeBuilder builder(sink);
        BuildShapes(builder);
        b2Transform identity;
        identity.SetIdentity();
        for (const auto& shape : sink.shapes) add(shape.Get(), identity);
    }
    // With no usable shape the answer is an empty box at the offset point, not an uninitialised
    // one.
    if (!any) {
        Vec2 c = WorldCenter();
        return {c, c};
    }
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

int Collider2D::Raycast(Vec2 direction, std::span<RaycastHit2D> results, float distance, int layerMask) const {
    PhysicsWorld2D& world = link_ && link_->world ? *link_->world : PhysicsWorld2D::Current();
    return world.Impl().RayCast(WorldCenter(), direction, distance, layerMask, this, results);
}

bool Collider2D::RaycastMayReach(Vec2 direction, const Rigidbody2D& target, float distance) const {
    const PhysicsWorld2D& world = link_ && link_->world ? *link_->world : PhysicsWorld2D::Current();
    return world.Impl().RayMayReach(WorldCenter(), direction, distance, target);
}

}  // namespace Engine
