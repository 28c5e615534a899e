/*
 * Connects one native ad to two collaborators: the loader, which follows loads, and the shared
 * displayer, which follows shows. Requests go out as bridge calls wrapped in callbacks that the
 * loader or the displayer is given. Answers come back through the handlers registered in the
 * constructor, which log them and then settle the pending operation.
 */
#include "framework/ads/default_full_screen_ad.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/bridge_ad_handlers.h"
#include "framework/ads/bridge_ad_log.h"
#include "framework/utils.h"

namespace Ovra::Internal {
namespace {

constexpr const char* kClassName = "DefaultFullScreenAd";

}  // namespace

DefaultFullScreenAd::DefaultFullScreenAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                                         std::shared_ptr<ILogger> logger,
                                         std::shared_ptr<AdDisplayer> displayer,
                                         std::function<void()> destroyer, ResultParser resultParser,
                                         std::string network, std::string adId)
    : prefix_(std::move(prefix)),
      bridge_(std::move(bridge)),
      logger_(std::move(logger)),
      displayer_(std::move(displayer)),
      destroyer_(std::move(destroyer)),
      resultParser_(std::move(resultParser)),
      network_(std::move(network)),
      adId_(std::move(adId)),
      tags_(prefix_, adId_),
      loader_(kClassName, tags_, network_, logger_, *this) {
    // The check can wait until here because the initialiser list only moves these three into
    // place; it must come before the registrations, which dereference the bridge.
    if (!bridge_ || !displayer_ || !resultParser_) {
        throw std::invalid_argument("DefaultFullScreenAd needs a bridge, a displayer and a result parser");
    }
    loader_.Debug(std::string(kClassName) + ": constructor: prefix = " + prefix_ + " id = " + adId_);
    loader_.RegisterLoadHandlers(*bridge_, tags_, alive_);
    RegisterAdErrorHandler(*bridge_, tags_.OnFailedToShow(), alive_, kClassName,
                           [this](int code, const std::string& message) { OnFailedToShow(code, message); });
    RegisterAdHandler(*bridge_, tags_.OnClicked(), alive_, [this](const std::string&) { loader_.OnClicked(); });
    // The payload is turned into a result before OnClosed runs, so the kinds of ad differ only in
    // their parser: for "false", CompletedOnReward gives Canceled and CompletedOnAnyClose gives
    // Completed.
    RegisterAdHandler(*bridge_, tags_.OnClosed(), alive_,
                      [this](const std::string& message) { OnClosed(resultParser_(message)); });
}

// Asks the native side on every call and keeps no flag here, so two calls in a row can differ.
bool DefaultFullScreenAd::IsLoaded() const { return Utils::ToBool(bridge_->Call(tags_.IsLoaded(), "")); }

Engine::Task<bool> DefaultFullScreenAd::Load() {
    return loader_.Load([this] { bridge_->Call(tags_.Load(), ""); });
}

// Passing this names the ad that asks for the show, and Settle() is later given the same pointer.
// The bridge call sits in a callback so that the displayer controls its sending: a show that joins
// a running one has nothing of its own to send.
Engine::Task<AdResult> DefaultFullScreenAd::Show() {
    loader_.Debug(FormatBridgeAdLine(kClassName, "Show", prefix_, adId_, "displaying", displayer_->IsProcessing()));
    return displayer_->Show(this, [this] { bridge_->Call(tags_.Show(), ""); });
}

// The code is dropped: the message goes to the log, and the result is Failed whatever the reason.
void DefaultFullScreenAd::OnFailedToShow(int /*code*/, const std::string& message) {
    loader_.Debug(
        FormatBridgeAdLine(kClassName, "OnFailedToShow", prefix_, adId_, "displaying", displayer_->IsProcessing(), message));
    displayer_->Settle(this, AdResult::Failed, tags_.OnFailedToShow());
}

void DefaultFullScreenAd::OnClosed(AdResult result) {
    // Logged before Settle(), so that the line gives the displayer's state as the callback found
    // it.
    loader_.Debug(FormatBridgeAdLine(kClassName, "OnClosed", prefix_, adId_, "displaying", displayer_->IsProcessing()));
    displayer_->Settle(this, result, tags_.OnClosed());
}

AdResult DefaultFullScreenAd::CompletedOnAnyClose(const std::string&) { return AdResult::Completed; }

AdResult DefaultFullScreenAd::CompletedOnReward(const std::string& payload) {
    return Utils::ToBool(payload) ? AdResult::Completed : AdResult::Canceled;
}

}  // namespace Ovra::Internal
