#pragma once
// The one way the world reaches the game's services: audio, boosters and skins. Each service is looked up
// in the service locator on its first use (so a world object can be built before the services are
// provided, and one that only plays sounds never needs a booster manager), then kept.
#include <memory>

#include "framework/audio/audio_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/booster.h"
#include "game/services/booster_manager.h"
#include "game/services/skin.h"
#include "game/services/skin_manager.h"

namespace Ruskel {

class WorldServices {
public:
    // Throw std::runtime_error (from the service locator) when the service is not registered.
    Ovra::IAudioManager& Audio() const;
    // The same audio service for parts that keep it (the world's activities).
    const std::shared_ptr<Ovra::IAudioManager>& SharedAudio() const;
    IBoosterManager& Boosters() const;
    ISkinManager& Skins() const;

    void PlaySound(Ruskel::Audio id) const { Audio().PlaySound(id); }
    Skin CurrentSkin() const { return Skins().CurrentSkin(); }
    // The booster's upgraded value plus the bonus the current skin gives to it.
    double BoostedValue(Booster booster) const;

private:
    // Caches of the lookups.
    mutable std::shared_ptr<Ovra::IAudioManager> audio_;
    mutable std::shared_ptr<IBoosterManager> boosters_;
    mutable std::shared_ptr<ISkinManager> skins_;
};

}  // namespace Ruskel
