#pragma once
// The create, cache and destroy steps of the networks whose ads are bridge ad objects, addressed on
// the native side by ad id: one cache of guarded ads by id for all formats, a native create message
// per ad, and the banner size asked right after a banner was made.
//
// A cached id answers every later request, whatever format it was first made for: a request of
// another kind of the same family (a rectangle for a banner id, a rewarded ad for an interstitial id)
// gets the cached ad, with a warning in the log; a request of the other family (a full-screen ad for a
// banner id) gets no ad. Nothing is sent for a cached id.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"

namespace Ovra::Internal {

// The reply to a banner size request: {"width": integer, "height": integer} in pixels, a missing key
// reading as 0. nullopt for any other text (not JSON, not an object, a value that is no 32-bit integer).
std::optional<std::pair<int, int>> ReadBannerSize(std::string_view reply);

// The record of a banner create message: {"adId": ..., "adSize": ...}.
std::string WriteCreateBannerAdRequest(const std::string& adId, int adSize);

// Asks the native side for the size of a banner just made. nullopt (and an error in the log, naming
// the plugin) when the reply is not the size record.
std::optional<std::pair<int, int>> AskBannerSize(IMessageBridge& bridge, std::string_view pluginName,
                                                 const std::string& sizeMessage, int adSize);

class BridgeAdCache {
public:
    // pluginName: the name in debug lines ("AdMob"); kind names in warnings are the caller's.
    BridgeAdCache(std::string pluginName, std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger);

    struct BannerRequest {
        std::string createMessage;  // "AdMobBridgeCreateBannerAd"
        std::string sizeMessage;    // "AdMobBridgeGetBannerAdSize"
        std::string kind;           // the size's name, told in the warning of a mismatched request
        int adSize = 0;
    };
    using BannerCreator = std::function<std::shared_ptr<IBannerAd>(std::pair<int, int> size)>;
    using FullScreenCreator = std::function<std::shared_ptr<IFullScreenAd>()>;

    // The cached ad of the id when it is a banner (none when it is not); else the create message, the
    // size, then the creator's ad wrapped in a guarded banner, cached and returned. No ad (nothing
    // cached) when the native side refuses or the size reply cannot be read.
    std::shared_ptr<IBannerAd> CreateBannerAd(const BannerRequest& request, const std::string& adId,
                                              const BannerCreator& creator);
    // The same for a full-screen ad: handlerId is the create message, kind its name in warnings.
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& handlerId, const std::string& kind,
                                                      const std::string& adId, const FullScreenCreator& creator);
    // True when the id is cached and destroyMessage with it replies "true"; the id is then forgotten.
    bool DestroyAd(const std::string& destroyMessage, const std::string& adId);

    bool Contains(const std::string& adId) const { return ads_.contains(adId); }

private:
    struct Entry {
        std::shared_ptr<IAd> ad;
        std::string kind;
    };
    void WarnKind(const std::string& adId, const Entry& entry, const std::string& kind) const;

    std::string pluginName_;
    std::shared_ptr<IMessageBridge> bridge_;
    std::shared_ptr<ILogger> logger_;
    std::map<std::string, Entry, std::less<>> ads_;
};

// Ignores the bool of a plugin's start; its fault passes on.
Engine::Task<> IgnoreResult(Engine::Task<bool> task);

// The start of a plugin: sends the message through CallAsync and yields whether the reply is "true".
Engine::Task<bool> CallAsyncForTrue(std::shared_ptr<IMessageBridge> bridge, std::string tag, std::string message);

}  // namespace Ovra::Internal
