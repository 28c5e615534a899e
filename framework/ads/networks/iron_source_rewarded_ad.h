#pragma once
// The one IronSource rewarded ad: the native side fetches it by itself, so a load only asks whether
// one is ready; shows go through the shared displayer. When the plugin is gone it is never loaded and
// its shows fail.
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/ad_observer.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/observer_manager.h"

namespace Ovra {

class IronSource;

class IronSourceRewardedAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    IronSourceRewardedAd(std::shared_ptr<Internal::AdDisplayer> displayer, std::weak_ptr<IronSource> plugin,
                         std::string network, std::string adId);

    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override;
    Engine::Task<bool> Load() override;

    void OnLoaded();
    void OnFailedToShow(int code, const std::string& message);
    void OnClicked();
    void OnClosed(bool rewarded);

private:
    std::shared_ptr<Internal::AdDisplayer> displayer_;
    std::weak_ptr<IronSource> plugin_;
    std::string network_;
    std::string adId_;
};

}  // namespace Ovra
