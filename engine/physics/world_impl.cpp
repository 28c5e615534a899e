/*
 * Runs one Box2D world for the components: transforms are read into bodies, the world steps, poses
 * are written back, and contact callbacks become events handed out afterwards. A BodyLink
 * remembers the transform values last read and the Box2D pose they produced, which shows which
 * side has changed since. Dynamic and kinematic bodies sit in stepped_ and are visited in each
 * step, static ones only after being queued in changed_. Callbacks count contacts per collider
 * pair in pairs_ and record into pending_, which Dispatch empties at the end of Step. Queries
 * apply the same participation test as the contact filter.
 */
#include "engine/physics/world_impl.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/util/scope_exit.h"

namespace Engine::PhysicsDetail {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// An unlimited cast is cast this far; hits are then measured again on a short ray.
constexpr float kUnlimitedLength = 100000.0f;
// On casts longer than this MakeHit measures a hit a second time; up to this length Box2D's own
// fraction is used as it is.
constexpr float kRefineAbove = 64.0f;
// How much a shape's broad-phase box is widened before a ray is tested against it: far more than the
// rounding of a shape's own ray test on an unlimited cast (its end lies kUnlimitedLength away).
constexpr float kRayBoxMargin = b2_aabbExtension;

// Multiplied in double, so the result is rounded to float once, at the end.
float DegToRad(float degrees) { return static_cast<float>(static_cast<double>(degrees) * (std::numbers::pi / 180.0)); }
float RadToDeg(float radians) { return static_cast<float>(static_cast<double>(radians) * (180.0 / std::numbers::pi)); }

bool IsRoot(const Transform& t) { return t.Parent() == nullptr; }

}  // namespace

// The transform keeps a reference to this link while it listens, so the link has to sign off
// before its memory goes. DestroyBody and DetachAll clear `listening` when they have done so
// already.
BodyLink::~BodyLink() {
    if (listening && transform) transform->RemoveListener(*this);
}

// Other body types need no queueing, as every step compares them with their transforms. Queue
// ignores repeats, so many changes between two steps make one entry.
void BodyLink::TransformChanged() {
    if (world && body && body->GetType() == b2_staticBody) world->Impl().Queue(*this);
}

// Brings a collider-local point into the body's frame. With sameObject set the scale is enough,
// because the body itself carries position and rotation. Otherwise the point goes through world
// space: world (3, 2) with an unrotated frame at (1, 2) becomes (2, 0).
Vec2 ShapeSink::Map(Vec2 local) const {
    if (sameObject) return Engine::Scale(local, scale);
    Vec3 world = transform->TransformPoint(Vec3(local));
    return Rotate(world.XY() - framePosition, -frameRotation);
}

WorldImpl::WorldImpl(PhysicsWorld2D& owner, Vec2 gravity) : owner_(owner), world_(ToB2(gravity)) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    b2BodyDef def;
    def.type = b2_staticBody;
    // Disabled, so the fixture that Step briefly creates on this body gets no broad-phase proxy
    // and can touch nothing.
    def.enabled = false;
    probe_ = world_.CreateBody(&def);
}

WorldImpl::~WorldImpl() { DetachAll(); }

