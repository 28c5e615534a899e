#pragma once
// A banner that stands for one banner instance on the native side, addressed through the bridge tags
// prefix + suffix + ad id: loads go out as "_load_" and come back as "_onLoaded_" or
// "_onFailedToLoad_"; visibility and geometry go out through its BannerAdHelper. A failure payload
// that cannot be read is logged and settles the pending load with false (code -1, "malformed
// payload"); no callback throws back into the bridge.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/banner_ad_helper.h"
#include "framework/ads/bridge_ad_loader.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/message_helper.h"

namespace Ovra::Internal {

class DefaultBannerAd : public ObserverManager<AdObserver>, public IBannerAd {
public:
    // Registers the handlers of _onLoaded_, _onFailedToLoad_ and _onClicked_, in this order.
    DefaultBannerAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                    std::function<void()> destroyer, std::string network, std::string adId, std::pair<int, int> size);

    bool IsVisible() const override { return helper_.IsVisible(); }
    void SetVisible(bool visible) override { helper_.SetVisible(visible); }
    void SetAnchor(FloatPair anchor) override { helper_.SetAnchor(anchor); }
    void SetPosition(FloatPair position) override { helper_.SetPosition(position); }
    FloatPair Size() const override { return helper_.Size(); }
    void SetSize(FloatPair size) override { helper_.SetSize(size); }
    bool IsLoaded() const override { return helper_.IsLoaded(); }
    Engine::Task<bool> Load() override;

    const MessageHelper& Tags() const { return tags_; }
    const BannerAdHelper& Helper() const { return helper_; }

private:
    std::string prefix_;
    std::shared_ptr<IMessageBridge> bridge_;
    std::function<void()> destroyer_;  // kept for the plugin; the ad never calls it
    std::shared_ptr<ILogger> logger_;
    std::string network_;
    std::string adId_;
    MessageHelper tags_;
    BannerAdHelper helper_;
    BridgeAdLoader loader_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Ovra::Internal
