#pragma once
// The templates of the trigger tiles and pickups, registered with Engine::Prefabs under
// "Prefabs/World/<class>". Every one has a static Rigidbody2D on its root (contact handlers find entities
// through the body, and a rotator moves pieces by their bodies) and its colliders on the world's layers:
//   Spring, Teleporter   a small trigger circle (radius 0.1) on Trigger: the character is entered
//                        nearly at the centre, where it is turned or sent away.
//   Coin, Star           a trigger circle of radius 0.3 on Trigger; Dot one of 0.15.
//   Exit                 a 0.6 x 0.6 trigger box on Trigger.
//   Door, Blink          a 1 x 1 box on Solid, a trigger while open; pictures "Opened" and "Closed".
//   Start                a picture only.
// The pieces a rotator's group may take (Spring, Door, Blink, Exit, Coin) carry a CanRotate; the solid
// ones (Door, Blink) also a Sticker that is not sticky by itself (a rotator makes its pieces sticky).
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace PickupTemplates {

inline constexpr std::string_view kSpring = "Prefabs/World/Spring";
inline constexpr std::string_view kTeleporter = "Prefabs/World/Teleporter";
inline constexpr std::string_view kDoor = "Prefabs/World/Door";
inline constexpr std::string_view kBlink = "Prefabs/World/Blink";
inline constexpr std::string_view kExit = "Prefabs/World/Exit";
inline constexpr std::string_view kStart = "Prefabs/World/Start";
inline constexpr std::string_view kCoin = "Prefabs/World/Coin";
inline constexpr std::string_view kDot = "Prefabs/World/Dot";
inline constexpr std::string_view kStar = "Prefabs/World/Star";

inline constexpr float kCenterTriggerRadius = 0.1f;
inline constexpr float kCoinRadius = 0.3f;
inline constexpr float kStarRadius = 0.3f;
inline constexpr float kDotRadius = 0.15f;
inline constexpr float kExitSize = 0.6f;

// Registers (or replaces) every template of this group.
void Register();
// Adds every template of this group to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace PickupTemplates
}  // namespace Ruskel
