#include "framework/ads/generic_full_screen_ad.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/delay.h"
#include "framework/native/platform.h"
#include "framework/utils.h"

namespace Ovra::Internal {
namespace {

void LoadInBackground(std::shared_ptr<GenericAd::Loading> loading) {
    Utils::NoAwait([loading] { return GenericAd::LoadWith(loading); });
}

}  // namespace

GenericFullScreenAd::GenericFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> displayCapper,
                                         std::shared_ptr<ICapper> loadCapper, std::shared_ptr<IRetrier> loadRetrier)
    : GenericAd(ad, std::move(loadCapper), std::move(loadRetrier)),
      ad_(std::move(ad)),
      displayCapper_(std::move(displayCapper)) {
    if (!displayCapper_) throw std::invalid_argument("GenericFullScreenAd needs a display capper");
}

Engine::Task<bool> GenericFullScreenAd::TestConnection(float timeOut) {
    try {
        co_return co_await Platform::TestConnection(kConnectionTestHost, timeOut);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("GenericFullScreenAd: the connection test failed: ") + e.what());
    }
    co_return false;
}

namespace {

Engine::Task<AdResult> ShowChain(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> displayCapper,
                                 std::shared_ptr<GenericAd::Loading> loading) {
    if (displayCapper->IsCapped()) co_return AdResult::Capped;
    if (ad->IsLoaded()) {
        if (!co_await GenericFullScreenAd::TestConnection(GenericFullScreenAd::kConnectionTimeOut)) {
            co_return AdResult::NoInternet;
        }
    } else {
        LoadInBackground(loading);
        Engine::Task<> wait = Engine::Delay(GenericFullScreenAd::kNotLoadedWaitMs);
        Engine::Task<bool> connected = GenericFullScreenAd::TestConnection(GenericFullScreenAd::kConnectionTimeOut);
        co_await wait;
        if (!co_await connected) co_return AdResult::NoInternet;
    }
    if (!ad->IsLoaded()) co_return AdResult::NotLoaded;
    const AdResult result = co_await ad->Show();
    LoadInBackground(loading);
    if (result == AdResult::Completed) displayCapper->Cap();
    co_return result;
}

}  // namespace

Engine::Task<AdResult> GenericFullScreenAd::Show() {
    return ShowChain(ad_, displayCapper_, Loader());
}

}  // namespace Ovra::Internal
