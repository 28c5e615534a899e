#pragma once
// IConfigManager: the level's tuning values, read by the world through IEntityManager::ConfigManager().
// Speeds are world units per second (RollerRotatingSpeed degrees per second), every other value is
// seconds, except the two easing choices. The tuning asset (DefaultConfigManager, game/world/tuning/)
// implements it.
#include "engine/tween/ease.h"

namespace Ruskel {

// An easing choice of the tuning asset.
using EaseCurve = Engine::Ease;

class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    virtual float CharacterSpeed() const = 0;             // dash speed
    virtual float CharacterMovementCooldown() const = 0;  // least time between two accepted moves
    virtual float GunCooldown() const = 0;                // time between volleys
    virtual float ProjectileSpeed() const = 0;            // bullet speed
    virtual float MonsterTurningDuration() const = 0;     // monster's wait before reversing
    virtual float MonsterSpeed() const = 0;
    virtual float PlatformTurningDuration() const = 0;    // moving platform's wait before reversing
    virtual float PlatformSpeed() const = 0;
    virtual float SpikeTrapActivationDuration() const = 0;  // from arming a spike trap to its rise
    virtual float SpikeTrapEffectiveDuration() const = 0;   // time the spikes stay up
    virtual float SpikeTrapAppearDuration() const = 0;      // between the spikes' first peek and full rise
    virtual EaseCurve SpikeTrapAppearEase() const = 0;
    virtual float SpikeTrapDisappearDuration() const = 0;   // duration of the retreat
    virtual EaseCurve SpikeTrapDisappearEase() const = 0;
    virtual float BounceSpeed() const = 0;                // speed given by a spring
    virtual float BalloonCooldown() const = 0;            // time between balloon activations
    virtual float BalloonEffectiveDuration() const = 0;   // time a balloon's flames stay lethal
    virtual float RollerSpeed() const = 0;                // roller chase speed
    virtual float RollerRotatingSpeed() const = 0;        // roller picture spin, degrees per second
    virtual float BlinkClosingDuration() const = 0;       // least closed time of a blink gate
    virtual float RotatorRestDuration() const = 0;        // time between rotator activations
    virtual float RotatorRotatingDuration() const = 0;    // duration of one quarter turn of a rotator
};

}  // namespace Ruskel