// Clears the component side only; the Box2D bodies and joints go with world_. The listeners are
// taken off first so that nothing is recorded or erased during the teardown. When a world dies
// this runs twice, from the destructors of PhysicsWorld2D and WorldImpl, and the second run finds
// the lists empty.
void WorldImpl::DetachAll() {
    world_.SetContactListener(nullptr);
    world_.SetDestructionListener(nullptr);
    std::vector<BodyLink*> bodies = bodies_;
    for (BodyLink* link : bodies) {
        if (link->listening) link->transform->RemoveListener(*link);
        link->listening = false;
        link->queued = false;
        link->parked = false;
        for (Collider2D* c : link->colliders) {
            c->fixtures_.clear();
            c->link_ = nullptr;
        }
        link->colliders.clear();
        link->body = nullptr;
        link->world = nullptr;
        link->moving = false;
    }
    bodies_.clear();
    stepped_.clear();
    changed_.clear();
    for (FixedJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    joints_.clear();
    suppressed_.clear();
    pending_.clear();
    pairs_.clear();
}

// ---- bodies ------------------------------------------------------------------------------------------

void WorldImpl::CreateBody(BodyLink& link, b2BodyType type, bool enabled, bool fixedRotation, Vec2 velocity) {
    Vec3 p = link.transform->Position();
    float rotation = link.transform->RotationZ();
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(p.XY());
    def.angle = DegToRad(rotation);
    def.enabled = enabled;
    def.fixedRotation = fixedRotation;
    def.linearVelocity = ToB2(velocity);
    def.allowSleep = false;
    def.awake = true;
    // The link's address is kept here, in bodies_ and in the queues, so a BodyLink must stay at
    // one address for as long as its body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.body = world_.CreateBody(&def);
    link.world = &owner_;
    link.syncedPosition = p.XY();
    link.syncedRotation = rotation;
    link.syncedZ = p.z;
    link.syncedChangeCount = link.transform->ChangeCount();
    // Read back from Box2D rather than taken from the values passed in, since PoseOf, PostStep and
    // the next sync rely on exact comparison with what the body reports.
    link.b2Position = link.body->GetPosition();
    link.b2Angle = link.body->GetAngle();
    link.moving = false;
    link.slot = bodies_.size();
    bodies_.push_back(&link);
    link.queued = false;
    link.parked = false;
    // A static body stays out of stepped_; ListenWhileStatic subscribes to its transform instead,
    // and a change queues it.
    if (type != b2_staticBody) AddStepped(link);
    ListenWhileStatic(link);
    if (enabled) RequestNewContacts();
}

void WorldImpl::AddStepped(BodyLink& link) {
    link.steppedSlot = stepped_.size();
    stepped_.push_back(&link);
}

// Takes constant time by moving the last entry into the gap, so the order of stepped_ is not
// stable: taking B out of A, B, C, D leaves A, D, C. The first check makes the call do nothing for
// a link that is not in the list, such as a static body whose steppedSlot is out of date.
void WorldImpl::RemoveStepped(BodyLink& link) {
    if (link.steppedSlot >= stepped_.size() || stepped_[link.steppedSlot] != &link) return;
    BodyLink* last = stepped_.back();
    stepped_[link.steppedSlot] = last;
    last->steppedSlot = link.steppedSlot;
    stepped_.pop_back();
}

void WorldImpl::Queue(BodyLink& link) {
    if (link.queued) return;
    link.queued = true;
    // Lets DestroyBody find the entry without a search. The index stays right when PreStep swaps
    // changed_ into changing_, because the whole vector changes hands.
    link.queuedSlot = changed_.size();
    changed_.push_back(&link);
}

// Expects the body to have its new type already. Taking the link out first keeps a switch between
// dynamic and kinematic from entering it in stepped_ twice.
void WorldImpl::TypeChanged(BodyLink& link) {
    RemoveStepped(link);
    if (link.body->GetType() != b2_staticBody) {
        AddStepped(link);
    } else {
        // The transform may have moved since the last step, while nobody was listening to it; the
        // queued visit picks that up.
        Queue(link);
    }
    ListenWhileStatic(link);
}

void WorldImpl::ListenWhileStatic(BodyLink& link) {
    const bool listen = link.body && link.body->GetType() == b2_staticBody;
    // The flag keeps the link registered with its transform at most once, however often this is
    // called.
    if (listen != link.listening) {
        if (listen) {
            link.transform->AddListener(link);
        } else {
            link.transform->RemoveListener(link);
        }
        link.listening = listen;
    }
    for (Collider2D* collider : link.colliders) collider->ListenToTransform(listen);
}

// A parked body is still enabled for Box2D and its shapes are still in the broad phase, so the
// contact filter, the ray casts and the circle query each have to ask here before they count a
// collider.
bool WorldImpl::Participates(const Collider2D& collider) {
    return collider.simulated_ && !(collider.link_ && collider.link_->parked);
}

void WorldImpl::Park(BodyLink& link) {
    if (link.parked || !link.body) return;
    link.parked = true;
    link.moving = false;
    // Box2D filters these again in the next step, where the filter turns them down (exit events).
    RefilterContacts(*link.body, nullptr);
}

// While the body was parked the filter refused its pairs, so the dynamic bodies have to look for
// it again. Queueing it makes the next step check its transform and the placement of its
// colliders.
void WorldImpl::Unpark(BodyLink& link) {
    if (!link.parked) return;
    link.parked = false;
    TouchDynamic();
    Queue(link);
}

// To be used after a change to something ShouldCollide reads, such as the layer. Box2D's Refilter
// marks the fixture's contacts for another filter test and touches its proxies, so pairs that are
// now allowed can be found as well.
void WorldImpl::RefilterCollider(Collider2D& collider) {
    BodyLink* link = collider.link_;
    if (!link || !link->body) return;
    if (link->body->GetType() != b2_staticBody) {
        for (b2Fixture* f : collider.fixtures_) f->Refilter();
        return;
    }
    // A static collider may have thousands of shapes (a tile layer): rather than touching each of them, its
    // body's contacts are filtered again and the dynamic bodies, the only ones it can touch, look for it.
    RefilterContacts(*link->body, &collider);
    TouchDynamic();
}

void WorldImpl::RefilterContacts(b2Body& body, const Collider2D* only) {
    // Box2D filters a contact again when one of its fixtures is refiltered: the other side's (a dynamic
    // body's) has few shapes.
    refilterScratch_.clear();
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Fixture* a = edge->contact->GetFixtureA();
        b2Fixture* b = edge->contact->GetFixtureB();
        b2Fixture* mine = a->GetBody() == &body ? a : b;
        // With `only` given, contacts of the body's other colliders are left alone; with nullptr
        // all of them are filtered again.
        if (only && ColliderOf(mine) != only) continue;
        refilterScratch_.push_back(mine == a ? b : a);
    }
    for (b2Fixture* other : refilterScratch_) other->Refilter();
}

