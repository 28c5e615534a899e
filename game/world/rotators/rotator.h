#pragma once
// Rotator: a pivot that turns a group of connected level pieces (walls, spikes, spike traps and the like,
// grouped by the rotator parser) by a quarter turn, in 18 steps of 5 degrees, each time RotateActivity
// activates it.
//
// A turn: a repeating "rotating" timer of RotatorRotatingDuration / 18 seconds; each firing turns the
// rotator's body by 5 degrees (clockwise: negative) and places the connected pieces; the 18th firing
// rounds the angle to the nearest right angle (halves to even) and ends the turn. An activation that comes
// while a turn still runs is ignored (the turn goes on to its end; IsTurning() tells).
//
// Connected pieces keep their offset from the pivot and their rotation relative to it; while connected
// their bodies are kinematic and their Stickers sticky. While the character is welded to a piece of the
// rotator, every piece's colliders are triggers, so the turning structure does not knock it off.
//
// When the rotator leaves the level it lets go of its pieces and returns to angle 0. It has no
// Rollbacker: a hit rollback leaves it at its angle (a running turn completes).
//
// Its object carries a Rigidbody2D (kinematic), an Updater, a Scheduler (both added when missing) and
// two child objects "Clockwise" and "CounterClockwise" showing the sense. Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character_carrier.h"
#include "game/world/entity/entity.h"

namespace Engine {
class Collider2D;
class Object;
}  // namespace Engine

namespace Ruskel {

class Scheduler;

class Rotator : public EntityClass<Rotator>, public ICharacterCarrier {
public:
    static constexpr const char* kRotatingKey = "rotating";
    static constexpr int kStepsPerTurn = 18;
    static constexpr float kStepAngle = 5.0f;

    // One connected piece.
    class Entry {
    public:
        // Lists the body's colliders with their trigger flags, remembers the body type, the offset from
        // the root and both rotations, then makes the body kinematic.
        Entry(Entity& entity, Engine::Rigidbody2D& body, Engine::Rigidbody2D& root);

        Entity* GetEntity() const { return entity_.Get(); }
        bool IsAlive() const;
        // Places the body from the root's pose.
        void Sync();
        // Colliders to triggers (true) or back to their flags at connection (false). Colliders attached
        // to the body after the connection (a tile layer's boxes made at its first refresh) join the list
        // with their flags of that moment.
        void SetTriggers(bool triggers);
        // Restores the trigger flags, the body type and the rotation at connection (not the position).
        void Disconnect();

    private:
        void ListColliders();

        Engine::Ref<Entity> entity_;
        Engine::Ref<Engine::Rigidbody2D> body_;
        Engine::Ref<Engine::Rigidbody2D> root_;
        std::vector<std::pair<Engine::Ref<Engine::Collider2D>, bool>> colliders_;
        Engine::RigidbodyType2D bodyType_;
        Engine::Vec2 offset_;
        float rotation_;
        float rootRotation_;
    };

    explicit Rotator(bool isClockwise = true) : isClockwise_(isClockwise) {}
    // A template's clone: the sense is copied, it has no pieces.
    Rotator(const Rotator& other) : EntityClass(other), ICharacterCarrier(other), isClockwise_(other.isClockwise_) {}
    ~Rotator() override;

    bool IsClockwise() const { return isClockwise_; }
    // A different value is stored and shown.
    void SetClockwise(bool clockwise);

    // Connects an entity that carries a CanRotate (others are left alone).
    void Connect(Entity& entity);
    // Lets go of every piece.
    void Disconnect();
    const std::vector<Entry>& Entries() const { return entries_; }

    // Starts a quarter turn (ignored while one runs).
    void Activate();
    bool IsTurning() const { return turning_; }
    // Ends any turn, back to angle 0, pieces placed.
    void Deactivate();
    // Places every live piece; a piece that died is dropped (and stops being sticky).
    void SyncConnectedEntries();

    void AttachCharacter() override;
    void DetachCharacter() override;

    Engine::Rigidbody2D* Body() const { return body_; }

protected:
    void Awake() override;

private:
    void ShowSense();
    void TurnStep();

    bool isClockwise_;
    Engine::Rigidbody2D* body_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    Engine::Object* clockwiseRenderer_ = nullptr;
    Engine::Object* counterClockwiseRenderer_ = nullptr;
    std::vector<Entry> entries_;
    bool turning_ = false;
    int stepCount_ = 0;
};

}  // namespace Ruskel
