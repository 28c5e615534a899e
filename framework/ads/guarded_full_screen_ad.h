#pragma once
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/guarded_ad.h"

namespace Ovra::Internal {

// A guarded network full-screen ad: empty -> loading -> loaded -> displaying -> empty. A show uses
// the loaded ad up, whatever its result; a show that is not ready yields Failed without asking the
// network.
class GuardedFullScreenAd : public GuardedAd, public IFullScreenAd {
public:
    explicit GuardedFullScreenAd(std::shared_ptr<IFullScreenAd> ad);

    bool IsDisplaying() const override { return GuardState()->displaying; }
    Engine::Task<AdResult> Show() override;

private:
    std::shared_ptr<IFullScreenAd> ad_;
};

}  // namespace Ovra::Internal
