#pragma once
// The one IronSource interstitial: loads through the plugin's fixed load message (a pending load is
// joined without a second message) and shows through the shared displayer; the plugin hands it the
// native callbacks. When the plugin is gone it is never loaded and its shows fail.
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/ad_observer.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/async_helper.h"
#include "framework/observer_manager.h"

namespace Ovra {

class IronSource;

class IronSourceInterstitialAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    IronSourceInterstitialAd(std::shared_ptr<Internal::AdDisplayer> displayer, std::weak_ptr<IronSource> plugin,
                             std::string network, std::string adId);

    Engine::Task<AdResult> Show() override;
    bool IsLoaded() const override;
    Engine::Task<bool> Load() override;

    void OnLoaded();
    void OnFailedToLoad(int code, const std::string& message);
    void OnFailedToShow(int code, const std::string& message);
    void OnClicked();
    void OnClosed();

private:
    std::shared_ptr<Internal::AdDisplayer> displayer_;
    std::weak_ptr<IronSource> plugin_;
    std::string network_;
    std::string adId_;
    AsyncHelper<bool> loader_;
};

}  // namespace Ovra
