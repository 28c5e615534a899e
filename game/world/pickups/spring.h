#pragma once
// Spring: a corner deflector with two open sides that turns the dashing character through the corner.
//
// Sides are bits: 1 top, 2 right, 4 bottom, 8 left. Unturned, the open sides are top and left (mask 9);
// each quarter turn counter-clockwise rotates the mask right by one bit (bit 1 moves to bit 8): 90 degrees
// 12 (left, bottom), 180 degrees 6 (bottom, right), 270 degrees 3 (top, right).
//
// When the character's body enters the spring's trigger, the way it moves (its body rotation) gives the
// side it comes in by (moving Right enters by the left side); when that side is open the character is
// stopped, dashed out by the other open side at BounceSpeed, and placed at the spring's centre so that
// the turn happens there. Coming in by a closed side, it passes untouched. The bounce is not pushed on the
// undo stack: a hit rollback returns the character to where the player's own dash began.
#include <optional>

#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"
#include "game/common/move_direction.h"

namespace Engine {
class Rigidbody2D;
}

namespace Ruskel {

class Spring : public EntityClass<Spring>, public Engine::ContactReceiver2D {
public:
    static constexpr int kTop = 1;
    static constexpr int kRight = 2;
    static constexpr int kBottom = 4;
    static constexpr int kLeft = 8;
    // The open sides of an unturned spring.
    static constexpr int kBaseMask = kTop | kLeft;

    Spring() = default;
    Spring(const Spring& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    // The open sides for a local z rotation in degrees (nearest quarter turn, halves to the even one).
    static int BounceMaskFor(float rotationDegrees);
    // The way out of a spring with open sides `mask` for a character moving `direction`; none when it
    // comes in by a closed side.
    static std::optional<MoveDirection> BounceFor(int mask, MoveDirection direction);

    // The open sides at the spring's present local rotation.
    int GetBounceMask() const;
    std::optional<MoveDirection> Bounce(MoveDirection direction) const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    Engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace Ruskel
