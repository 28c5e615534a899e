#pragma once
// A full-screen ad that stands for one ad instance on the native side, addressed through the bridge
// tags prefix + suffix + ad id. Loads go out as "_load_" and come back as "_onLoaded_" or
// "_onFailedToLoad_"; shows go out as "_show_" through the shared displayer (one full-screen ad of
// any network at a time: a show asked for while another runs joins it) and come back as "_onClosed_"
// (the payload read by the result parser) or "_onFailedToShow_".
//
// Only this ad's own close or failure settles a show that this ad started; the shared displayer logs
// and drops one that arrives while another ad's show is pending (AdDisplayer). The debug lines give the
// displayer's state ("displaying = true") either way.
//
// A failure payload that cannot be read is logged and still settles the pending operation (a load
// with false, code -1 and "malformed payload"; a show with Failed), so nothing waits for ever behind
// it. A bridge call that fails fails the caller's task with its error and leaves the loader or the
// displayer idle. No callback throws back into the bridge.
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/bridge_ad_loader.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/message_helper.h"

namespace Ovra::Internal {

class DefaultFullScreenAd : public ObserverManager<AdObserver>, public IFullScreenAd {
public:
    using ResultParser = std::function<AdResult(const std::string& payload)>;

    // Registers the handlers of _onLoaded_, _onFailedToLoad_, _onFailedToShow_, _onClicked_ and
    // _onClosed_, in this order (the bridge refuses a tag that already has one).
    DefaultFullScreenAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                        std::shared_ptr<AdDisplayer> displayer, std::function<void()> destroyer,
                        ResultParser resultParser, std::string network, std::string adId);

    Engine::Task<AdResult> Show() override;
    // True exactly when the native side answers "true" to _isLoaded_.
    bool IsLoaded() const override;
    Engine::Task<bool> Load() override;

    // The result parsers of the plugins: every close of an app-open or interstitial ad completes it; a
    // rewarded kind completes on "true" and is canceled on anything else.
    static AdResult CompletedOnAnyClose(const std::string& payload);
    static AdResult CompletedOnReward(const std::string& payload);

    const MessageHelper& Tags() const { return tags_; }

private:
    void OnFailedToShow(int code, const std::string& message);
    void OnClosed(AdResult result);

    std::string prefix_;
    std::shared_ptr<IMessageBridge> bridge_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<AdDisplayer> displayer_;
    std::function<void()> destroyer_;  // kept for the plugin; the ad never calls it
    ResultParser resultParser_;
    std::string network_;
    std::string adId_;
    MessageHelper tags_;
    BridgeAdLoader loader_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Ovra::Internal
