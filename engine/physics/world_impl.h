#pragma once
// Internal to engine/physics: the Box2D side of PhysicsWorld2D, shared by the components.
// Not a public header (it includes Box2D).
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast_hit_2d.h"

namespace Engine {

class Collider2D;
class Component;
class ContactReceiver2D;
class FixedJoint2D;
class PhysicsWorld2D;
class Rigidbody2D;
class Transform;

namespace PhysicsDetail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// One Box2D body and the transform it follows. A static body is looked at before a step only when its
// transform (or a collider's on it) changed since: it listens to the transform.
struct BodyLink final : TransformListener {
    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink();

    void TransformChanged() override;  // defined with WorldImpl

    PhysicsWorld2D* world = nullptr;  // nullptr once the world is gone
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;   // nullptr: a collider's own static body
    std::vector<Collider2D*> colliders;  // attached, in attach order
    std::size_t slot = 0;               // index in WorldImpl::bodies
    std::size_t steppedSlot = 0;        // index in WorldImpl::stepped_ (non-static bodies)
    // In WorldImpl::changed_ at this index (a static body to look at before the next step).
    bool queued = false;
    std::size_t queuedSlot = 0;
    // A disabled static body stays in Box2D's broad phase with its contacts filtered out, so that enabling
    // it again (a level reset) does not re-insert and re-pair every shape: see WorldImpl::Park.
    bool parked = false;
    bool listening = false;  // registered with `transform`

    // The transform's values and the body's values at the last sync, to tell who moved.
    Vec2 syncedPosition{};
    float syncedRotation = 0;
    float syncedZ = 0;  // the transform's world z, kept as is when the pose is written back
    b2Vec2 b2Position{0, 0};
    float b2Angle = 0;
    // The transform's change count when the values above were last read from it; while it stays the
    // same the transform has not moved and the sync before a step has nothing to do. 0: never read.
    std::uint64_t syncedChangeCount = 0;

    // A MovePosition pending for the next step.
    bool moving = false;
    Vec2 moveTarget{};
    b2Vec2 velocityBeforeMove{0, 0};
};

// Collects shapes from Collider2D::ShapeBuilder, mapped into a body's frame (or the world).
struct ShapeSink {
    struct Shape {
        bool circle = false;
        b2CircleShape circleShape;
        b2PolygonShape polygonShape;
        const b2Shape& Get() const {
            return circle ? static_cast<const b2Shape&>(circleShape) : static_cast<const b2Shape&>(polygonShape);
        }
    };
    // Local point -> frame point. Same object as the body: scale only; otherwise through the world.
    bool sameObject = true;
    Vec2 scale{1, 1};
    const Transform* transform = nullptr;
    Vec2 framePosition{};
    float frameRotation = 0;
    std::vector<Shape> shapes;
    bool warned = false;

    Vec2 Map(Vec2 local) const;
};

// A collider pair of one kind (trigger or solid); `low` < `high` are collider ids.
struct PairKey {
    std::uint64_t low, high;
    bool trigger;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        return std::hash<std::uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high) ^ (k.trigger ? 0x51u : 0u);
    }
};
struct PairState {
    int count = 0;         // touching fixture pairs
    int pendingExit = -1;  // index of an undelivered exit in the pending queue
};

struct ContactEvent {
    bool enter = true;
    bool trigger = false;
    bool cancelled = false;
    PairKey key{};
    Ref<Collider2D> a, b;  // fixture A's and B's colliders
    int contactCount = 0;
    Vec2 point{};
    Vec2 normal{};  // Box2D's, from A towards B
};

