#pragma once
// The part that the plugins of the networks whose banners (and, for some, full-screen ads) are bridge
// ad objects have in common: the bridge, the logger, the destroyer from the plugin manager, the
// network id, one cache of guarded ads by id for all formats, and the shared displayer.
//
// The plugin's bridge messages are its plugin name, "Bridge" and the operation, joined with nothing
// between them ("AdMob" -> "AdMobBridgeCreateBannerAd", "AdMobBridgeGetBannerAdSize",
// "AdMobBridgeDestroyAd"); its debug lines start with the plugin name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/task.h"
#include "framework/ads/ad_displayer.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/default_full_screen_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/networks/bridge_ad_cache.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra::Internal {

class BridgeAdNetwork : public std::enable_shared_from_this<BridgeAdNetwork> {
public:
    // True when the id is cached and the native side destroys it; the id is then forgotten.
    bool DestroyAd(const std::string& adId);

protected:
    // pluginName: "AdMob"; network: the id in every load result ("ad_mob"). Takes the shared displayer.
    BridgeAdNetwork(std::string pluginName, std::string network, std::shared_ptr<IMessageBridge> bridge,
                    std::shared_ptr<ILogger> logger, PluginDestroyer destroyer);
    ~BridgeAdNetwork() = default;

    // "<plugin>BridgeInitialize" through CallAsync: whether the reply is "true".
    Engine::Task<bool> InitializeBridge(std::string message);
    // The cached banner of the id, or a new one made on the native side with "<plugin>BridgeCreateBannerAd"
    // and talking on its per-ad tags under bannerPrefix. sizeName is the size's enumerator name (the
    // debug line and the warning of a mismatched request), adSize its number.
    std::shared_ptr<IBannerAd> CreateBridgeBannerAd(const std::string& adId, std::string_view sizeName, int adSize,
                                                    const std::string& bannerPrefix);
    // The cached full-screen ad of the id, or a new one made on the native side with handlerId and
    // talking on its per-ad tags under prefix, its close read by resultParser.
    std::shared_ptr<IFullScreenAd> CreateBridgeFullScreenAd(const std::string& handlerId, const std::string& prefix,
                                                            const std::string& adId,
                                                            DefaultFullScreenAd::ResultParser resultParser);
    // "<plugin>BridgeGetBannerAdSize" with the size's number; nullopt (logged) when the reply is not the
    // size record.
    std::optional<std::pair<int, int>> AskBannerAdSize(int adSize);

    std::shared_ptr<IMessageBridge> bridge_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<AdDisplayer> displayer_;

private:
    // An ad's destroyer: destroys the ad while the plugin lives.
    std::function<void()> Destroyer(const std::string& adId);
    std::string Message(std::string_view operation) const;

    std::string pluginName_;
    PluginDestroyer destroyer_;  // kept, never called
    std::string network_;
    BridgeAdCache ads_;
};

}  // namespace Ovra::Internal
