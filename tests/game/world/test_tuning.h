#pragma once
// Level tuning for world tests that must not move with the packaged asset.
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel::WorldTesting {

// `dashSpeed` is the character's dash speed and the spring's bounce speed.
inline DefaultConfigManager::Values FixedTuning(float dashSpeed) {
    DefaultConfigManager::Values v;
    v.characterSpeed = dashSpeed;
    v.characterMovementCooldown = 0.1f;
    v.gunCooldown = 1;
    v.projectileSpeed = 5;
    v.monsterTurningDuration = 0.5f;
    v.monsterSpeed = 2;
    v.platformTurningDuration = 0.5f;
    v.platformSpeed = 2;
    v.spikeTrapActivationDuration = 0.5f;
    v.spikeTrapEffectiveDuration = 1;
    v.spikeTrapAppearDuration = 0.1f;
    v.spikeTrapAppearEase = EaseCurve::OutBack;
    v.spikeTrapDisappearDuration = 0.2f;
    v.spikeTrapDisappearEase = EaseCurve::InQuad;
    v.bounceSpeed = dashSpeed;
    v.balloonCooldown = 3;
    v.balloonEffectiveDuration = 1;
    v.rollerSpeed = 8;
    v.rollerRotatingSpeed = 360;
    v.blinkClosingDuration = 1.5f;
    v.rotatorRestDuration = 2;
    v.rotatorRotatingDuration = 0.3f;
    v.gameEndDelay = 1.5f;
    v.overrideCoinSpawnRate = false;
    v.coinSpawnRate = 0;
    return v;
}

}  // namespace Ruskel::WorldTesting