class WorldImpl final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    WorldImpl(PhysicsWorld2D& owner, Vec2 gravity);
    ~WorldImpl() override;
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    PhysicsWorld2D& Owner() { return owner_; }
    b2World& World() { return world_; }
    const b2World& World() const { return world_; }
    bool Stepping() const { return stepping_; }
    int BodyCount() const { return static_cast<int>(bodies_.size()); }

    // True while the body takes part in the simulation (enabled and not parked).
    static bool Enabled(const BodyLink& link) { return link.body && !link.parked && link.body->IsEnabled(); }
    // True while the collider takes part in contacts and queries.
    static bool Participates(const Collider2D& collider);

    // A static body is looked at again before the next step (its pose or its colliders may have changed).
    void Queue(BodyLink& link);
    // A static body leaves the simulation: its contacts end (exit events after the next step) but its shapes
    // stay where they are in the broad phase. Unpark takes it back; its contacts begin at the next step.
    void Park(BodyLink& link);
    void Unpark(BodyLink& link);
    // The body's type changed: a static body is no longer stepped, another one is.
    void TypeChanged(BodyLink& link);
    // A static body is looked at before a step only when its transform or a collider's changed, so
    // those transforms are listened to; a moving one is read at every step and listens to nothing (a
    // pose written back at every step would otherwise call them all for nothing).
    void ListenWhileStatic(BodyLink& link);
    // Contacts of the collider's shapes are filtered again (it was enabled, disabled or changed layer).
    void RefilterCollider(Collider2D& collider);

    // Creates the Box2D body for `link` at its transform's pose and registers it.
    void CreateBody(BodyLink& link, b2BodyType type, bool enabled, bool fixedRotation, Vec2 velocity);
    // Destroys the body (its touching contacts end with exit events) and unregisters it.
    void DestroyBody(BodyLink& link);
    void AddJoint(FixedJoint2D& joint);
    void RemoveJoint(FixedJoint2D& joint);
    // The rider and carrier may not touch during the next step (a joint between them just went away).
    void SuppressPair(b2Body* a, b2Body* b, Ref<Rigidbody2D> rider);

    // Makes Box2D look for new contacts at the start of the next step, so contacts of something just
    // enabled begin in that step (Box2D alone would wait one more step).
    void RequestNewContacts() { newContacts_ = true; }
    // Contacts between colliders of these layers are filtered again (the collision matrix changed).
    void RefilterLayers(int layerA, int layerB);

    // Teleports the body and writes the transform: position and rotation in degrees, kept exact.
    // Either part may be left out (std::nullopt keeps it).
    void Teleport(BodyLink& link, std::optional<Vec2> position, std::optional<float> degrees);
    // Teleports the body to its transform's pose when the transform moved since the last sync.
    void SyncFromTransform(BodyLink& link);
    // The body's pose in degrees: the synced transform angle while Box2D has not turned it.
    void PoseOf(const BodyLink& link, Vec2& position, float& degrees) const;

    void Step(float dt);

    // Queries. `ignore` is skipped (a collider casting from itself).
    int RayCast(Vec2 origin, Vec2 direction, float distance, int layerMask, const Collider2D* ignore,
                std::span<RaycastHit2D> results);
    RaycastHit2D RayCastNearest(Vec2 origin, Vec2 direction, float distance, int layerMask, const Collider2D* ignore);
    // False only when a ray cast with these arguments cannot hit any shape of `target`'s body: the body is
    // in no world, is disabled, or the ray misses the broad-phase box of each of its shapes (Box2D tests
    // a shape only after its box). True otherwise, whether or not a cast would hit it.
    bool RayMayReach(Vec2 origin, Vec2 direction, float distance, const Rigidbody2D& target) const;
    int OverlapCircle(Vec2 point, float radius, int layerMask, std::span<Collider2D*> results);

    struct RayHit {
        Collider2D* collider;
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };

    static Collider2D* ColliderOf(const b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }

    // Called by ~PhysicsWorld2D before the Box2D world goes: every component lets go of its handles.
    void DetachAll();

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void PreStep(float dt);
    void PreStepBody(BodyLink& link, float dt);
    void AddStepped(BodyLink& link);
    void RemoveStepped(BodyLink& link);
    // Proxies of the dynamic bodies are touched, so Box2D pairs them again with static shapes that were
    // left out of contacts (a static shape only ever touches a dynamic one).
    void TouchDynamic();
    // Every contact of the body (of `only`'s shapes, when given) is filtered again at the next step.
    void RefilterContacts(b2Body& body, const Collider2D* only);
    void PostStep();
    void Dispatch();
    void Deliver(const ContactEvent& event, bool toA);
    // The collider's receivers, looked for again only when a component came or went on its objects.
    static const std::vector<std::pair<Ref<Component>, ContactReceiver2D*>>& Receivers(Collider2D& collider);

    PhysicsWorld2D& owner_;
    b2World world_;
    b2Body* probe_ = nullptr;  // a disabled body used to raise Box2D's "new contacts" flag
    std::vector<BodyLink*> bodies_;
    std::vector<BodyLink*> stepped_;  // the non-static bodies: looked at before and after every step
    std::vector<BodyLink*> changed_;  // static bodies queued for the next step (nullptr: gone since)
    std::vector<BodyLink*> changing_;
    std::vector<b2Fixture*> refilterScratch_;
    std::vector<std::pair<Ref<Component>, ContactReceiver2D*>> delivering_;
    std::vector<FixedJoint2D*> joints_;
    std::unordered_map<PairKey, PairState, PairKeyHash> pairs_;
    std::vector<ContactEvent> pending_;
    std::vector<ContactEvent> dispatching_;
    struct Suppressed {
        b2Body* a;
        b2Body* b;
        Ref<Rigidbody2D> rider;
    };
    std::vector<Suppressed> suppressed_;
    std::vector<RayHit> rayHits_;
    std::vector<Collider2D*> overlapScratch_;
    bool newContacts_ = false;
    bool touchDynamic_ = false;
    bool stepping_ = false;
};

}  // namespace PhysicsDetail
}  // namespace Engine
