#pragma once
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/generic_ad.h"

namespace Ovra::Internal {

// The generic wrapper of a full-screen ad: besides the paced, retried loads it refuses a show during
// the display cooldown (Capped), tests the connection first (NoInternet), waits briefly for an ad
// that is not ready (NotLoaded), loads the next ad after every show, and starts the display cooldown
// after a completed one. Refusals are values, never errors.
class GenericFullScreenAd : public GenericAd, public IFullScreenAd {
public:
    GenericFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> displayCapper,
                        std::shared_ptr<ICapper> loadCapper, std::shared_ptr<IRetrier> loadRetrier);

    Engine::Task<AdResult> Show() override;
    const std::shared_ptr<ICapper>& DisplayCapper() const { return displayCapper_; }

    // Whether the connection-test host answers within the time-out (seconds). A test that fails with an
    // error counts as no connection (logged).
    static Engine::Task<bool> TestConnection(float timeOut);

    // The host the connection test asks the native side to reach.
    static constexpr const char* kConnectionTestHost = "example.com";
    static constexpr float kConnectionTimeOut = 0.2f;
    // How long a show without a ready ad waits for one at least.
    static constexpr int kNotLoadedWaitMs = 100;

private:
    std::shared_ptr<IFullScreenAd> ad_;
    std::shared_ptr<ICapper> displayCapper_;
};

}  // namespace Ovra::Internal
