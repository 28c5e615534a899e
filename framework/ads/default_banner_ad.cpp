/*
 * Splits a native banner's work between two members that share the same bridge tags: the loader
 * handles loads, their outcome and clicks, and the helper carries visibility, geometry and the
 * load request to the native side. Native events come in through the handlers registered in the
 * constructor.
 */
#include "framework/ads/default_banner_ad.h"

#include <stdexcept>
#include <utility>

#include "framework/ads/bridge_ad_handlers.h"

namespace Ovra::Internal {
namespace {

constexpr const char* kClassName = "DefaultBannerAd";

// Called from the initialiser list, so a null bridge throws before the helper is built on it.
std::shared_ptr<IMessageBridge> Checked(std::shared_ptr<IMessageBridge> bridge) {
    if (!bridge) throw std::invalid_argument("DefaultBannerAd needs a bridge");
    return bridge;
}

}  // namespace

DefaultBannerAd::DefaultBannerAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                                 std::shared_ptr<ILogger> logger, std::function<void()> destroyer, std::string network,
                                 std::string adId, std::pair<int, int> size)
    : prefix_(std::move(prefix)),
      bridge_(Checked(std::move(bridge))),
      destroyer_(std::move(destroyer)),
      logger_(std::move(logger)),
      network_(std::move(network)),
      adId_(std::move(adId)),
      tags_(prefix_, adId_),
      helper_(bridge_, tags_, size),
      loader_(kClassName, tags_, network_, logger_, *this) {
    loader_.Debug(std::string(kClassName) + ": constructor: prefix = " + prefix_ + " id = " + adId_);
    // Registration waits for the body because alive_ is declared last and does not exist yet while
    // loader_ is being built.
    loader_.RegisterLoadHandlers(*bridge_, tags_, alive_);
    RegisterAdHandler(*bridge_, tags_.OnClicked(), alive_, [this](const std::string&) { loader_.OnClicked(); });
}

Engine::Task<bool> DefaultBannerAd::Load() {
    return loader_.Load([this] { helper_.Load(); });
}

}  // namespace Ovra::Internal
