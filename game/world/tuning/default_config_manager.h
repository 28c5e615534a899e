#pragma once
// DefaultConfigManager: the level tuning values, authored as the asset "Configs/level_tuning" (JSON).
//
// The asset is one object with a member for every value (camelCase of the property name:
// "characterSpeed", ..., "spikeTrapAppearEase" as an easing name such as "OutBack", "gameEndDelay",
// "overrideCoinSpawnRate" as a bool, "coinSpawnRate" in percent). Reading validates it: every value
// present and of its type, speeds and durations positive, the coin spawn rate within 0..100, and the
// rotator's rest longer than its quarter turn plus one fixed step (a new turn must never start while the
// last one still runs, which a turn lasts up to whole steps). A text that fails is refused with a
// std::runtime_error naming the asset and the first offending value; nothing is half read.
#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "game/world/entity/config_manager.h"
#include "game/world/fixed_step.h"

namespace Ruskel {

class DefaultConfigManager : public IConfigManager {
public:
    // The resource path of the packaged tuning asset.
    static constexpr std::string_view kResourcePath = "Configs/level_tuning";
    // The world's fixed step, which the rotator rule counts in.
    static constexpr float kFixedStep = Ruskel::kFixedStep;

    struct Values {
        float characterSpeed = 0;
        float characterMovementCooldown = 0;
        float gunCooldown = 0;
        float projectileSpeed = 0;
        float monsterTurningDuration = 0;
        float monsterSpeed = 0;
        float platformTurningDuration = 0;
        float platformSpeed = 0;
        float spikeTrapActivationDuration = 0;
        float spikeTrapEffectiveDuration = 0;
        float spikeTrapAppearDuration = 0;
        EaseCurve spikeTrapAppearEase = EaseCurve::Linear;
        float spikeTrapDisappearDuration = 0;
        EaseCurve spikeTrapDisappearEase = EaseCurve::Linear;
        float bounceSpeed = 0;
        float balloonCooldown = 0;
        float balloonEffectiveDuration = 0;
        float rollerSpeed = 0;
        float rollerRotatingSpeed = 0;
        float blinkClosingDuration = 0;
        float rotatorRestDuration = 0;
        float rotatorRotatingDuration = 0;
        float gameEndDelay = 0;
        bool overrideCoinSpawnRate = false;
        float coinSpawnRate = 0;  // percent
    };

    // Throws std::runtime_error when the values break a rule above (`source` names them in the message).
    explicit DefaultConfigManager(const Values& values, std::string_view source = "level tuning");

    // Reads and validates a tuning text.
    static DefaultConfigManager FromJson(std::string_view text, std::string_view source = "level tuning");
    // Reads the packaged asset; a missing asset fails like a bad one.
    static DefaultConfigManager Load(std::string_view path = kResourcePath);

    const Values& GetValues() const { return values_; }

    float CharacterSpeed() const override { return values_.characterSpeed; }
    float CharacterMovementCooldown() const override { return values_.characterMovementCooldown; }
    float GunCooldown() const override { return values_.gunCooldown; }
    float ProjectileSpeed() const override { return values_.projectileSpeed; }
    float MonsterTurningDuration() const override { return values_.monsterTurningDuration; }
    float MonsterSpeed() const override { return values_.monsterSpeed; }
    float PlatformTurningDuration() const override { return values_.platformTurningDuration; }
    float PlatformSpeed() const override { return values_.platformSpeed; }
    float SpikeTrapActivationDuration() const override { return values_.spikeTrapActivationDuration; }
    float SpikeTrapEffectiveDuration() const override { return values_.spikeTrapEffectiveDuration; }
    float SpikeTrapAppearDuration() const override { return values_.spikeTrapAppearDuration; }
    EaseCurve SpikeTrapAppearEase() const override { return values_.spikeTrapAppearEase; }
    float SpikeTrapDisappearDuration() const override { return values_.spikeTrapDisappearDuration; }
    EaseCurve SpikeTrapDisappearEase() const override { return values_.spikeTrapDisappearEase; }
    float BounceSpeed() const override { return values_.bounceSpeed; }
    float BalloonCooldown() const override { return values_.balloonCooldown; }
    float BalloonEffectiveDuration() const override { return values_.balloonEffectiveDuration; }
    float RollerSpeed() const override { return values_.rollerSpeed; }
    float RollerRotatingSpeed() const override { return values_.rollerRotatingSpeed; }
    float BlinkClosingDuration() const override { return values_.blinkClosingDuration; }
    float RotatorRestDuration() const override { return values_.rotatorRestDuration; }
    float RotatorRotatingDuration() const override { return values_.rotatorRotatingDuration; }

    // Read by the level view only.
    float GameEndDelay() const { return values_.gameEndDelay; }
    bool OverrideCoinSpawnRate() const { return values_.overrideCoinSpawnRate; }
    // The stored percentage divided by 100.
    float CoinSpawnRate() const { return values_.coinSpawnRate / 100.0f; }

private:
    Values values_;
};

}  // namespace Ruskel
