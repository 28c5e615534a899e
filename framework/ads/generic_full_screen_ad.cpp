/*
 * Takes a show through a row of gates: the display cap, the loaded state, a connection test and
 * the loaded state once more, where a closed gate ends the show with a result of its own. An ad
 * that is not loaded gets a background load and one fixed wait to become ready. Once a show has
 * ended, the next load is started in the background.
 */
#include "framework/ads/generic_full_screen_ad.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/delay.h"
#include "framework/native/platform.h"
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {
namespace {

void LoadInBackground(const std::weak_ptr<GenericAd::Loading>& weak) {
    if (auto loading = weak.lock()) StartUnawaited([&] { return GenericAd::LoadWith(std::move(loading)); });
}

}  // namespace

GenericFullScreenAd::GenericFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> displayCapper,
                                         std::shared_ptr<ICapper> loadCapper, std::shared_ptr<IRetrier> loadRetrier)
    : GenericAd(ad, std::move(loadCapper), std::move(loadRetrier)),
      ad_(std::move(ad)),
      displayCapper_(std::move(displayCapper)) {
    if (!displayCapper_) throw std::invalid_argument("GenericFullScreenAd needs a display capper");
}

// A std::exception from the test counts as no connection, so a show then ends with NoInternet
// instead of an error.
Engine::Task<bool> GenericFullScreenAd::TestConnection(float timeOut) {
    try {
        co_return co_await Platform::TestConnection(kConnectionTestHost, timeOut);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("GenericFullScreenAd: the connection test failed: ") + e.what());
    }
    co_return false;
}

namespace {

// Holds the wrapped ad and the load parts weakly across its waits (the wrapper owns them); a show
// whose wrapper went away meanwhile yields Failed.
Engine::Task<AdResult> ShowChain(std::weak_ptr<IFullScreenAd> weakAd, std::shared_ptr<ICapper> displayCapper,
                                 std::weak_ptr<GenericAd::Loading> loading) {
    if (displayCapper->IsCapped()) co_return AdResult::Capped;
    std::shared_ptr<IFullScreenAd> ad = weakAd.lock();
    if (!ad) co_return AdResult::Failed;
    const bool loaded = ad->IsLoaded();
    ad.reset();
    if (loaded) {
        if (!co_await GenericFullScreenAd::TestConnection(GenericFullScreenAd::kConnectionTimeOut)) {
            co_return AdResult::NoInternet;
        }
    } else {
        LoadInBackground(loading);
        Engine::Task<> wait = Engine::Delay(GenericFullScreenAd::kNotLoadedWaitMs);
        // Begun before the wait is awaited, so that the two overlap. The wait is still awaited
        // first, so NoInternet is not reported before it ends.
        Engine::Task<bool> connected = GenericFullScreenAd::TestConnection(GenericFullScreenAd::kConnectionTimeOut);
        co_await wait;
        if (!co_await connected) co_return AdResult::NoInternet;
    }
    // Locked and asked again, because the wrapper may have gone or the loaded state changed during
    // the waits. On the not-loaded path this is where the background load pays off or the show
    // gives up.
    ad = weakAd.lock();
    if (!ad) co_return AdResult::Failed;
    if (!ad->IsLoaded()) co_return AdResult::NotLoaded;
    Engine::Task<AdResult> show = ad->Show();
    ad.reset();
    const AdResult result = co_await show;
    // Runs for every result the show yields, Failed and Canceled included. A show that ends with
    // an exception leaves at the co_await above, with neither a new load nor a cap.
    LoadInBackground(loading);
    // Only a completed show starts the cap, so after a canceled one the next request is not held
    // back by it.
    if (result == AdResult::Completed) displayCapper->Cap();
    co_return result;
}

}  // namespace

// A plain function that hands its members over as arguments, so the coroutine does not use this
// after a wait.
Engine::Task<AdResult> GenericFullScreenAd::Show() {
    return ShowChain(ad_, displayCapper_, Loader());
}

}  // namespace Ovra::Internal
