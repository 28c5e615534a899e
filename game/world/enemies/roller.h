#pragma once
// Roller: waits until it sees the character along a free line in one of the four directions, then rolls
// along the corridors towards it, turning into a side opening when a wall stops it and breaking in a dead
// end; touching the character breaks it and makes the hit rollback. It does not wait for the player's
// first move, and it has no Rollbacker: once started it keeps chasing after a hit rollback, and a broken
// one stays gone.
//
// Each fixed step (its Updater's update callback):
//   1. broken: nothing;
//   2. waiting: Scan(); a direction found starts the chase (RollerActivated sound), else nothing more;
//   3. Chase(speed x step); an obstacle ahead: Find() a side opening and turn into it (the picture's spin
//      sense follows the turn: positive for a quarter turn counter-clockwise), or, in a dead end, break
//      (RollerKilled sound, a RollerBreakEffect at its place, Kill());
//   4. the picture (child "Render") spins by RollerRotatingSpeed x step.
// Casts go from its collider, against the layers its collider's layer collides with; the character is
// never an obstacle: a side cell holding it counts as open and the roller rolls on into it.
//
// Its object carries a kinematic Rigidbody2D, a trigger collider, an Updater and this component; its
// size is the x extent of the collider. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "game/common/audio_ids.h"
#include "game/world/entity/entity.h"
#include "game/world/world_services.h"
#include "game/common/move_direction.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Ruskel {

class Roller : public EntityClass<Roller>, public Engine::ContactReceiver2D {
public:
    // Only the nearest hit is read, and a cast for one hit stops at it (a long cast across a big level
    // would otherwise test every shape on its way).
    static constexpr std::size_t kHitBufferSize = 1;

    Roller() = default;
    // A template's clone starts afresh.
    Roller(const Roller& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}
    ~Roller() override;

    // The first of Left, Right, Up, Down along which the character is in sight. A direction whose ray
    // cannot meet the body of any character is passed over without a cast (the cast would answer no).
    std::optional<MoveDirection> Scan();
    // A cast along `direction` without limit whose first hit is the character.
    bool ScanDirection(MoveDirection direction);
    // Moves along the chase direction by `distance`, or flush up to an obstacle within reach; true when
    // an obstacle stopped it.
    bool Chase(float distance);
    // The first of Left, Right, Up, Down (neither the chase direction nor its opposite) that is open.
    std::optional<MoveDirection> Find();
    // Nothing within one unit along `direction`, or the character first.
    bool FindDirection(MoveDirection direction);

    // One fixed step of `delta` seconds (the update callback).
    void Step(float delta);

    bool IsDetected() const { return detected_; }
    bool IsBlocked() const { return blocked_; }
    MoveDirection Direction() const { return direction_; }
    // True while the spin adds to the picture's angle.
    bool SpinsPositive() const { return spinPositive_; }
    float Size() const { return size_; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void OnBegin();
    int Cast(MoveDirection direction, float distance);
    bool IsCharacter(const Engine::RaycastHit2D& hit) const;
    // RollerKilled sound, a RollerBreakEffect at its place, Kill().
    void Shatter();
    void PlaySound(Audio id);

    Engine::Rigidbody2D* body_ = nullptr;
    Engine::Collider2D* collider_ = nullptr;
    Engine::Transform* renderLayer_ = nullptr;
    WorldServices services_;
    float size_ = 0;

    bool detected_ = false;
    bool blocked_ = false;
    float speed_ = 0;
    float spinSpeed_ = 0;
    bool spinPositive_ = true;
    MoveDirection direction_ = MoveDirection::Left;

    static std::array<Engine::RaycastHit2D, kHitBufferSize> hits_;
    // The bodies of every character (Character::Instances()), gathered by Scan().
    static std::vector<const Engine::Rigidbody2D*> characterBodies_;
};

}  // namespace Ruskel
