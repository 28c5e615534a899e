#pragma once
// Shared helpers for the world runtime tests: a headless runtime with its own physics world, a few entity
// classes with a two-level chain, and activities made of lambdas.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/tasks/clock.h"
#include "game/world/entity/activity.h"
#include "game/world/entity/entity.h"

namespace WorldSpineTest {

// Chains: Enemy; Enemy, Balloon; Gun; Bullet; Coin.
class Enemy : public Ruskel::EntityClass<Enemy> {};
class Balloon : public Ruskel::EntityClass<Balloon, Enemy> {};
class Gun : public Ruskel::EntityClass<Gun> {};
class Bullet : public Ruskel::EntityClass<Bullet> {};
class Coin : public Ruskel::EntityClass<Coin> {};

// An activity that runs a callable.
class LambdaActivity final : public Ruskel::IActivity {
public:
    explicit LambdaActivity(std::function<void(float)> body) : body_(std::move(body)) {}
    void ProcessUpdate(float delta) override { body_(delta); }

private:
    std::function<void(float)> body_;
};

inline std::shared_ptr<LambdaActivity> Activity(std::function<void(float)> body) {
    return std::make_shared<LambdaActivity>(std::move(body));
}

class WorldTest : public ::testing::Test {
protected:
    WorldTest()
        : runtime(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 0.1f, 60})),
          physics(std::make_unique<Engine::PhysicsWorld2D>()) {}
    ~WorldTest() override {
        // Objects first (their bodies leave the world), then the world.
        runtime.reset();
        physics.reset();
    }

    // A new root object carrying a T.
    template <class T, class... A>
    T& Make(const std::string& name, A&&... args) {
        Engine::Object* object = Engine::Object::Create(name);
        return object->AddComponent<T>(std::forward<A>(args)...);
    }

    Engine::VirtualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld2D> physics;
};

}  // namespace WorldSpineTest
