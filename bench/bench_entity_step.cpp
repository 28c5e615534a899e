// The gameplay world's fixed step, headless, for a world of 200 entities in a walled box:
//   BM_EntityFixedStep          DefaultEntityManager::ProcessUpdate(kFixedStep) of the whole world: the
//                               physics step, then the update activity running every entity's Updater
//                               (one update callback and the Scheduler's tick with one repeating timer).
//                               In the same loop a bare b2World holding the same bodies is stepped and
//                               timed apart; "box2d_us" is its step, "outside_box2d" = 1 - box2d / step,
//                               the share of the fixed step spent outside Box2D's own step.
//   BM_BareBox2DStep            b2World::Step alone on the same bodies (same shapes, velocities, materials).
//   BM_PhysicsWorldStep         PhysicsWorld2D::Step of the entity world alone (no activities): splits the
//                               outside share into the physics layer and the entity/timer work.
//   BM_EntityFixedStepNoBodies  the fixed step of 200 entities without bodies: updaters and timers only.
//
// Half of the entities carry a dynamic Rigidbody2D with a circle or box collider, moving without friction
// and with full restitution, so they keep bouncing off the walls and each other; the other half are plain
// entities standing on a grid.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_impl.h"  // the Box2D world, for its contact count
#include "engine/tasks/clock.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/update_activity.h"
#include "game/world/entity/updater.h"

namespace {

using Engine::Vec2;
using Ruskel::DefaultEntityManager;

constexpr float kStep = DefaultEntityManager::kFixedStep;
constexpr int kEntityCount = 200;
constexpr int kBodyCount = 100;  // entities with a rigidbody; the rest have none
constexpr float kHalfArena = 10;  // inner half size of the walled box
constexpr float kWallThickness = 1;
constexpr float kFriction = 0;
constexpr float kRestitution = 1;
constexpr int kWarmUpSteps = 120;  // two seconds: contacts reach their steady count
// Box2D's iteration counts as the engine's physics world uses them.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct WallDesc {
    Vec2 position;
    Vec2 size;
};
struct BodyDesc {
    Vec2 position;
    Vec2 velocity;
    bool circle;
    float extent;  // circle radius or box side
};
struct Layout {
    std::vector<WallDesc> walls;
    std::vector<BodyDesc> bodies;
};

Layout MakeLayout() {
    Layout layout;
    const float outer = kHalfArena + kWallThickness / 2;
    const float length = 2 * (kHalfArena + kWallThickness);
    layout.walls.push_back({{0, outer}, {length, kWallThickness}});
    layout.walls.push_back({{0, -outer}, {length, kWallThickness}});
    layout.walls.push_back({{outer, 0}, {kWallThickness, length}});
    layout.walls.push_back({{-outer, 0}, {kWallThickness, length}});
    // Bodies start on a 10 x 10 grid (no overlaps), each with its own direction and speed.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> angle(0, 2 * Engine::Pi);
    std::uniform_real_distribution<float> speed(3, 6);
    for (int i = 0; i < kBodyCount; ++i) {
        const Vec2 position{-9 + 2.0f * static_cast<float>(i % 10), -9 + 2.0f * static_cast<float>(i / 10)};
        const float a = angle(random);
        const bool circle = i % 2 == 0;
        layout.bodies.push_back({position, Vec2{std::cos(a), std::sin(a)} * speed(random), circle, circle ? 0.4f : 0.8f});
    }
    return layout;
}

// The entity of the benchmark: its update callback reads its transform and sums a little arithmetic, its
// repeating timer counts how often it fired.
class BenchEntity : public Ruskel::EntityClass<BenchEntity> {
public:
    float travelled = 0;
    long pulses = 0;
};

// A headless runtime, a physics world and a level view with its entity manager and the update activity.
class EntityWorld {
public:
    EntityWorld(const Layout& layout, bool withBodies)
        : runtime_(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock_, 0.1f, 60})),
          physics_(std::make_unique<Engine::PhysicsWorld2D>()),
          view_(Engine::Object::Create("View")),
          manager_(std::make_unique<DefaultEntityManager>(view_->GetTransform())) {
        manager_->SetPhysicsWorld(physics_.get());
        manager_->AddActivity(std::make_shared<Ruskel::UpdateActivity>(*manager_));
        if (withBodies) {
            for (const WallDesc& w : layout.walls) {
                Engine::Object* wall = Engine::Object::Create("Wall", view_);
                wall->GetTransform().SetLocalPosition({w.position.x, w.position.y, 0});
                auto& box = wall->AddComponent<Engine::BoxCollider2D>(w.size);
                box.SetFriction(kFriction);
                box.SetRestitution(kRestitution);
            }
        }
        for (int i = 0; i < kEntityCount; ++i) {
            Engine::Object* object = Engine::Object::Create("Entity", view_);
            const bool body = withBodies && i < static_cast<int>(layout.bodies.size());
            const Vec2 position = body ? layout.bodies[static_cast<std::size_t>(i)].position
                                       : Vec2{-9.5f + static_cast<float>(i % 20), -9.5f + static_cast<float>(i / 20)};
            object->GetTransform().SetLocalPosition({position.x, position.y, 0});
            auto& entity = object->AddComponent<BenchEntity>();
            BenchEntity* self = &entity;
            Engine::Transform* transform = &object->GetTransform();
            object->AddComponent<Ruskel::Updater>().OnUpdate([self, transform](float delta) {
                const Engine::Vec3 p = transform->Position();
                self->travelled += delta * std::sqrt(p.x * p.x + p.y * p.y);
            });
            object->AddComponent<Ruskel::Scheduler>().Schedule(
                "pulse", 0.1f + 0.01f * static_cast<float>(i % 10), [self] { ++self->pulses; });
            if (body) {
                const BodyDesc& d = layout.bodies[static_cast<std::size_t>(i)];
                auto& rigidbody = object->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Dynamic);
                Engine::Collider2D* collider = nullptr;
                if (d.circle)
                    collider = &object->AddComponent<Engine::CircleCollider2D>(d.extent);
                else
                    collider = &object->AddComponent<Engine::BoxCollider2D>(Vec2{d.extent, d.extent});
                collider->SetFriction(kFriction);
                collider->SetRestitution(kRestitution);
                rigidbody.SetVelocity(d.velocity);
            }
            manager_->AddEntity(entity);
            entities_.push_back(&entity);
        }
    }
    ~EntityWorld() {
        // Objects first (their bodies leave the world), then the lists that pointed at them, then the world.
        runtime_.reset();
        manager_.reset();
        physics_.reset();
    }
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    DefaultEntityManager& Manager() { return *manager_; }
    Engine::PhysicsWorld2D& Physics() { return *physics_; }
    b2World& Box2D() { return physics_->Impl().World(); }

    long Pulses() const {
        long total = 0;
        for (const BenchEntity* e : entities_) total += e->pulses;
        return total;
    }
    std::size_t EntityCount() const { return manager_->Entities().size(); }

