#pragma once
// VolleyActivity: the shared rhythm of the activities that set off every entity of one class at once
// (the balloons, the guns).
//
// While the player has not moved in this attempt (IsTriggered false) its clock stays at 0. Otherwise
// every cooldown (read from the level tuning each step; the excess of the step that reaches it is
// dropped) the subclass sets off its entities, and when the level has any, one sound plays.
#include <memory>

#include "game/common/audio_ids.h"
#include "game/world/effects/sound_source.h"
#include "game/world/entity/activity.h"
#include "game/world/entity/entity_manager.h"

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class IConfigManager;

class VolleyActivity : public IActivity {
public:
    using Cooldown = float (IConfigManager::*)() const;

    void ProcessUpdate(float delta) override;
    // Sets off every entity of the level (and plays the sound) now.
    void Activate();

    float Elapsed() const { return elapsed_; }

protected:
    VolleyActivity(IEntityManager& manager, std::shared_ptr<Ovra::IAudioManager> audio, Cooldown cooldown,
                   Audio sound);

    // Sets off the entities; answers false when the level has none (then no sound plays).
    virtual bool SetOff() = 0;

    IEntityManager& Manager() const { return manager_; }

    // Activates every live T, the last in the live list first.
    template <class T>
    bool ActivateAll() {
        const std::vector<T*>& entities = manager_.FindEntities<T>();
        for (std::size_t i = entities.size(); i-- > 0;) entities[i]->Activate();
        return !entities.empty();
    }

private:
    IEntityManager& manager_;
    SoundSource sound_;
    Cooldown cooldown_;
    Audio soundId_;
    float elapsed_ = 0.0f;
};

}  // namespace Ruskel
