#pragma once
// The templates of the world's effects, registered with Engine::Prefabs under "Prefabs/World/<kind>":
// an object with the effect kind, an Updater and one particle burst.
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace EffectTemplates {

inline constexpr std::string_view kBulletHitEffect = "Prefabs/World/BulletHitEffect";
inline constexpr std::string_view kCharacterDeathEffect = "Prefabs/World/CharacterDeathEffect";
inline constexpr std::string_view kCharacterLandingEffect = "Prefabs/World/CharacterLandingEffect";
inline constexpr std::string_view kCharacterShieldBrokenEffect = "Prefabs/World/CharacterShieldBrokenEffect";
inline constexpr std::string_view kDoorEffect = "Prefabs/World/DoorEffect";
inline constexpr std::string_view kExitEffect = "Prefabs/World/ExitEffect";
inline constexpr std::string_view kGetCoinEffect = "Prefabs/World/GetCoinEffect";
inline constexpr std::string_view kGetStarEffect = "Prefabs/World/GetStarEffect";
inline constexpr std::string_view kGunFireEffect = "Prefabs/World/GunFireEffect";
inline constexpr std::string_view kMonsterDeathEffect = "Prefabs/World/MonsterDeathEffect";
inline constexpr std::string_view kRollerBreakEffect = "Prefabs/World/RollerBreakEffect";
inline constexpr std::string_view kTeleportInEffect = "Prefabs/World/TeleportInEffect";
inline constexpr std::string_view kTeleportOutEffect = "Prefabs/World/TeleportOutEffect";

// Registers (or replaces) every effect template.
void Register();
// Adds every effect template to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace EffectTemplates
}  // namespace Ruskel
