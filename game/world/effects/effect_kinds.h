#pragma once
// The kinds of Effect. Each is an empty class of its own so that every kind has its own pool and its own
// template; the comment says when the world leaves one and where.
#include "game/world/effects/effect.h"

namespace Ruskel {

// A bullet bursts on a hit: at the hit point, facing back along its path.
class BulletHitEffect final : public EntityClass<BulletHitEffect, Effect> {};
// The attempt fails: at the character's position.
class CharacterDeathEffect final : public EntityClass<CharacterDeathEffect, Effect> {};
// The character touches a solid body: at the character, z + 0.1.
class CharacterLandingEffect final : public EntityClass<CharacterLandingEffect, Effect> {};
// The shield ends or breaks: at the character, z - 0.1.
class CharacterShieldBrokenEffect final : public EntityClass<CharacterShieldBrokenEffect, Effect> {};
// A door closes behind the character: at the door.
class DoorEffect final : public EntityClass<DoorEffect, Effect> {};
// The character reaches the exit: at the exit.
class ExitEffect final : public EntityClass<ExitEffect, Effect> {};
// A coin is collected: at the coin.
class GetCoinEffect final : public EntityClass<GetCoinEffect, Effect> {};
// A star is collected: at the star.
class GetStarEffect final : public EntityClass<GetStarEffect, Effect> {};
// A gun fires: at its muzzle, turned like the gun.
class GunFireEffect final : public EntityClass<GunFireEffect, Effect> {};
// A monster dies: at the monster.
class MonsterDeathEffect final : public EntityClass<MonsterDeathEffect, Effect> {};
// A roller breaks: at the roller.
class RollerBreakEffect final : public EntityClass<RollerBreakEffect, Effect> {};
// The character enters a teleporter: at that teleporter.
class TeleportInEffect final : public EntityClass<TeleportInEffect, Effect> {};
// The character leaves the destination teleporter: at that teleporter.
class TeleportOutEffect final : public EntityClass<TeleportOutEffect, Effect> {};

}  // namespace Ruskel
