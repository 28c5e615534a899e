// One physics step of a 300-body level through the engine's physics layer, against bare Box2D stepping
// the same bodies: 60 static boxes (an arena and a grid of pillars), 200 dynamic circles bouncing between
// them, 20 static trigger boxes (pickups, with a receiver) and 20 dynamic sensor circles (bullets).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tasks/clock.h"

namespace {

using namespace Engine;

// Builds one generated level twice, once as engine objects with collider components and once as
// raw Box2D bodies, and times a single world step on each. Both sides call MakeLevel, run 120
// untimed steps of this length (2 simulated seconds) and then enter the measured loop, so set-up
// cost stays out of the result. A change to the shapes, materials or step on one side has to be
// made on the other too, or the two timings stop describing the same work.
constexpr float kStep = 1.0f / 60.0f;

struct BoxDesc {
    Vec2 position;
    Vec2 size;
    bool trigger;
};
struct CircleDesc {
    Vec2 position;
    Vec2 velocity;
    float radius;
    bool sensor;
};
struct Level {
    std::vector<BoxDesc> boxes;
    std::vector<CircleDesc> circles;
};

// The boxes must be complete before the circles are placed, because each candidate point is tested
// against them. The fixed seed gives both benchmarks the same level.
Level MakeLevel() {
    Level level;
    const float half = 20;
    // Each wall is 41 long and centred on its side, so it reaches from -20.5 to 20.5 and the
    // corners are closed.
    level.boxes.push_back({{0, half}, {2 * half + 1, 1}, false});
    level.boxes.push_back({{0, -half}, {2 * half + 1, 1}, false});
    level.boxes.push_back({{half, 0}, {1, 2 * half + 1}, false});
    level.boxes.push_back({{-half, 0}, {1, 2 * half + 1}, false});
    for (int i = 0; i < 56; ++i)  // pillars on a 8 x 7 grid
        level.boxes.push_back({{-14 + 4.0f * static_cast<float>(i % 8), -12 + 4.0f * static_cast<float>(i / 8)}, {1, 1}, false});
    // Offset by 2 from the pillar columns and rows: x runs from -12 to 12, y takes -14, -10 and
    // -6, and the last row holds 6 of the 20.
    for (int i = 0; i < 20; ++i)  // pickups between the pillars
        level.boxes.push_back({{-12 + 4.0f * static_cast<float>(i % 7), -14 + 4.0f * static_cast<float>(i / 7)}, {0.6f, 0.6f}, true});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-19, 19);
    std::uniform_real_distribution<float> angle(0, 2 * Pi);
    // Accepts a point only if a circle of radius 0.3 there stays 0.1 clear of solid boxes (the
    // 0.4) and of other such circles (0.7 between centres). Trigger boxes are skipped, so a circle
    // may start on a pickup.
    auto clear = [&](Vec2 p) {
        for (const BoxDesc& b : level.boxes)
            if (!b.trigger && std::abs(p.x - b.position.x) < b.size.x / 2 + 0.4f &&
                std::abs(p.y - b.position.y) < b.size.y / 2 + 0.4f)
                return false;
        for (const CircleDesc& c : level.circles)
            if (Distance(p, c.position) < 0.7f) return false;
        return true;
    };
    // Rejected points are redrawn until 220 circles stand. The angle is drawn only after
    // acceptance, so moving that draw would change the whole level.
    while (level.circles.size() < 220) {
        Vec2 p{coordinate(random), coordinate(random)};
        if (!clear(p)) continue;
        float a = angle(random);
        // The size is read before the push: indices 0 to 199 become solid circles, 200 to 219
        // sensors.
        bool sensor = level.circles.size() >= 200;
        level.circles.push_back({p, Vec2{std::cos(a), std::sin(a)} * (sensor ? 8.0f : 5.0f), sensor ? 0.15f : 0.3f, sensor});
    }
    return level;
}

// Counts enters and exits alike into a variable it does not own, which must outlive the callbacks.
class Counter : public Component, public ContactReceiver2D {
public:
    explicit Counter(long& count) : count_(&count) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*count_; }
    void OnTriggerExit2D(Collider2D&) override { ++*count_; }

private:
    long* count_;
};

void BM_EngineStep(benchmark::State& state) {
    VirtualClock clock;
    Runtime runtime(RuntimeOptions{true, &clock, 0.1f, 60});
    PhysicsWorld2D world;
    long events = 0;
    Level level = MakeLevel();
    Object* view = Object::Create("View");  // entities live under the level view, as in the game
    for (const BoxDesc& b : level.boxes) {
        Object* o = Object::Create("box", view);
        o->GetTransform().SetLocalPosition({b.position.x, b.position.y, 0});
        auto& box = o->AddComponent<BoxCollider2D>(b.size);
        box.SetTrigger(b.trigger);
        if (b.trigger) o->AddComponent<Counter>(events);
    }
    for (const CircleDesc& c : level.circles) {
        Object* o = Object::Create("circle", view);
        o->GetTransform().SetLocalPosition({c.position.x, c.position.y, 0});
        auto& body = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
        body.SetFixedRotation(true);
        auto& circle = o->AddComponent<CircleCollider2D>(c.radius);
        circle.SetTrigger(c.sensor);
        // Without friction and with full restitution, bounces do not drain the circles' speed, so
        // the load stays steady over a long run.
        circle.SetFriction(0);
        circle.SetRestitution(1);
        body.SetVelocity(c.velocity);
    }
    for (int i = 0; i < 120; ++i) world.Step(kStep);  // settle into steady motion
    for (auto _ : state) world.Step(kStep);
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    // A running total that includes the settling steps, so it grows with the iteration count.
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
    // Declared before the world, which keeps only its address, so it is destroyed after it. Unlike
    // Counter it also counts contacts between solid shapes.
    struct Listener : b2ContactListener {
        long events = 0;
        void BeginContact(b2Contact*) override { ++events; }
        void EndContact(b2Contact*) override { ++events; }
    } listener;
    b2World world({0, 0});
    // A sleeping body drops out of the solver and would make later steps cheaper.
    world.SetAllowSleeping(false);
    world.SetContactListener(&listener);
    Level level = MakeLevel();
    for (const BoxDesc& b : level.boxes) {
        b2BodyDef def;
        def.position.Set(b.position.x, b.position.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half extents: a 41 x 1 wall becomes 20.5 and 0.5.
        shape.SetAsBox(b.size.x / 2, b.size.y / 2);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = b.trigger;
        // Box2D mixes friction as the square root of the product, so against a circle's 0 this
        // still gives 0.
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
    }
    for (const CircleDesc& c : level.circles) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(c.position.x, c.position.y);
        def.fixedRotation = true;
        def.allowSleep = false;
        def.linearVelocity.Set(c.velocity.x, c.velocity.y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = c.radius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 1;
        fixture.isSensor = c.sensor;
        body->CreateFixture(&fixture);
    }
    // 8 velocity and 3 position iterations, the same in the settling and the timed steps.
    for (int i = 0; i < 120; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) world.Step(kStep, 8, 3);
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
    state.counters["events"] = static_cast<double>(listener.events);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
