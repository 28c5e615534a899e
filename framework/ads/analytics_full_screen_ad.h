#pragma once
// The outermost wrapper of each full-screen format of the ads manager: everything passes through, and
// every show, whatever its result, is logged as an AdEvent ("ovra_ad") of this wrapper's format.
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class AnalyticsFullScreenAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    AnalyticsFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<IAnalyticsManager> manager,
                          AdFormat format);

    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override { return ad_->IsLoaded(); }
    Engine::Task<bool> Load() override { return ad_->Load(); }

private:
    std::shared_ptr<IFullScreenAd> ad_;
    std::shared_ptr<IAnalyticsManager> manager_;
    AdFormat format_;
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