// The work is put off until Step, so the dynamic bodies are gone through once however many static
// bodies changed. Without the request for new contacts Box2D would pair the touched proxies at the
// end of its step, and those contacts would begin one step late.
void WorldImpl::TouchDynamic() {
    touchDynamic_ = true;
    RequestNewContacts();
}

void WorldImpl::DestroyBody(BodyLink& link) {
    if (!link.body) return;
    if (link.listening) link.transform->RemoveListener(link);
    link.listening = false;
    // Queued: its place is in the queue, or in the batch the step is working through.
    if (link.queued)
        for (std::vector<BodyLink*>* queue : {&changed_, &changing_})
            if (link.queuedSlot < queue->size() && (*queue)[link.queuedSlot] == &link) (*queue)[link.queuedSlot] = nullptr;
    // The queue entry was set to nullptr rather than erased, so the other links keep valid
    // queuedSlot values and the loop in PreStep keeps its place.
    link.queued = false;
    link.parked = false;
    RemoveStepped(link);
    // Has to happen before the body is freed: Box2D reuses memory, and an entry left behind could
    // hold apart a later body at the same address.
    std::erase_if(suppressed_, [&](const Suppressed& s) { return s.a == link.body || s.b == link.body; });
    world_.DestroyBody(link.body);  // joints say goodbye; touching contacts end (recorded)
    if (link.slot < bodies_.size() && bodies_[link.slot] == &link) {
        BodyLink* last = bodies_.back();
        bodies_[link.slot] = last;
        last->slot = link.slot;
        bodies_.pop_back();
    }
    link.body = nullptr;
    link.world = nullptr;
    link.moving = false;
}

void WorldImpl::AddJoint(FixedJoint2D& joint) { joints_.push_back(&joint); }

void WorldImpl::RemoveJoint(FixedJoint2D& joint) { std::erase(joints_, &joint); }

// `b` must be the rider's body: PostStep compares it with the body the rider has by then and
// releases the pair only if they match. The filter accepts the two bodies in either order.
void WorldImpl::SuppressPair(b2Body* a, b2Body* b, Ref<Rigidbody2D> rider) {
    suppressed_.push_back({a, b, std::move(rider)});
}

// Static bodies are included, so the cost grows with the number of shapes on the two layers.
void WorldImpl::RefilterLayers(int layerA, int layerB) {
    for (BodyLink* link : bodies_)
        for (Collider2D* c : link->colliders)
            if (c->layer_ == layerA || c->layer_ == layerB)
                for (b2Fixture* f : c->fixtures_) f->Refilter();
    RequestNewContacts();
}

void WorldImpl::Teleport(BodyLink& link, std::optional<Vec2> position, std::optional<float> degrees) {
    Transform& t = *link.transform;
    if (position) {
        if (IsRoot(t)) {
            t.SetLocalPosition({position->x, position->y, t.LocalPosition().z});
            // A root takes the value unchanged. Below a parent the world position is computed and
            // may come back rounded, so the other branch stores what the transform answers, which
            // is what the next sync will compare with.
            link.syncedPosition = *position;
        } else {
            t.SetPosition({position->x, position->y, t.Position().z});
            link.syncedPosition = t.Position().XY();
        }
    }
    if (degrees) {
        if (IsRoot(t))
            t.SetLocalRotationZ(*degrees);
        else
            t.SetRotationZ(*degrees);
        link.syncedRotation = t.RotationZ();
    }
    if (!link.body) return;
    // A part the caller did not give keeps its last synced value; if game code changed it
    // meanwhile, the next sync brings it in. syncedChangeCount is not updated here, so that sync
    // reads the transform again and refreshes syncedZ too.
    link.body->SetTransform(ToB2(link.syncedPosition), DegToRad(link.syncedRotation));
    link.b2Position = link.body->GetPosition();
    link.b2Angle = link.body->GetAngle();
}

void WorldImpl::SyncFromTransform(BodyLink& link) {
    if (!link.body) return;
    const Transform& t = *link.transform;
    // Unchanged since the last read: the pose, z included, is what the link holds already.
    if (t.ChangeCount() == link.syncedChangeCount) return;
    link.syncedChangeCount = t.ChangeCount();
    Vec3 world = t.Position();
    Vec2 p = world.XY();
    float rotation = t.RotationZ();
    link.syncedZ = world.z;
    // A change of z alone ends here: z is stored for the write-back, and the body is not moved.
    if (p == link.syncedPosition && rotation == link.syncedRotation) return;
    link.syncedPosition = p;
    link.syncedRotation = rotation;
    link.body->SetTransform(ToB2(p), DegToRad(rotation));
    link.b2Position = link.body->GetPosition();
    link.b2Angle = link.body->GetAngle();
}

