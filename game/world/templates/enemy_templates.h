#pragma once
// The templates of the patrolling and chasing enemies, registered with Engine::Prefabs under
// "Prefabs/World/<class>":
//   Monster  a kinematic body (fixed rotation) with a kMonsterSize trigger box on Enemy, a Patroller,
//            an Updater, a Scheduler and a Rollbacker; its picture on the root.
//   Roller   a kinematic body (fixed rotation) with a trigger circle of radius kRollerRadius on Enemy
//            and an Updater; its picture on the child "Render", which spins.
// Neither carries a CanRotate: an enemy inside a rotator's group keeps its own motion.
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace EnemyTemplates {

inline constexpr std::string_view kMonster = "Prefabs/World/Monster";
inline constexpr std::string_view kRoller = "Prefabs/World/Roller";

inline constexpr float kMonsterSize = 0.8f;
inline constexpr float kRollerRadius = 0.45f;

// Registers (or replaces) every template of this group.
void Register();
// Adds every template of this group to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace EnemyTemplates
}  // namespace Ruskel
