#pragma once
// Patroller: moves its entity's body back and forth along one axis.
//
// Each fixed step (its Updater's update callback) it casts rays from its collider along Direction(), one
// through the middle of each cell row (or column) of its extent, as long as the step's movement plus half
// the collider's extent along that axis, against the layers its collider's layer collides with (minus
// ObstacleIgnoredLayers()); a character welded to it is no obstacle. Nothing ahead: the body moves on by
// Speed() x step (a kinematic move). Something ahead: the body moves up to it, flush, stops and waits
// TurningDuration() ("change_direction" timer of its Scheduler), then reverses and tells its observers.
// It moves from the moment its entity is added to a level, starting in its template's direction unless
// its owner sets another (a pooled patroller does not keep the direction it had when it left); leaving
// the level drops the wait. The cast does not cover a character welded to the entity (a platform's
// rider): before each move the rider is asked whether the move would put it into a solid body, and lets go
// on its last free cell when it would (Character::ReleaseIfBlockedAt).
//
// Its object carries a Rigidbody2D (kinematic), a Collider2D, an Updater and a Scheduler (both added
// when missing). It drives the monster and the moving platform, which set its speed and turning time.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/raycast_hit_2d.h"
#include "framework/observer_manager.h"
#include "game/world/entity/entity_component.h"
#include "game/common/move_direction.h"

namespace Engine {
struct Bounds2D;
class Collider2D;
class FixedJoint2D;
class Rigidbody2D;
}  // namespace Engine

namespace Ruskel {

class Scheduler;
class Updater;

struct PatrollerObserver {
    std::function<void()> OnDirectionChanged;
};

class Patroller : public Engine::Cloneable<Patroller, EntityComponent> {
public:
    static constexpr const char* kChangeDirectionKey = "change_direction";
    // A cast passes over the patroller itself and the characters it carries before the nearest obstacle,
    // so it asks for a few hits (its casts are short: they reach one step ahead).
    static constexpr std::size_t kHitBufferSize = 8;

    Patroller();
    // A template's clone: the settings are copied; it gets its own observers and state.
    Patroller(const Patroller& other);
    ~Patroller() override;

    MoveDirection Direction() const { return direction_; }
    void SetDirection(MoveDirection direction) { direction_ = direction; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float TurningDuration() const { return turningDuration_; }
    void SetTurningDuration(float seconds) { turningDuration_ = seconds; }
    // Layers that never stop the patroller (bit i for layer i); none by default.
    int ObstacleIgnoredLayers() const { return ignoredLayers_; }
    void SetObstacleIgnoredLayers(int mask) { ignoredLayers_ = mask; }

    Ovra::IObserverManager<PatrollerObserver>& Observer() { return *observer_; }

    bool IsMoving() const { return moving_; }
    // Stops and, after `delay` seconds of fixed steps, moves again in the opposite direction.
    void ChangeDirection(float delay);
    // Reverses at once and dispatches OnDirectionChanged.
    void ChangeDirectionInstantly();

    // One fixed step of `delta` seconds (the update callback).
    void Step(float delta);

    // The layers the patroller's cast sees.
    int CollisionMask() const;

protected:
    void Awake() override;

private:
    // The distance to the nearest obstacle ahead within `distance` (its welded riders are none), from the
    // centre line of the collider's `bounds`; nullopt when the way is free.
    std::optional<float> CastAhead(const Engine::Bounds2D& bounds, Engine::Vec2 direction, float distance) const;
    // The joints on the entity's object (its riders' welds) in component order, destroyed ones included:
    // looked up again only after the object's components changed, as the patroller asks at every step.
    const std::vector<Engine::FixedJoint2D*>& Joints() const;
    bool IsRider(const Engine::Collider2D* collider) const;
    // Lets go of each character welded to the entity whose place after a move by `delta` is blocked;
    // answers whether one let go.
    bool ReleaseBlockedRiders(Engine::Vec2 delta);

    MoveDirection direction_ = MoveDirection::Left;
    MoveDirection templateDirection_ = MoveDirection::Left;
    float speed_ = 0;
    float turningDuration_ = 0;
    int ignoredLayers_ = 0;
    std::unique_ptr<Ovra::ObserverManager<PatrollerObserver>> observer_;
    bool moving_ = false;
    Engine::Rigidbody2D* body_ = nullptr;
    Engine::Collider2D* collider_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    mutable std::vector<Engine::FixedJoint2D*> joints_;
    mutable std::uint64_t jointsVersion_ = 0;  // the object's components version joints_ was read at

    static std::array<Engine::RaycastHit2D, kHitBufferSize> hits_;
};

}  // namespace Ruskel