// While Box2D still reports the pose made from the synced values, those values are the answer, so
// an angle set as 30 degrees does not pick up rounding from a trip through radians. The link must
// have a body.
void WorldImpl::PoseOf(const BodyLink& link, Vec2& position, float& degrees) const {
    b2Vec2 p = link.body->GetPosition();
    float angle = link.body->GetAngle();
    position = p == link.b2Position ? link.syncedPosition : FromB2(p);
    degrees = angle == link.b2Angle ? link.syncedRotation : RadToDeg(angle);
}

// ---- stepping ----------------------------------------------------------------------------------------

void WorldImpl::Step(float dt) {
    if (stepping_) throw std::logic_error("PhysicsWorld2D::Step: called while the world is stepping");
    // NaN fails the first comparison too, so negative, NaN and infinite steps all become 0. Such a
    // step moves nothing by velocity, but it still syncs transforms, carries out MovePosition as a
    // teleport, and updates and delivers contacts.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    // Comes after the throw, so a refused nested call does not clear the flag of the step already
    // running. It also clears the flag when something below throws.
    ScopeExit guard([this] { stepping_ = false; });
    stepping_ = true;

    PreStep(dt);
    // This flag and newContacts_ are read after PreStep, so requests made while bodies and
    // colliders are being synced are served in the same step.
    if (touchDynamic_) {
        touchDynamic_ = false;
        for (BodyLink* link : stepped_)
            if (Enabled(*link) && link->body->GetType() == b2_dynamicBody)
                for (b2Fixture* f = link->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    if (newContacts_) {
        // Creating a fixture raises Box2D's flag to look for new contacts at the start of the step, so
        // that contacts of colliders enabled or bodies switched since the last step begin in this step.
        b2CircleShape shape;
        shape.m_radius = 0.01f;
        b2FixtureDef def;
        def.shape = &shape;
        probe_->DestroyFixture(probe_->CreateFixture(&def));
        newContacts_ = false;
    }
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    PostStep();
    // Runs last, so handlers see the transforms of the finished step. stepping_ is still set,
    // which is how a handler that calls Step gets the exception.
    Dispatch();
}

void WorldImpl::PreStepBody(BodyLink& link, float dt) {
    if (!Enabled(link)) return;
    // Has to precede the move, whose delta starts at the body's position: a transform moved by
    // game code must reach the body first.
    SyncFromTransform(link);
    if (link.moving) {
        if (dt > 0 && link.body->GetType() == b2_staticBody) {
            link.moving = false;  // Box2D gives a static body no velocity: the move does nothing
        } else if (dt > 0) {
            // PostStep gives this velocity back. For the step itself a body at x = 1 with target x
            // = 1.5 and dt = 0.02 gets 0.5 / 0.02 = 25 units per second.
            link.velocityBeforeMove = link.body->GetLinearVelocity();
            b2Vec2 delta = ToB2(link.moveTarget) - link.body->GetPosition();
            link.body->SetLinearVelocity((1.0f / dt) * delta);
        } else {
            // With dt at 0 no velocity could cover the distance, and the division above would
            // fail, so the body is put on the target directly.
            link.moving = false;
            Teleport(link, link.moveTarget, std::nullopt);
        }
    }
    // Last, and from the end: a collider that moved to another body leaves this one, and a collider's own
    // static body goes with it (the link is gone once its only collider left).
    for (std::size_t c = link.colliders.size(); c-- > 0;) link.colliders[c]->RebuildIfMoved();
}

void WorldImpl::PreStep(float dt) {
    // Static bodies whose transforms changed; those that change meanwhile wait for the next step.
    changing_.swap(changed_);
    for (std::size_t i = 0; i < changing_.size(); ++i) {
        BodyLink* link = changing_[i];
        // DestroyBody empties an entry when its body goes away while this batch is being worked
        // through.
        if (!link) continue;
        // Cleared before the visit, so a change made during it enters the link in changed_ again
        // instead of being ignored as a repeat.
        link->queued = false;
        if (link->body && link->body->GetType() == b2_staticBody) PreStepBody(*link, dt);
    }
    changing_.clear();
    for (std::size_t i = 0; i < stepped_.size(); ++i) PreStepBody(*stepped_[i], dt);
    // A joint destroyed by game code is freed at the end of the frame, but several steps may run before
    // that: it lets go at the next step.
    for (std::size_t j = 0; j < joints_.size();) {
        FixedJoint2D* joint = joints_[j];
        if (joint->IsDestroyed())
            joint->DestroyJoint();  // removes it from joints_
        else
            ++j;
    }
    // Done once all bodies are synced and given their velocities, so a rider is placed from its
    // carrier's pose of this step rather than the previous one.
    for (std::size_t j = 0; j < joints_.size(); ++j) joints_[j]->PlaceRider();
}

void WorldImpl::PostStep() {
    for (BodyLink* link : stepped_) {
        if (!link->moving) continue;
        link->moving = false;
        // Replaces the whole velocity: what collisions added to a dynamic body during the move is
        // dropped along with the move itself.
        link->body->SetLinearVelocity(link->velocityBeforeMove);
        // A kinematic body ignores contacts, so it stands exactly on its target.
        if (link->body->GetType() == b2_kinematicBody)
            link->body->SetTransform(ToB2(link->moveTarget), link->body->GetAngle());
    }
    // Must come before the write-back loop below, so that the riders' transforms receive the pose
    // that belongs to where their carriers ended up.
    for (std::size_t j = 0; j < joints_.size(); ++j) joints_[j]->PlaceRider();

    for (BodyLink* link : stepped_) {
        b2Body* body = link->body;
        if (!body->IsEnabled()) continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        // Compared exactly, without a tolerance. A body that did not move leaves its transform
        // untouched, and the next sync can then stop at the unchanged count.
        bool moved = p != link->b2Position;
        bool turned = angle != link->b2Angle;
        if (!moved && !turned) continue;
        Transform& t = *link->transform;
        bool root = IsRoot(t);
        // A root's local values are its world values, so after writing them back the link holds exactly what
        // the next sync would read (when it held the transform's values before).
        bool current = root && t.ChangeCount() == link->syncedChangeCount;
        if (moved) {
            if (root)
                t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
            else
                t.SetPosition({p.x, p.y, link->syncedZ});  // z as read before the step
        }
        if (turned) {
            float degrees = RadToDeg(angle);
            if (root)
                t.SetLocalRotationZ(degrees);
            else
                t.SetRotationZ(degrees);
            link->syncedRotation = t.RotationZ();
        }
        if (moved) link->syncedPosition = root ? FromB2(p) : t.Position().XY();
        link->b2Position = p;
        link->b2Angle = angle;
        // In the other cases the older count stays and the next sync reads the transform again.
        // That catches a change made by other code since the last sync and, for a child, takes the
        // world pose as its parents give it.
        if (current) link->syncedChangeCount = t.ChangeCount();
    }

    // Pairs held apart for one step after their joint went away may touch again; their proxies are
    // touched so Box2D looks at the pair once more.
    if (!suppressed_.empty()) {
        std::vector<Suppressed> released;
        released.swap(suppressed_);
        for (const Suppressed& s : released) {
            Rigidbody2D* rider = s.rider.Get();
            // A rider that is gone, or has another body by now, has nothing left to release.
            if (!rider || !rider->link_ || rider->link_->body != s.b) continue;
            for (Collider2D* c : rider->link_->colliders)
                for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
}

// ---- contacts ----------------------------------------------------------------------------------------

bool WorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Box2D asks when it finds a new pair and again after Refilter. Refusing a pair that already
    // has a contact destroys that contact, and if it was touching, EndContact is called; this is
    // how parking and layer changes lead to exit events. Box2D's own category bits and groups are
    // not consulted.
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b || !Participates(*a) || !Participates(*b)) return false;
    if (!Physics2D::LayersCollide(a->layer_, b->layer_)) return false;
    if (!suppressed_.empty()) {
        const b2Body* ba = fixtureA->GetBody();
        const b2Body* bb = fixtureB->GetBody();
        for (const Suppressed& s : suppressed_)
            if ((s.a == ba && s.b == bb) || (s.a == bb && s.b == ba)) return false;
    }
    return true;
}

// A collider can have several shapes, so one pair of colliders can have several contacts, and only
// the first of them makes an enter event. A box sliding over two shapes of one collider takes the
// count through 1, 2, 1, 0: one enter and one exit.
void WorldImpl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    // The smaller id goes first, so the same pair gets the same key whichever fixture Box2D names
    // first. The trigger flag is part of the key, so sensor contacts and solid contacts of one
    // pair are counted apart.
    PairKey key = a->id_ < b->id_ ? PairKey{a->id_, b->id_, trigger} : PairKey{b->id_, a->id_, trigger};
    PairState& state = pairs_[key];
    if (state.count++ > 0) return;
    if (state.pendingExit >= 0) {
        // Ended and began again before anyone was told: nothing happened as far as receivers know.
        pending_[static_cast<std::size_t>(state.pendingExit)].cancelled = true;
        state.pendingExit = -1;
        return;
    }
    ContactEvent e;
    e.enter = true;
    e.trigger = trigger;
    e.key = key;
    e.a = a;
    e.b = b;
    // Copied now, as the contact may no longer exist when the event is delivered. Only the first
    // manifold point is passed on, even when Box2D has two.
    if (!trigger && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        e.contactCount = 1;
        e.point = FromB2(manifold.points[0]);
        e.normal = FromB2(manifold.normal);
    }
    pending_.push_back(std::move(e));
}

void WorldImpl::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    PairKey key = a->id_ < b->id_ ? PairKey{a->id_, b->id_, trigger} : PairKey{b->id_, a->id_, trigger};
    auto it = pairs_.find(key);
    // An end without a counted begin is ignored, which keeps the count from falling below zero.
    if (it == pairs_.end() || it->second.count <= 0) return;
    if (--it->second.count > 0) return;
    ContactEvent e;
    e.enter = false;
    e.trigger = trigger;
    e.key = key;
    e.a = a;
    e.b = b;
    // Lets a contact that begins again before delivery cancel this exit. Ends can also be recorded
    // between steps, when a body is destroyed or disabled; they wait in pending_ for the next
    // Dispatch.
    it->second.pendingExit = static_cast<int>(pending_.size());
    pending_.push_back(std::move(e));
}

