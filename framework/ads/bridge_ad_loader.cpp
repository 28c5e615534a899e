/*
 * Runs the load of a bridge ad from request to outcome. Load starts or joins the pending request,
 * and the handlers set up by RegisterLoadHandlers later settle it and tell the observers. Settling
 * or notifying can destroy the ad and this loader with it, so the callbacks copy what they need
 * first and check the token after each such step.
 */
#include "framework/ads/bridge_ad_loader.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/ad_event_forwarding.h"
#include "framework/ads/bridge_ad_handlers.h"
#include "framework/ads/bridge_ad_log.h"

namespace Ovra::Internal {

BridgeAdLoader::BridgeAdLoader(std::string className, const MessageHelper& tags, std::string network,
                               std::shared_ptr<ILogger> logger, IObserverManager<AdObserver>& observers)
    : className_(std::move(className)),
      prefix_(tags.Prefix()),
      adId_(tags.AdId()),
      network_(std::move(network)),
      logger_(std::move(logger)),
      observers_(&observers) {
    if (!logger_) throw std::invalid_argument(className_ + " needs a logger");
}

void BridgeAdLoader::RegisterLoadHandlers(IMessageBridge& bridge, const MessageHelper& tags,
                                          const std::shared_ptr<const int>& alive) {
    // Held weakly: a shared copy inside the registered handlers would keep the token from ever
    // expiring.
    const std::weak_ptr<const int> token = alive;
    // Each handler closure has its own copy, outside the loader, so it can still be asked once the
    // loader is gone.
    const std::function<bool()> isAlive = [token] { return !token.expired(); };
    RegisterAdHandler(bridge, tags.OnLoaded(), token, [this, isAlive](const std::string&) { OnLoaded(isAlive); });
    RegisterAdErrorHandler(bridge, tags.OnFailedToLoad(), token, className_,
                           [this, isAlive](int code, const std::string& message) {
                               OnFailedToLoad(code, message, isAlive);
                           });
}

void BridgeAdLoader::Debug(const std::string& line) const { logger_->Debug(line); }

Engine::Task<bool> BridgeAdLoader::Load(const std::function<void()>& send) {
    // Logged before Process, so "loading" tells whether this call joins a load already pending.
    Debug(FormatBridgeAdLine(className_, "Load", prefix_, adId_, "loading", loader_.IsProcessing()));
    return loader_.Process(send, nullptr);
}

void BridgeAdLoader::OnLoaded(const std::function<bool()>& alive) {
    Debug(FormatBridgeAdLine(className_, "OnLoaded", prefix_, adId_, "loading", loader_.IsProcessing()));
    // Copied to a local, as is the result below, because reading a member after Resolve could
    // touch a destroyed loader.
    IObserverManager<AdObserver>* observers = observers_;
    // A pending load gives OnLoadResult and then OnLoaded; an ad that arrives with no load pending
    // raises OnLoaded alone.
    if (loader_.IsProcessing()) {
        const AdLoadResult result{network_, true, 0, {}};
        loader_.Resolve(true);
        if (!alive()) return;
        RaiseLoadResult(*observers, result);
        if (!alive()) return;
    }
    RaiseLoaded(*observers);
}

void BridgeAdLoader::OnFailedToLoad(int code, const std::string& message, const std::function<bool()>& alive) {
    Debug(FormatBridgeAdLine(className_, "OnFailedToLoad", prefix_, adId_, "loading", loader_.IsProcessing(), message));
    // With nothing pending there is no request to answer, so the failure is only logged and
    // observers hear nothing.
    if (!loader_.IsProcessing()) return;
    IObserverManager<AdObserver>* observers = observers_;
    // Built before Resolve because network_ belongs to the loader.
    const AdLoadResult result{network_, false, code, message};
    loader_.Resolve(false);
    if (!alive()) return;
    RaiseLoadResult(*observers, result);
}

void BridgeAdLoader::OnClicked() {
    Debug(className_ + ": OnClicked: prefix = " + prefix_ + " id = " + adId_);
    // Nothing here touches the loader after the observers run, so no token is needed.
    RaiseClicked(*observers_);
}

}  // namespace Ovra::Internal
