#pragma once
// The templates of the guns and their bullets, registered with Engine::Prefabs under
// "Prefabs/World/<class>":
//   Gun     a static body with a 1 x 1 solid box on Solid, its picture pointing up (the muzzle side), a
//           CanRotate and a Sticker that is not sticky by itself (a rotator's group may take it).
//   Bullet  a dynamic body (fixed rotation) with a trigger circle of radius kBulletRadius on Bullet: Box2D
//           gives a kinematic or static body no contact with static walls, a dynamic sensor gets them.
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace GunTemplates {

inline constexpr std::string_view kGun = "Prefabs/World/Gun";
inline constexpr std::string_view kBullet = "Prefabs/World/Bullet";

inline constexpr float kBulletRadius = 0.15f;

// Registers (or replaces) every template of this group.
void Register();
// Adds every template of this group to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace GunTemplates
}  // namespace Ruskel
