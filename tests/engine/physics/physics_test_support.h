#pragma once
// Shared helpers for the physics tests: a runtime on a virtual clock with a fresh physics world, body
// builders and a component that records the contact events it receives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tasks/clock.h"

namespace Engine::Testing {

constexpr float kStep = 1.0f / 60.0f;

struct RecordedEvent {
    std::string receiver;  // the receiving object's name
    std::string kind;      // TriggerEnter, TriggerExit, CollisionEnter, CollisionExit
    std::string other;     // the other collider's object name
    Collision2D collision;
};

// Records every event into a shared journal; `onEvent` runs after recording (for handlers that act).
class Recorder : public Component, public ContactReceiver2D {
public:
    explicit Recorder(std::vector<RecordedEvent>& journal) : journal_(&journal) {}
    std::function<void(const RecordedEvent&)> onEvent;

    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other, {}); }
    void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other, {}); }
    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", *c.collider, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", *c.collider, c); }

private:
    void Add(const char* kind, Collider2D& other, const Collision2D& c) {
        journal_->push_back({GetObject().Name(), kind, other.GetObject().Name(), c});
        if (onEvent) onEvent(journal_->back());
    }
    std::vector<RecordedEvent>* journal_;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Physics2D::ResetSettings();
        runtime = std::make_unique<Runtime>(RuntimeOptions{true, &clock, 0.1f, 60});
        world = std::make_unique<PhysicsWorld2D>();
    }
    ~PhysicsTest() override {
        runtime.reset();  // objects go first, while their world still stands
        world.reset();
        Physics2D::ResetSettings();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(kStep);
    }

    // An object at `position` with a Rigidbody2D of `type` (fixed rotation, so tests read clean poses).
    Object* Body(const std::string& name, Vec2 position, RigidbodyType2D type, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->GetTransform().SetPosition({position.x, position.y, 0});
        auto& body = o->AddComponent<Rigidbody2D>(type);
        body.SetFixedRotation(true);
        return o;
    }
    // An object without a body (its colliders get a static body of their own).
    Object* Static(const std::string& name, Vec2 position, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->GetTransform().SetPosition({position.x, position.y, 0});
        return o;
    }
    static BoxCollider2D& Box(Object* o, Vec2 size = {1, 1}, bool trigger = false) {
        auto& c = o->AddComponent<BoxCollider2D>(size);
        c.SetTrigger(trigger);
        return c;
    }
    static CircleCollider2D& Circle(Object* o, float radius, bool trigger = false) {
        auto& c = o->AddComponent<CircleCollider2D>(radius);
        c.SetTrigger(trigger);
        c.SetFriction(0);
        return c;
    }
    Recorder& Record(Object* o) { return o->AddComponent<Recorder>(events); }

    // "receiver:Kind:other" for each recorded event, then forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.receiver + ":" + e.kind + ":" + e.other);
        events.clear();
        return out;
    }

    std::vector<RecordedEvent> events;
    VirtualClock clock;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<PhysicsWorld2D> world;
};

}  // namespace Engine::Testing