// Box2D calls this for a joint that goes away with one of its bodies, not for one destroyed
// directly. The owner must drop its pointers here, or it would later use a freed joint.
void WorldImpl::SayGoodbye(b2Joint* joint) {
    auto* owner = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer);
    if (!owner) return;
    owner->joint_ = nullptr;
    owner->world_ = nullptr;
    RemoveJoint(*owner);
}

void WorldImpl::SayGoodbye(b2Fixture* fixture) {
    // Fixtures destroyed together with their body must leave the collider's list, or a later
    // Refilter would reach freed memory.
    if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

void WorldImpl::Dispatch() {
    if (pending_.empty()) return;
    // After the swap pending_ is empty, so whatever the handlers bring about is delivered after
    // the next step and not within this loop.
    dispatching_.swap(pending_);
    // Exits of this batch close their pairs before any handler runs (handlers record into pending_).
    for (const ContactEvent& e : dispatching_)
        if (!e.enter && !e.cancelled) {
            // pendingExit is an index into the list just swapped away. If the pair stayed, a touch
            // in the next step would use that index to cancel an unrelated event, or reach past
            // the end.
            auto it = pairs_.find(e.key);
            if (it != pairs_.end() && it->second.count == 0) pairs_.erase(it);
        }
    for (const ContactEvent& e : dispatching_) {
        if (e.cancelled) continue;
        Deliver(e, true);
        Deliver(e, false);
    }
    dispatching_.clear();
}

// Answers the collider's cached list, rebuilt when the components of its object change, when it
// has a different body object, or when that object's components change. Receivers on the
// collider's own object come before those on the body's object.
const std::vector<std::pair<Ref<Component>, ContactReceiver2D*>>& WorldImpl::Receivers(Collider2D& collider) {
    Object& own = collider.GetObject();
    Rigidbody2D* body = collider.AttachedRigidbody();
    // nullptr when the body sits on the collider's own object, so its receivers are not collected
    // twice.
    const Object* bodyObject = body && &body->GetObject() != &own ? &body->GetObject() : nullptr;
    const std::uint64_t bodyVersion = bodyObject ? bodyObject->ComponentsVersion() : 0;
    if (collider.receiversVersion_ == own.ComponentsVersion() && collider.receiversBody_ == bodyObject &&
        collider.receiversBodyVersion_ == bodyVersion)
        return collider.receivers_;
    auto& out = collider.receivers_;
    out.clear();
    auto collect = [&out](const Object& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* c = object.GetComponentAt(i);
            if (!c || c->IsDestroyed()) continue;
            if (auto* receiver = dynamic_cast<ContactReceiver2D*>(c)) out.emplace_back(Ref<Component>(c), receiver);
        }
    };
    collect(own);
    if (bodyObject) collect(*bodyObject);
    collider.receiversVersion_ = own.ComponentsVersion();
    collider.receiversBody_ = bodyObject;
    collider.receiversBodyVersion_ = bodyVersion;
    return out;
}

