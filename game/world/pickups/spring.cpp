/*
 * Works out which way a corner piece sends the character and redirects it there. On contact, the
 * spring's rotation becomes a mask of open sides, and that mask together with the character's
 * direction gives the way out. The two static functions hold the geometry and depend on their
 * arguments alone; OnTriggerEnter2D applies their answer to the character.
 */
#include "game/world/pickups/spring.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"

namespace Ruskel {

namespace {

// The side a character moving `direction` comes in by.
int EntrySide(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return Spring::kRight;
        case MoveDirection::Right: return Spring::kLeft;
        case MoveDirection::Up: return Spring::kBottom;
        case MoveDirection::Down: return Spring::kTop;
    }
    // Reached only by a value outside the four directions; BounceFor takes 0 as no way in.
    return 0;
}

}  // namespace

void Spring::Awake() { body_ = GetObject().GetComponent<Engine::Rigidbody2D>(); }

int Spring::BounceMaskFor(float rotationDegrees) {
    const int quarterTurns = static_cast<int>(std::nearbyint(rotationDegrees / 90.0f));
    // % keeps the sign in C++, so 4 is added to bring negative turns into 0 to 3: -90 degrees
    // gives -1, then shift 3, and mask 9 becomes 3, the same as for 270 degrees.
    const int shift = ((quarterTurns % 4) + 4) % 4;
    return ((kBaseMask >> shift) | (kBaseMask << (4 - shift))) & 0xF;
}

std::optional<MoveDirection> Spring::BounceFor(int mask, MoveDirection direction) {
    const int side = EntrySide(direction);
    if (side == 0 || (mask & side) == 0) return std::nullopt;
    // XOR drops the entry side and leaves the other open one: with mask 9, moving Right enters by
    // kLeft (8), and 9 ^ 8 = 1 sends the character Up.
    switch (mask ^ side) {
        case kTop: return MoveDirection::Up;
        case kRight: return MoveDirection::Right;
        case kBottom: return MoveDirection::Down;
        case kLeft: return MoveDirection::Left;
        default: return std::nullopt;  // not a corner piece
    }
}

int Spring::GetBounceMask() const { return BounceMaskFor(GetTransform().LocalRotationZ()); }

std::optional<MoveDirection> Spring::Bounce(MoveDirection direction) const {
    return BounceFor(GetBounceMask(), direction);
}

void Spring::OnTriggerEnter2D(Engine::Collider2D& other) {
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character) return;
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    if (!config) return;
    // Worked out before Stop(), from the direction of the incoming dash.
    const std::optional<MoveDirection> out = Bounce(character->GetDirection());
    if (!out) return;
    character->Stop();
    character->Dash(*out, config->BounceSpeed());
    if (Engine::Rigidbody2D* body = character->Body()) {
        body->SetPosition(body_ ? body_->Position() : GetTransform().Position().XY());
    }
}

}  // namespace Ruskel