private:
    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::PhysicsWorld2D> physics_;
    Engine::Object* view_;
    std::unique_ptr<DefaultEntityManager> manager_;
    std::vector<BenchEntity*> entities_;
};

// The same walls and bodies built straight with Box2D, set up as the engine sets up its world and bodies
// (no gravity, no sleeping, density 1).
std::unique_ptr<b2World> MakeBareWorld(const Layout& layout) {
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(false);
    auto addFixture = [](b2Body* body, const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = kFriction;
        fixture.restitution = kRestitution;
        body->CreateFixture(&fixture);
    };
    for (const WallDesc& w : layout.walls) {
        b2BodyDef def;
        def.position.Set(w.position.x, w.position.y);
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(w.size.x / 2, w.size.y / 2);
        addFixture(body, shape);
    }
    for (const BodyDesc& d : layout.bodies) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(d.position.x, d.position.y);
        def.allowSleep = false;
        b2Body* body = world->CreateBody(&def);
        if (d.circle) {
            b2CircleShape shape;
            shape.m_radius = d.extent;
            addFixture(body, shape);
        } else {
            b2PolygonShape shape;
            shape.SetAsBox(d.extent / 2, d.extent / 2);
            addFixture(body, shape);
        }
        body->SetLinearVelocity({d.velocity.x, d.velocity.y});
    }
    return world;
}

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_EntityFixedStep(benchmark::State& state) {
    const Layout layout = MakeLayout();
    EntityWorld world(layout, true);
    std::unique_ptr<b2World> bare = MakeBareWorld(layout);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.Manager().ProcessUpdate(kStep);
        bare->Step(kStep, kVelocityIterations, kPositionIterations);
    }
    const long pulsesBefore = world.Pulses();
    using Clock = std::chrono::steady_clock;
    Clock::duration stepTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        world.Manager().ProcessUpdate(kStep);
        const auto t1 = Clock::now();
        bare->Step(kStep, kVelocityIterations, kPositionIterations);
        const auto t2 = Clock::now();
        stepTime += t1 - t0;
        bareTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double stepUs = Microseconds(stepTime) / iterations;
    const double bareUs = Microseconds(bareTime) / iterations;
    state.counters["step_us"] = stepUs;
    state.counters["box2d_us"] = bareUs;
    state.counters["outside_box2d"] = stepUs > 0 ? 1 - bareUs / stepUs : 0;
    state.counters["entities"] = static_cast<double>(world.EntityCount());
    state.counters["bodies"] = static_cast<double>(world.Physics().BodyCount());
    state.counters["contacts"] = static_cast<double>(world.Box2D().GetContactCount());
    state.counters["box2d_contacts"] = static_cast<double>(bare->GetContactCount());
    state.counters["fires_per_step"] = static_cast<double>(world.Pulses() - pulsesBefore) / iterations;
}
BENCHMARK(BM_EntityFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
    std::unique_ptr<b2World> bare = MakeBareWorld(MakeLayout());
    for (int i = 0; i < kWarmUpSteps; ++i) bare->Step(kStep, kVelocityIterations, kPositionIterations);
    for (auto _ : state) bare->Step(kStep, kVelocityIterations, kPositionIterations);
    state.counters["bodies"] = static_cast<double>(bare->GetBodyCount());
    state.counters["contacts"] = static_cast<double>(bare->GetContactCount());
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorldStep(benchmark::State& state) {
    EntityWorld world(MakeLayout(), true);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Manager().ProcessUpdate(kStep);
    for (auto _ : state) world.Physics().Step(kStep);
    state.counters["bodies"] = static_cast<double>(world.Physics().BodyCount());
    state.counters["contacts"] = static_cast<double>(world.Box2D().GetContactCount());
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

void BM_EntityFixedStepNoBodies(benchmark::State& state) {
    EntityWorld world(MakeLayout(), false);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Manager().ProcessUpdate(kStep);
    const long pulsesBefore = world.Pulses();
    for (auto _ : state) world.Manager().ProcessUpdate(kStep);
    state.counters["entities"] = static_cast<double>(world.EntityCount());
    state.counters["bodies"] = static_cast<double>(world.Physics().BodyCount());
    state.counters["fires_per_step"] =
        static_cast<double>(world.Pulses() - pulsesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EntityFixedStepNoBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