void WorldImpl::Deliver(const ContactEvent& e, bool toA) {
    Collider2D* self = toA ? e.a.Get() : e.b.Get();
    Collider2D* other = toA ? e.b.Get() : e.a.Get();
    if (!self || !other) return;
    // A copy: a handler may destroy the collider, or add and remove components.
    delivering_ = Receivers(*self);
    for (auto& [ref, receiver] : delivering_) {
        Component* component = ref.Get();
        // Tested just before each call, because an earlier handler may have changed it. An object
        // that is inactive by then gets no event, exits included.
        if (!component || component->IsDestroyed() || !component->GetObject().ActiveInHierarchy()) continue;
        self = toA ? e.a.Get() : e.b.Get();
        other = toA ? e.b.Get() : e.a.Get();
        if (!self || !other) return;  // an earlier handler destroyed a party
        // Caught per receiver, so one failing handler neither keeps the event from the others nor
        // breaks off the step.
        try {
            if (e.trigger) {
                if (e.enter)
                    receiver->OnTriggerEnter2D(*other);
                else
                    receiver->OnTriggerExit2D(*other);
            } else {
                Collision2D collision;
                collision.collider = other;
                collision.rigidbody = other->AttachedRigidbody();
                collision.otherCollider = self;
                collision.otherRigidbody = self->AttachedRigidbody();
                // An exit leaves contactCount, point and normal at their defaults, as no contact
                // is left to describe.
                if (e.enter) {
                    collision.contactCount = e.contactCount;
                    collision.point = e.point;
                    // Box2D's normal points from A to B; the receiver wants it pointing at itself.
                    collision.normal = toA ? -e.normal : e.normal;
                    receiver->OnCollisionEnter2D(collision);
                } else {
                    receiver->OnCollisionExit2D(collision);
                }
            }
        } catch (const std::exception& ex) {
            Log::Error(std::string("Physics: a contact handler on '") + component->GetObject().Name() +
                       "' failed: " + ex.what());
        } catch (...) {
            Log::Error("Physics: a contact handler on '" + component->GetObject().Name() + "' failed");
        }
    }
}

