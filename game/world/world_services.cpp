/*
 * Resolves each service on first use and answers from the cached pointer afterwards.
 */
#include "game/world/world_services.h"

#include "framework/service_locator.h"
#include "game/services/booster_info.h"
#include "game/services/skin_info.h"

namespace Ruskel {

Ovra::IAudioManager& WorldServices::Audio() const { return *SharedAudio(); }

const std::shared_ptr<Ovra::IAudioManager>& WorldServices::SharedAudio() const {
    // If the lookup throws, the cache stays empty and the next call tries again.
    if (!audio_) audio_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    return audio_;
}

IBoosterManager& WorldServices::Boosters() const {
    if (!boosters_) boosters_ = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    return *boosters_;
}

ISkinManager& WorldServices::Skins() const {
    if (!skins_) skins_ = Ovra::ServiceLocator::Resolve<ISkinManager>();
    return *skins_;
}

double WorldServices::BoostedValue(Booster booster) const {
    // The current skin is asked for at every call, so a change of skin counts at once. A booster
    // value of 5 with a skin bonus of 2 gives 7.
    ISkinManager& skins = Skins();
    return Boosters().GetInfo(booster)->Value() + skins.GetInfo(skins.CurrentSkin())->GetBoosterValue(booster);
}

}  // namespace Ruskel
