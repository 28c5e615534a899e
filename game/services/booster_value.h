#pragma once
// The value of a booster in play: the booster's value at its level plus the current skin's bonus to it.
#include "game/services/booster.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"

namespace Ruskel {

inline double EffectiveBoosterValue(const IBoosterManager& boosters, const ISkinManager& skins, Booster booster) {
    return boosters.GetInfo(booster)->Value() + skins.GetInfo(skins.CurrentSkin())->GetBoosterValue(booster);
}

}  // namespace Ruskel