// ---- queries -----------------------------------------------------------------------------------------

namespace {

// Works in two ways: without a list it keeps the nearest hit, with one it collects a hit for each
// accepted fixture. Box2D is steered by the returned number: -1 passes over the fixture, the hit's
// fraction shortens the ray to that point, and 1 leaves the ray as it is.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(int mask, const Collider2D* ignore, std::vector<WorldImpl::RayHit>* all)
        : mask_(mask), ignore_(ignore), all_(all) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = WorldImpl::ColliderOf(fixture);
        if (!c || c == ignore_ || !WorldImpl::Participates(*c) || !Physics2D::InMask(c->Layer(), mask_)) return -1.0f;
        if (!all_) {
            best = {c, fixture, point, normal, fraction};
            found = true;
            return fraction;  // clip: only nearer hits are reported from now on
        }
        all_->push_back({c, fixture, point, normal, fraction});
        return 1.0f;
    }

    bool found = false;
    WorldImpl::RayHit best{};

private:
    int mask_;
    const Collider2D* ignore_;
    std::vector<WorldImpl::RayHit>* all_;
};

// Box2D measures a hit as a fraction of the whole ray, so far hits of a long cast lose precision; such a
// hit is measured again on a ray just longer than its distance.
RaycastHit2D MakeHit(const WorldImpl::RayHit& h, b2Vec2 p1, b2Vec2 d, float length, bool unlimited) {
    RaycastHit2D hit;
    hit.collider = h.collider;
    float distance = h.fraction * length;
    b2Vec2 point = h.point;
    b2Vec2 normal = h.normal;
    if (length > kRefineAbove) {
        // `d` has to be a unit vector. An unlimited cast hit at fraction 0.0005 gives a distance
        // of 50 and is repeated on a ray of 51; the extra unit keeps the surface within reach if
        // the first distance was rounded low. If the repeat misses, the first measurement stands.
        float shortLength = distance + 1.0f;
        b2RayCastInput input;
        input.p1 = p1;
        input.p2 = p1 + shortLength * d;
        input.maxFraction = 1.0f;
        b2RayCastOutput output;
        if (h.fixture->RayCast(&output, input, 0)) {
            distance = output.fraction * shortLength;
            point = p1 + distance * d;
            normal = output.normal;
        }
    }
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.distance = distance;
    // The callers have turned down lengths of zero or less, so the division is defined.
    hit.fraction = unlimited ? 0.0f : distance / length;
    return hit;
}

}  // namespace

RaycastHit2D WorldImpl::RayCastNearest(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                       const Collider2D* ignore) {
    Vec2 d = Normalized(direction);
    bool unlimited = !std::isfinite(distance);
    float length = unlimited ? kUnlimitedLength : distance;
    // A zero direction or a length of zero or less finds nothing. The test also protects Box2D,
    // which asserts that a ray has some length.
    if (d == Vec2{} || !(length > 0)) return {};
    RayCollector collector(layerMask, ignore, nullptr);
    b2Vec2 p1 = ToB2(origin);
    world_.RayCast(&collector, p1, p1 + length * ToB2(d));
    if (!collector.found) return {};
    return MakeHit(collector.best, p1, ToB2(d), length, unlimited);
}

