/*
 * Re-raises the inner ad's events on its own observers and runs each show through a free
 * coroutine, which awaits the inner show and logs its result before handing it on.
 */
#include "framework/ads/analytics_full_screen_ad.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/ad_event.h"
#include "framework/ads/ad_event_forwarding.h"

namespace Ovra::Internal {
namespace {

// Takes its arguments by value because a coroutine keeps them in its frame: the wrapper may be
// destroyed during the show and the event can still be logged.
Engine::Task<AdResult> ShowAndLog(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<IAnalyticsManager> manager,
                                  AdFormat format) {
    Engine::Task<AdResult> show = ad->Show();
    ad.reset();  // nothing of the ad is held while waiting for it
    const AdResult result = co_await show;
    manager->LogEvent(AdEvent(format, result));
    co_return result;
}

}  // namespace

AnalyticsFullScreenAd::AnalyticsFullScreenAd(std::shared_ptr<IFullScreenAd> ad,
                                             std::shared_ptr<IAnalyticsManager> manager, AdFormat format)
    : ad_(std::move(ad)), manager_(std::move(manager)), format_(format) {
    if (!ad_ || !manager_) throw std::invalid_argument("AnalyticsFullScreenAd needs an ad and an analytics manager");
    handle_.Bind<AdObserver>(*ad_).AddObserver(ForwardTo(*this));
}

Engine::Task<AdResult> AnalyticsFullScreenAd::Show() { return ShowAndLog(ad_, manager_, format_); }

}  // namespace Ovra::Internal
