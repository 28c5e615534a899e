/*
 * Joins a network plugin to its ad cache by composing the bridge message names and supplying the
 * creators that build the real ad objects. A create call passes a lambda to ads_, which runs it
 * only for an id not yet cached. Each ad made this way carries a destroyer that leads back to
 * DestroyAd, and so to the same cache.
 */
#include "framework/ads/networks/bridge_ad_network.h"

#include "framework/ads/default_banner_ad.h"
#include "framework/ads/mediation_manager.h"

namespace Ovra::Internal {

// ads_ is declared after the members it copies from, so they are filled by the time it is built.
// It must read the members and not the parameters, which have been moved from by then.
BridgeAdNetwork::BridgeAdNetwork(std::string pluginName, std::string network, std::shared_ptr<IMessageBridge> bridge,
                                 std::shared_ptr<ILogger> logger, PluginDestroyer destroyer)
    : bridge_(std::move(bridge)),
      logger_(std::move(logger)),
      displayer_(MediationManager::Instance().AdDisplayer()),
      pluginName_(std::move(pluginName)),
      destroyer_(std::move(destroyer)),
      network_(std::move(network)),
      ads_(pluginName_, bridge_, logger_) {}

std::string BridgeAdNetwork::Message(std::string_view operation) const {
    return pluginName_ + "Bridge" + std::string(operation);
}

Engine::Task<bool> BridgeAdNetwork::InitializeBridge(std::string message) {
    return CallAsyncForTrue(bridge_, Message("Initialize"), std::move(message));
}

// The plugin owns the cache and the cache owns the ads, so a strong pointer here would close a
// cycle and keep them all alive. The plugin must itself be held by a shared_ptr, or the weak
// pointer is empty and the destroyer does nothing.
std::function<void()> BridgeAdNetwork::Destroyer(const std::string& adId) {
    return [weak = weak_from_this(), adId] {
        if (auto self = weak.lock()) self->DestroyAd(adId);
    };
}

std::shared_ptr<IBannerAd> BridgeAdNetwork::CreateBridgeBannerAd(const std::string& adId, std::string_view sizeName,
                                                                 int adSize, const std::string& bannerPrefix) {
    logger_->Debug(pluginName_ + ": CreateBannerAd: id = " + adId + " size = " + std::string(sizeName));
    const BridgeAdCache::BannerRequest request{Message("CreateBannerAd"), Message("GetBannerAdSize"),
                                               std::string(sizeName), adSize};
    // Capturing by reference is enough because the cache calls the creator before CreateBannerAd
    // returns and does not store it.
    return ads_.CreateBannerAd(request, adId, [&](std::pair<int, int> size) -> std::shared_ptr<IBannerAd> {
        return std::make_shared<DefaultBannerAd>(bannerPrefix, bridge_, logger_, Destroyer(adId), network_, adId,
                                                 size);
    });
}

std::shared_ptr<IFullScreenAd> BridgeAdNetwork::CreateBridgeFullScreenAd(
    const std::string& handlerId, const std::string& prefix, const std::string& adId,
    DefaultFullScreenAd::ResultParser resultParser) {
    return ads_.CreateFullScreenAd(handlerId, prefix, adId, [&]() -> std::shared_ptr<IFullScreenAd> {
        return std::make_shared<DefaultFullScreenAd>(prefix, bridge_, logger_, displayer_, Destroyer(adId),
                                                     resultParser, network_, adId);
    });
}

std::optional<std::pair<int, int>> BridgeAdNetwork::AskBannerAdSize(int adSize) {
    return AskBannerSize(*bridge_, pluginName_, Message("GetBannerAdSize"), adSize);
}

bool BridgeAdNetwork::DestroyAd(const std::string& adId) { return ads_.DestroyAd(Message("DestroyAd"), adId); }

}  // namespace Ovra::Internal