namespace {

// Whether the segment p1-p2 meets the box (slab test on the segment's parameter).
bool SegmentMeetsBox(b2Vec2 p1, b2Vec2 p2, const b2AABB& box) {
    // Narrows the part of the segment, from 0 at p1 to 1 at p2, that lies between the box's sides
    // on both axes. From (0, 0) to (10, 0) with a box of x 2 to 4 and y -1 to 1, x leaves 0.2 to
    // 0.4; y does not change and 0 is inside, so they meet.
    float enter = 0.0f;
    float leave = 1.0f;
    const b2Vec2 delta = p2 - p1;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = axis == 0 ? p1.x : p1.y;
        const float step = axis == 0 ? delta.x : delta.y;
        const float low = axis == 0 ? box.lowerBound.x : box.lowerBound.y;
        const float high = axis == 0 ? box.upperBound.x : box.upperBound.y;
        // Parallel to this pair of sides: dividing by the step would give infinity or NaN, so the
        // start alone decides.
        if (step == 0.0f) {
            if (start < low || start > high) return false;
            continue;
        }
        float a = (low - start) / step;
        float b = (high - start) / step;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

// A quick test that can spare a caller the real cast. It looks at boxes only: true means the ray
// may hit the target, and layers, parking and shapes in between are not considered.
bool WorldImpl::RayMayReach(Vec2 origin, Vec2 direction, float distance, const Rigidbody2D& target) const {
    const BodyLink* link = target.link_.get();
    // The enabled test matters for the loop below as well: fixtures of a disabled body have no
    // proxies, and GetAABB reads the box from a proxy.
    if (!link || !link->body || link->body->GetWorld() != &world_ || !link->body->IsEnabled()) return false;
    Vec2 d = Normalized(direction);
    bool unlimited = !std::isfinite(distance);
    float length = unlimited ? kUnlimitedLength : distance;
    if (d == Vec2{} || !(length > 0)) return false;
    // The same segment as the cast's.
    const b2Vec2 p1 = ToB2(origin);
    const b2Vec2 p2 = p1 + length * ToB2(d);
    const b2Vec2 margin(kRayBoxMargin, kRayBoxMargin);
    for (const b2Fixture* f = link->body->GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box = f->GetAABB(child);
            box.lowerBound -= margin;
            box.upperBound += margin;
            if (SegmentMeetsBox(p1, p2, box)) return true;
        }
    }
    return false;
}

int WorldImpl::RayCast(Vec2 origin, Vec2 direction, float distance, int layerMask, const Collider2D* ignore,
                       std::span<RaycastHit2D> results) {
    Vec2 d = Normalized(direction);
    bool unlimited = !std::isfinite(distance);
    float length = unlimited ? kUnlimitedLength : distance;
    if (results.empty() || d == Vec2{} || !(length > 0)) return 0;
    if (results.size() == 1) {
        // The nearest hit alone: Box2D shortens the ray at each hit instead of testing every shape along it.
        results[0] = RayCastNearest(origin, direction, distance, layerMask, ignore);
        return results[0].collider ? 1 : 0;
    }
    rayHits_.clear();
    RayCollector collector(layerMask, ignore, &rayHits_);
    b2Vec2 p1 = ToB2(origin);
    world_.RayCast(&collector, p1, p1 + length * ToB2(d));
    // Box2D reports hits in the order of its tree, not by distance. Once sorted, the first hit of
    // a collider is its nearest, and a full buffer drops the farthest: A at 0.1, A at 0.2 and B at
    // 0.3 with room for two give A and B.
    std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHit& x, const RayHit& y) { return x.fraction < y.fraction; });
    std::size_t count = 0;
    for (const RayHit& h : rayHits_) {
        if (count == results.size()) break;
        bool seen = false;
        for (std::size_t k = 0; k < count && !seen; ++k) seen = results[k].collider == h.collider;
        if (seen) continue;  // one hit per collider: its nearest
        results[count++] = MakeHit(h, p1, ToB2(d), length, unlimited);
    }
    return static_cast<int>(count);
}

int WorldImpl::OverlapCircle(Vec2 point, float radius, int layerMask, std::span<Collider2D*> results) {
    if (results.empty()) return 0;
    b2CircleShape circle;
    // A negative radius counts as zero, which makes this a test of the point itself.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf;
    xf.Set(ToB2(point), 0.0f);
    // The box only picks candidates from the broad phase; b2TestOverlap then decides on the real
    // shapes. Results come in the order of the tree, so with a short buffer the ones written are
    // not the nearest.
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = ToB2(point) + b2Vec2(circle.m_radius, circle.m_radius);

    struct Query final : b2QueryCallback {
        const b2CircleShape* circle;
        const b2Transform* xf;
        int mask;
        std::vector<Collider2D*>* found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = WorldImpl::ColliderOf(fixture);
            if (!c || !WorldImpl::Participates(*c) || !Physics2D::InMask(c->Layer(), mask)) return true;
            // Asked before the overlap test, so further shapes of a collider already found cost no
            // geometry work and do not list it twice. Returning true tells Box2D to go on.
            if (std::find(found->begin(), found->end(), c) != found->end()) return true;
            if (b2TestOverlap(circle, 0, fixture->GetShape(), 0, *xf, fixture->GetBody()->GetTransform()))
                found->push_back(c);
            return true;
        }
    } query;
    overlapScratch_.clear();
    query.circle = &circle;
    query.xf = &xf;
    query.mask = layerMask;
    query.found = &overlapScratch_;
    world_.QueryAABB(&query, box);
    std::size_t n = std::min(results.size(), overlapScratch_.size());
    std::copy_n(overlapScratch_.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace Engine::PhysicsDetail
