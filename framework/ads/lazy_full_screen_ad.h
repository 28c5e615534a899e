#pragma once
// The full-screen placeholder the ads manager hands to the game before the networks have started. It
// also keeps the rule that one full-screen ad shows at a time: the manager gives one display capper to
// all its full-screen formats, locked while a show runs and cooling for a moment after it.
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/capper.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class LazyFullScreenAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    explicit LazyFullScreenAd(std::shared_ptr<ICapper> displayCapper);

    // NotInitialized without a real ad; Capped while the display capper is capped; else the real ad's
    // result, with the capper locked during the show and capped after it whatever the result (also
    // when the show fails with an error).
    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override { return ad_ && ad_->IsLoaded(); }
    // False at once without a real ad.
    Engine::Task<bool> Load() override;

    // Installs the real ad and starts its first load (nullptr only stops forwarding the previous one's
    // events).
    void SetAd(std::shared_ptr<IFullScreenAd> ad);
    const std::shared_ptr<IFullScreenAd>& Ad() const { return ad_; }

private:
    std::shared_ptr<IFullScreenAd> ad_;
    std::shared_ptr<ICapper> displayCapper_;
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
